#include <algorithm>

#include "ai/ai.h"
#include "content/terrain_type.h"
#include "core/general.h"
#include "world/tract.h"

namespace tl {
namespace {

bool IsPoisonous(const Tract& tract) {
    return tract.terrainType->poisonDuration > 0;
}

bool BordersOn(const Tract& tract, const Player& player) {
    return std::ranges::any_of(tract.connectedTracts, [&](const Tract* next) { return next->owner == &player; });
}

}  // namespace

// One think of a faction. Its list of tracts stands still meanwhile, whatever it buys.
void AI::FairExpandingUpdate(Player& player) {
    RefreshTargetableTracts(player);
    Tract* gatherTract = SelectMainGatherTract(player);
    SelectMainSafeTract(player);

    BuildHealerInSafeTractIfNeeded(player);
    DevelopTracts(player);
    for (Tract* tract : player.tracts) Retreat(player, *tract);
    if (gatherTract) Grow(player, *gatherTract);

    if (!TakeSlowAction(player)) return;
    if (gatherTract) GatherAndAttack(player, *gatherTract);
    for (Tract* tract : player.tracts) MoveWorkersToAnotherTractIfNeeded(player, *tract);
}

// Harmless ground comes first, and on like ground the weakest guard.
void AI::RefreshTargetableTracts(const Player& player) {
    std::vector<Tract*>& targets = targetTracts[player.id];
    targets.clear();
    for (Tract* tract : general_.tracts) {
        if (tract->owner != &player && tract != general_.bossTract && BordersOn(*tract, player)) {
            targets.push_back(tract);
        }
    }
    std::ranges::stable_sort(targets, {}, [](const Tract* tract) {
        return std::pair(tract->terrainType->poisonDuration, tract->ownerCombinedAIValue);
    });
}

Tract* AI::FindTargetableTract(const Player& player) const {
    const std::vector<Tract*>& targets = targetTracts[player.id];
    return targets.empty() ? nullptr : targets.front();
}

Tract* AI::SelectMainGatherTract(const Player& player) {
    const Tract* target = FindTargetableTract(player);
    if (!target) return nullptr;
    for (Tract* tract : target->connectedTracts) {
        if (tract->owner == &player && !IsPoisonous(*tract)) return mainGatherTracts[player.id] = tract;
    }
    return nullptr;
}

// The safe tract moves only to one that has been quiet a second longer than the present one.
void AI::SelectMainSafeTract(const Player& player) {
    constexpr int kOneSecond = 1000;
    if (player.tracts.empty()) return;

    Tract*& safeTract = mainSafeTracts[player.id];
    const Tract& reference = safeTract ? *safeTract : *player.tracts.front();
    const int quietToBeat = general_.levelDuration + kOneSecond - reference.aiLastBattleEndedMoments[player.id];
    const auto isWayOut = [&](const Tract* next) { return TractIsSafe(player, *next, kOneSecond); };
    for (Tract* tract : player.tracts) {
        if (TractIsSafe(player, *tract, quietToBeat) && std::ranges::any_of(tract->connectedTracts, isWayOut)) {
            safeTract = tract;
            return;
        }
    }
}

bool AI::TractIsSafe(const Player& player, const Tract& tract, int minTimeSinceLastKnowBattle) const {
    return general_.levelDuration >= minTimeSinceLastKnowBattle + tract.aiLastBattleEndedMoments[player.id] &&
           !IsPoisonous(tract) && tract.HasNoHostiles(player);
}

// The everyday test asks for only a millisecond of quiet for each tract that the faction owns.
bool AI::TractIsCalm(const Player& player, const Tract& tract) const {
    return TractIsSafe(player, tract, static_cast<int>(player.tracts.size()));
}

}  // namespace tl
