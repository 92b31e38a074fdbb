#include <algorithm>

#include "ai/ai.h"
#include "content/terrain_type.h"
#include "core/general.h"
#include "geometry/wrapping.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kRemoveOneSentAttackTimerMax = 20000;

// The product wraps, and the pace of the early game rests on that: raids begin after 15 minutes on Easy and after
// seven and a half from Hard up.
int TimeOfFirstRaids(int difficulty) {
    constexpr int kTimeBeforeFirstAttack = 250000;
    return WrappingMultiply(kTimeBeforeFirstAttack, 1000000) / std::min(2000, difficulty);
}

}  // namespace

void AI::ForgetOldRaids() {
    if (!removeOneSentAttackTimer || (*removeOneSentAttackTimer -= general_.dTime) > 0) return;

    sentAttacks = std::max(0, sentAttacks - 1);
    removeOneSentAttackTimer.reset();
    if (sentAttacks > 0) removeOneSentAttackTimer = kRemoveOneSentAttackTimerMax;
}

void AI::BasicAgressiveUpdate(Player& player) {
    if (sentAttacks < maxAttacks && general_.levelDuration > TimeOfFirstRaids(general_.difficulty) &&
        aiAttackTimers[player.id] <= 0) {
        aiAttackTimers[player.id] = aiAttackTimerMaxs[player.id];
        SweepForRaids(player);
    }
    TakeSlowAction(player);
}

// A sweep stops only once the cap is passed, so it may send one raid more than `maxAttacks`.
void AI::SweepForRaids(Player& player) {
    for (Tract* tract : general_.tracts) {
        const bool isConsidered = general_.rnd.Range(0, 10) < 5;
        Tract* target = isConsidered ? RaidTarget(player, *tract) : nullptr;
        if (!target) continue;

        SendTractToAttackTract(*tract, *target, player, false);
        if (!removeOneSentAttackTimer) removeOneSentAttackTimer = kRemoveOneSentAttackTimerMax;
        if (++sentAttacks > maxAttacks) return;
    }
}

Tract* AI::RaidTarget(const Player& player, Tract& from) {
    if (from.owner != &player || from.terrainType->everyBodySleepsInitially || &from == general_.bossTract ||
        !from.HasNoHostiles(player) || !from.HasPlayersThings(player)) {
        return nullptr;
    }
    Tract* target = from.ConnectedHostileEverDiscoveredTractRandomDeterministic();
    if (!target) target = from.ConnectedFriendlyEverDiscoveredTractRandomDeterministic();
    return target == general_.bossTract ? nullptr : target;
}

}  // namespace tl
