/*
 * Drives one game after another from a single seed: an act, chosen by whether the game is paused,
 * then a look at what the game logged, and a new launch once it asks to quit. The record, the lag
 * and the count of fruitless acts belong to the monkey and outlast each game.
 */
#include "monkey/monkey.h"

#include <array>

#include "support/app/test_game.h"

namespace tl {
namespace {

constexpr std::array<Vec2, 5> kScreenSizes{{{1920, 1080}, {1280, 720}, {640, 360}, {2560, 1080}, {900, 1400}}};
// Half the entries are zero, so half the draws bring back frames without extra lag.
constexpr std::array<std::int64_t, 10> kFrameLags{0, 0, 0, 0, 0, 17'000, 17'000, 35'000, 80'000, 400'000};
constexpr int kActsThatMakeADeadEnd = 500;

}  // namespace

Monkey::Monkey(std::uint64_t seed) : dice_(seed) {
    LaunchGame();
}

Monkey::~Monkey() = default;

// The limit is a total of game time since the monkey was made, not a further stretch, and the last
// act may overshoot it.
void Monkey::PlayUntil(double seconds) {
    while (record.seconds < seconds) {
        Act();
        // Stock is taken before a relaunch, which discards the old game together with its log and
        // events.
        TakeStock();
        if (game_->platform.system.QuitRequested()) LaunchGame();
    }
}

void Monkey::LaunchGame() {
    const Launch launch{.dataFolder = game_ ? &game_->platform.dataFolder : nullptr,
                        .locale = Chance(0.2F) ? "zh" : "en"};
    // The old game lives until the new one is built, so the pointer to its data folder holds
    // during construction.
    game_ = std::make_unique<TestGame>(launch);
    game_->game.engine.random = Random(dice_.Range(0, General::kSeedDrawLimit));
    // No key reaches this switch, and without it there would never be a replay to watch.
    game_->general.developer.autoSaveReplays = Chance(0.5F);
}

void Monkey::Act() {
    if (Chance(0.02F)) frameLag_ = dice_.Pick(kFrameLags);
    if (Chance(0.002F)) game_->platform.screen.size = dice_.Pick(kScreenSizes);

    if (Chance(0.06F)) {
        Fumble();
    } else if (game_->general.isPaused) {
        ActInMenus();
    } else {
        ActInMatch();
    }
    Frames(dice_.Range(1, 4));
}

void Monkey::ActInMatch() {
    fruitlessActs_ = 0;
    const float roll = dice_.Value();
    if (roll < 0.3F) {
        PressSomeWidget();
        WorkTheMap();
    } else if (roll < 0.75F) {
        WorkTheMap();
    } else if (roll < 0.87F) {
        TapSomeKey();
    } else if (roll < 0.88F) {
        game_->Tap(Key::P);
    } else if (roll < 0.97F) {
        PanToOwnThing();
    } else {
        Frames(dice_.Range(10, 60));
    }
}

void Monkey::ActInMenus() {
    if (game_->game.engine.canvas.IsTyping() && Chance(0.7F)) return TypeSomething();
    if (Chance(0.05F)) return TapSomeKey();
    fruitlessActs_ = PressSomeWidget() ? 0 : fruitlessActs_ + 1;
    // Equality records a dead end once, at the 500th fruitless act in a row. Typing and key taps
    // in menus leave the count alone, and an act in a match resets it.
    if (fruitlessActs_ == kActsThatMakeADeadEnd) ++record.faults["Nothing to press: " + game_->TextOf()];
}

void Monkey::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        game_->platform.clock.Advance(frameLag_);
        game_->Frames();
        const double seconds = game_->game.engine.time.DeltaSeconds();
        record.seconds += seconds;
        if (!game_->general.isPaused) record.matchSeconds += seconds;
    }
}

void Monkey::TakeStock() {
    MemoryPlatform& platform = game_->platform;
    // The events are moved out first, so none is counted twice.
    for (const MemoryAnalytics::Event& event : std::exchange(platform.analytics.events, {})) {
        ++record.events[event.name];
        if (event.name == "levelSaved") CheckSaves();
    }
    for (const std::string& warning : platform.log.warnings) ++record.warnings[warning];
    for (const std::string& error : platform.log.errors) ++record.faults[error];
    platform.log.Clear();
}

void Monkey::CheckSaves() {
    // A network match saves, but refuses every load while it runs, since the other player would play on without it.
    if (game_->general.isNetworkGame) return;
    const Saving& saving = game_->layers.savedGames.saving;
    const MemoryFiles& dataFolder = game_->platform.dataFolder;
    for (const FileEntry& file : dataFolder.List(Saving::kSaveGameDirectory)) {
        // With nextModified at 10, files stamped 8 or later are checked and one stamped 7 is not.
        const bool isNewest = file.modified + 2 >= dataFolder.nextModified;
        if (isNewest && saving.CheckSaveGame(Saving::PathOf(file.name))) ++record.faults["Will not load: " + file.name];
    }
}

}  // namespace tl
