/*
 * Marches a computer player's things between tracts, both to attack and to withdraw.
 * ThingIsReasonableToRetreat joins the two sides: what it picks is left out of the attack strength
 * and of smart marches, and is what the retreat passes take away. Withdraw raises
 * ignoreTargetSeekingUntilStop, and while that flag stands IsAtDisposal keeps the thing out of
 * further marches and retreats.
 */
#include <algorithm>

#include "ai/ai.h"
#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "platform/log.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

// A thing that is withdrawing takes no new task until it has arrived.
bool IsAtDisposal(const Thing& thing, const Player& player) {
    return thing.player == &player && !thing.ignoreTargetSeekingUntilStop;
}

bool CanMarchTo(const ThingType& type, const TerrainType& terrain) {
    // One passable side is enough: terrain that is both water and ground admits a unit that avoids
    // just one of them.
    const bool canWalkThere = (terrain.isWater && type.waterWalkingType != Walking::Avoids) ||
                              (terrain.isGround && type.groundWalkingType != Walking::Avoids);
    return type.isMobile && (type.canAttack || type.isTransporter) && canWalkThere;
}

// Without a destination it only stops.
void Withdraw(Thing& thing, const Tract* destination) {
    thing.StopAllMovements();
    thing.ResetTargetThing();
    // Returning before the flag is raised leaves a merely stopped thing at the player's disposal,
    // so a later pass can still send it somewhere.
    if (!destination) return;
    thing.MoveToRandomPointInTract(*destination);
    thing.ignoreTargetSeekingUntilStop = true;
}

}  // namespace

void AI::SendTractToAttackTract(Tract& from, Tract& goToTract, Player& player, bool skipUnitsSmartly) {
    constexpr int kStrengthToKeepSeeking = 500;

    bool anyoneWent = false;
    for (Thing* thing : from.things) {
        if (!IsAtDisposal(*thing, player) || !CanMarchTo(*thing->thingType, *goToTract.terrainType)) continue;
        // Raids pass false here, and then domestic units, healers and the wounded march too.
        if (skipUnitsSmartly && (thing->thingType->isDomesticUnitForAI || ThingIsReasonableToRetreat(*thing))) continue;

        general_.listener.OnThingSpoke(*thing, Remark::Charge);
        thing->MoveToRandomPointInTract(goToTract, true);
        if (general_.activeAIStrength >= kStrengthToKeepSeeking) thing->seekTargetsInConnectedTract = &goToTract;
        anyoneWent = true;
    }
    // Reported once for the whole march, however many things went, and not at all if none did.
    if (anyoneWent && goToTract.owner == general_.locallyControlledPlayer) general_.listener.OnTractAttacked(goToTract);
}

void AI::GatherAndAttack(Player& player, Tract& gatherTract) {
    Tract& target = *FindTargetableTract(player);
    for (Tract* tract : player.tracts) {
        if (tract != &gatherTract && tract->HasNoHostiles(player) && tract->HasPlayersThings(player)) {
            SendTractToAttackTract(*tract, gatherTract, player, true);
        }
    }

    if (!gatherTract.HasNoHostiles(player)) {
        general_.log.Info("Gathertract has hostiles");
    } else if (ThingListAttackCaseStrength(player, gatherTract.things) > target.ownerCombinedAIValue * 17 / 10 + 20) {
        SendTractToAttackTract(gatherTract, target, player, true);
    }
}

bool AI::UsableForAttacking(const Thing& thing) const {
    const ThingType& type = *thing.thingType;
    return !type.isDomesticUnitForAI && type.isMobile && type.canAttack && !ThingIsReasonableToRetreat(thing);
}

int AI::ThingListAttackCaseStrength(const Player& player, std::span<Thing* const> things) const {
    int strength = 0;
    for (const Thing* thing : things) {
        if (thing->player == &player && UsableForAttacking(*thing)) strength += thing->thingType->aiValue;
    }
    return strength;
}

