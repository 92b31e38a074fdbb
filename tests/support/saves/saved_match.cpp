/*
 * Runs a match under a random player and passes its saves and replays through the data folder as
 * plain bytes, for tests to inspect, alter and load again.
 */
#include "support/saves/saved_match.h"

#include "net/nrbf/nrbf.h"
#include "support/simulation/random_player.h"

namespace tl {

void SavedMatch::Play(int duration, int frameTime) {
    general.developer.ignoreLossCondition = true;
    // The step id is in the seed, so a second Play later in the match rolls other dice.
    RandomPlayer player(general, general.seed + general.gameStepId);
    for (int elapsed = 0; elapsed < duration; elapsed += frameTime) {
        player.Act();
        Step(frameTime);
    }
}

std::string SavedMatch::SaveFile() {
    return saving.Save(kFileName) ? dataFolder.Read(Saving::PathOf(kFileName)).value() : "";
}

std::string SavedMatch::ReplayFile() {
    replays.SaveReplay();
    return dataFolder.Read(ManageReplays::kPath).value_or("");
}

bool SavedMatch::LoadFile(std::string_view bytes) {
    // Old failures go first, because the answer is whether this load added one.
    onlooker.failures.clear();
    dataFolder.Put(Saving::PathOf(kFileName), bytes);
    saving.Load(Saving::PathOf(kFileName));
    return onlooker.failures.empty();
}

bool SavedMatch::Load(const GameState& state) {
    return LoadFile(nrbf::Write(state));
}

bool SavedMatch::WatchFile(std::string_view bytes) {
    dataFolder.Put(ManageReplays::kPath, bytes);
    return !replays.LoadReplay();
}

}  // namespace tl
