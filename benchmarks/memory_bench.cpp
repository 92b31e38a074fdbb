// The most memory that the real program holds in a match on the largest map, and what fifty matches leave behind.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>

#include "long_match.h"
#include "measure.h"
#include "support/e2e/real_game.h"
#include "support/saves/saved_match.h"
#include "view/map_space.h"

namespace tl {
namespace {

// Half an hour old and all in plain view. The player has one of every creature, so that all their pictures are needed.
std::string SaveOfLongMatch() {
    SavedMatch match;
    StartLongMatch(match);
    match.Run(kLongMatchDuration);
    match.general.DiscoverAll();
    for (Tract* tract : match.general.tracts) tract->reUnDiscoverTimer = kLongMatchDuration;
    match.general.ApplyCheat(Cheat::CreateEveryCreature);
    match.Turn();
    match.onlooker.view = {.cameraPosition = MapToWorld(match.AtHome()),
                           .cameraDistance = CameraMoves::kDefaultCameraDistance};
    return match.SaveFile();
}

// The driver's share counts too, and without a graphics card that includes every texture.
double GamePeakMegabytes() {
    constexpr std::string_view kFileName = "long.sav";
    constexpr int kWatchedAtEachDistance = 4000;

    RealGame game({1920, 1080});
    if (!game.dataFolder.Write(Saving::PathOf(kFileName), SaveOfLongMatch())) return NAN;
    game.Launch();
    game.LoadFromStartMenu(kFileName);
    const General& match = game.twin->general;
    for (const int notches : {0, 12, 12, 24}) {
        if (notches > 0) game.ZoomOut(notches);
        const int end = match.levelDuration + kWatchedAtEachDistance;
        game.PeekUntil("the match to go on", [&] { return match.levelDuration > end; });
    }
    return testing::Test::HasFailure() ? NAN : game.process->PeakMegabytes();
}

// Without what the machine in memory records for tests.
double HeapKilobytes(MemoryPlatform& platform) {
    platform.log.Clear();
    platform.analytics = {};
    platform.java.TakeCalls();
    const std::size_t recorded = platform.audio.voices.capacity() * sizeof(MemoryAudio::Voice);
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd - recorded) / 1024;
}

// The same five matches again and again, so that every picture is known after the first round.
double GrowthKilobytes() {
    constexpr int kWarmUpMatches = 10;
    constexpr int kMeasuredMatches = 50;

    TestGame game;
    double before = 0;
    for (int match = 0; match < kWarmUpMatches + kMeasuredMatches; ++match) {
        if (match == kWarmUpMatches) before = HeapKilobytes(game.platform);
        const int size = match % 5;
        game.StartMatch({.seed = static_cast<std::uint32_t>(size + 1),
                         .mapSize = game.content.mapSizes[size].size,
                         .gameMode = mode::ImperialConflict,
                         .activePlayers = size < 2 ? 2 : 4});
        game.Seconds(10);
        game.ClickThrough({"MenuButton", "InGameMenu/Quit"});
        game.Seconds(1);
    }
    return HeapKilobytes(game.platform) - before;
}

}  // namespace
}  // namespace tl

int main() {
    tl::PrintFigure("growth_after_50_matches_kb", tl::GrowthKilobytes());
    tl::PrintFigure("game_peak_mb", tl::GamePeakMegabytes());
    return testing::Test::HasFailure() ? 1 : 0;
}