// Healers always keep out of harm's way. Of the wounded, those are saved that are worth saving or nearly dead.
bool AI::ThingIsReasonableToRetreat(const Thing& thing) const {
    const ThingType& type = *thing.thingType;
    if (!type.canAttack || !type.canBeAttacked || type.IsFullTimeWorker()) return false;
    // Without this, a wounded thing would be withdrawn over and over to the tract where it already
    // stands.
    if (thing.tract == mainSafeTracts[thing.player->id]) return false;
    if (type.healAmount > 0) return true;

    // Half the hit points is not enough for a big unit: 45000 of 80000 is unfit, being under 50000
    // with a maximum above 70000, while 40000 of 60000 is fit.
    const bool isFit = thing.hp >= thing.hpMax / 2 && (thing.hp >= 50000 || thing.hpMax <= 70000);
    const bool isVeteran = type.level > 0 || thing.xp > thing.xpMax / 2 || thing.xp > 50000;
    // 14000 of 30000 is more than a quarter, yet counts as nearly dead by the second test.
    const bool isNearlyDead = thing.hp < thing.hpMax / 4 || (thing.hp < 15000 && thing.hpMax > 25000);
    return !isFit && (isVeteran || isNearlyDead);
}

// The order of the passes sets their priority. A thing that found a tract of its own nearby is no
// longer at disposal when the safe tract's turn comes; one that found none was only stopped, and
// goes to the safe tract if there is one.
void AI::Retreat(Player& player, Tract& tract) {
    if (!TractIsCalm(player, tract)) RetreatWorkersFromDangerousTract(player, tract);
    if (!tract.HasNoHostiles(player)) RetreatReasonableThingToClosestOurTract(player, tract);
    if (mainSafeTracts[player.id]) RetreatReasonableThingsToSafeTract(player, tract);
}

void AI::RetreatWorkersFromDangerousTract(Player& player, Tract& tract) {
    const auto refuge =
        std::ranges::find_if(tract.connectedTracts, [&](const Tract* next) { return TractIsCalm(player, *next); });
    // With no calm neighbour the workers keep their present orders.
    if (refuge == tract.connectedTracts.end()) return;
    for (Thing* thing : tract.things) {
        if (IsAtDisposal(*thing, player) && thing->thingType->IsFullTimeWorker()) Withdraw(*thing, *refuge);
    }
}

void AI::RetreatReasonableThingToClosestOurTract(Player& player, Tract& tract) {
    for (Thing* thing : tract.things) {
        if (!IsAtDisposal(*thing, player) || !ThingIsReasonableToRetreat(*thing)) continue;
        Withdraw(*thing, ClosestTractToPointFromTractList(thing->currentPos, tract.connectedTracts, &player));
    }
}

void AI::RetreatReasonableThingsToSafeTract(Player& player, Tract& tract) {
    const Tract* safeTract = mainSafeTracts[player.id];
    for (Thing* thing : tract.things) {
        if (IsAtDisposal(*thing, player) && ThingIsReasonableToRetreat(*thing)) Withdraw(*thing, safeTract);
    }
}

void AI::MoveWorkersToAnotherTractIfNeeded(Player& player, Tract& tract) {
    int workers = 0;
    for (Thing* thing : tract.things) {
        if (thing->player != &player || !thing->thingType->IsFullTimeWorker()) continue;
        // Workers already on their way out are counted as well. With an ideal of 3 and 5 workers,
        // the fourth and fifth in the list are surplus.
        const bool isSurplus = ++workers > tract.terrainType->aiIdealWorkerCount;
        if (!isSurplus || thing->IsCertainlyMovingToAnotherTractOrTractArea()) continue;

        const Tract* destination = player.tracts[general_.rnd.Range(0, static_cast<int>(player.tracts.size()))];
        // If the tract drawn is not calm, the worker stays put until a later call draws again.
        if (TractIsCalm(player, *destination)) Withdraw(*thing, destination);
    }
}

}  // namespace tl
