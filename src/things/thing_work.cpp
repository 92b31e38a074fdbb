/*
 * Carries out the work of things apart from fighting: harvesting and delivering, healing, raising,
 * lifting cargo, spawning and passive income. The methods that act on targetThing return at once
 * without one, and share a single cool-down through BeginActivity, so a thing that has just healed
 * cannot lift anything until it runs out. They let go of the target when the job is done.
 * WorkWithoutTarget and GeneratePassiveIncome need no target and run on timers of their own.
 * Factors are per mille and integer division drops fractions, so the order of the multiplications
 * matters.
 */
#include "things/thing.h"

#include <algorithm>
#include <cstdint>

#include "content/race.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "core/player.h"
#include "things/countdown.h"
#include "things/create_thing_request.h"
#include "world/tract.h"

namespace tl {

namespace {

constexpr int kXpForWork = 1000;

// Harvesting, delivering, healing, raising and lifting share one cool-down.
bool BeginActivity(Thing& thing) {
    // A true result has already restarted the cool-down, so callers test their own conditions
    // first and ask this afterwards.
    if (thing.nonFightActivityCoolDown > 0) return false;
    thing.nonFightActivityCoolDown = thing.thingType->nonFightActivityCoolDown;
    return true;
}

void Earn(General& general, const Thing& earner, int resourceId, int amount) {
    earner.player->GainResource(resourceId, amount);
    general.listener.OnResourceGained(earner, *earner.player, resourceId, amount, Income::Work);
}

void Harvest(General& general, Thing& worker, Thing& node) {
    const ThingType& nodeType = *node.thingType;
    // With 10 per harvest and a speed factor of 1500, a full load is 10 * 1500 / 1000 = 15.
    const int fullLoad = nodeType.resourceAmountPerHarvest * worker.player->race->workSpeedFactor / 1000;
    worker.carringResourceType = nodeType.resourceType;
    // Points at the node's type and not at the node, which may be destroyed at the end of this
    // very harvest.
    worker.carringResourceThingType = &nodeType;
    // The last load is whatever is left: a node with 4 remaining gives 4 of a possible 15, drops
    // to 0 and is destroyed below.
    worker.carringResourceAmount = std::min(fullLoad, node.resourceAmountTotal);
    node.resourceAmountTotal -= worker.carringResourceAmount;
    general.listener.OnThingHarvested(worker, node);
    if (node.resourceAmountTotal <= 0) node.DestroyDetailed({.fraggingPlayer = worker.player});
}

// The rival factions' workers bring in as much as the chosen strength of the computer allows.
int FactionFactor(const General& general, const Player& player) {
    // Per mille, and a lower bound only: a strength of 100 counts as 300, while one of 1500 stays
    // 1500. Human players, and players that cannot discover, get the plain 1000.
    constexpr int kWeakest = 300;
    return !player.isHumanPlayer && player.canDiscover ? std::max(kWeakest, general.activeAIStrength) : 1000;
}

void Deliver(General& general, Thing& worker, Thing& dropOff) {
    std::int64_t amount = worker.carringResourceAmount;
    // The fraction is dropped after each factor, not once at the end: a load of 15 with factors
    // 1500, 1000, 800 and 1000 becomes 22, 22, 17 and 17. The 64-bit amount keeps the products
    // from overflowing an int.
    for (const int factor : {dropOff.thingType->dropOffMultiplier, worker.thingType->workerProfitMultiplier,
                             FactionFactor(general, *worker.player), worker.traits.profitFactor}) {
        amount = amount * factor / 1000;
    }
    // The resource type must still be set here, since it supplies the id; it is cleared just
    // below.
    Earn(general, worker, worker.carringResourceType->id, static_cast<int>(amount));

    // Emptied before anyone gains experience, or the worker's next level would inherit the load.
    worker.carringResourceType = nullptr;
    worker.carringResourceThingType = nullptr;
    worker.carringResourceAmount = 0;
    // Only the drop-off is rewarded here. WorkAtTarget rewards the worker after this returns.
    dropOff.GainXp(kXpForWork);
}

// A computer player's spawners work faster the harder the match is.
int SpawnPeriod(const General& general, const Thing& spawner) {
    // An upper bound on the rate per mille, so a period is at most halved. A difficulty of 3000
    // gives a rate of 1500 and turns a period of 900 into 600; 2000 leaves it as it is. The caller
    // must have checked that the type has a noTargetWorkCooldown.
    constexpr int kFastestRate = 2000;
    const int period = *spawner.thingType->noTargetWorkCooldown;
    if (spawner.player->isHumanPlayer) return period;
    return static_cast<int>(std::int64_t{period} * 1000 / std::min(general.difficulty / 2, kFastestRate));
}

void ForgetStrayedSpawn(Thing& spawner) {
    const bool countsNeighbours = spawner.thingType->noTargetSpawnConsidersThingsInConnectedTracts;
    // Spawn that has wandered off is not destroyed, it merely stops counting against the spawner's
    // maximum. The handle is tested first because the tract can be read only from a thing that
    // still exists.
    std::erase_if(spawner.noTargetSpawnedThings, [&](const ThingHandle& spawn) {
        if (!spawn || spawn->hasBeenDestroyed) return true;
        return spawn->tract != spawner.tract && !(countsNeighbours && spawner.tract->IsConnectedTo(*spawn->tract));
    });
}

void Spawn(General& general, Thing& spawner, const ThingType& spawnType) {
    // No kind has this id in today's catalogue.
    constexpr int kSanta = 129;
    const bool isSanta = spawner.thingType->id == kSanta;

    CreateThingRequest request = spawner.RequestInPlace(spawnType, *spawner.player);
    request.ignoreFreePlaceFinding = spawnType.isMobile || isSanta;
    // Ties the new thing to the list that WorkWithoutTarget measures against the maximum.
    request.addToThisThingsNoTargetSpawnedThings = spawner.handle;
    general.CreateCreateThingRequest(request);
    if (isSanta) general.listener.OnThingSpoke(spawner, Remark::Santa);
    if (spawner.thingType->isMobile && !spawnType.isMobile) spawner.MoveToRandomNearbyPoint();
}

}  // namespace

void Thing::WorkAtTarget() {
    if (!targetThing || !thingType->isWorker) return;
    Thing& target = *targetThing;
    // An empty-handed worker has nothing to deliver, so only a harvestable target is of use to it.
    // Testing this before BeginActivity keeps it from spending the cool-down.
    if ((carringResourceAmount == 0 && !target.thingType->isHarvestable) || !BeginActivity(*this)) return;

    if (target.thingType->isHarvestable) {
        Harvest(general_, *this, target);
    } else if (target.thingType->isDropOff) {
        Deliver(general_, *this, target);
    } else {
        return;
    }
    GainXp(kXpForWork);
    ResetTargetThing();
}

void Thing::HealAtTarget() {
    constexpr int kPeaceMultiplier = 4;
    if (!targetThing || thingType->healAmount == 0) return;
    Thing& patient = *targetThing;
    if (patient.player != player || !patient.thingType->canBeHealed || !BeginActivity(*this)) return;

    // Done before the amount is known, so a patient at full health is cured too, though the healer
    // earns no experience for it.
    patient.RemovePoison();
    const int multiplier = tract->HasNoHostilesAlsoInConnectedTracts(*player) ? kPeaceMultiplier : 1;
    // With a healAmount of 50 and 200 health missing, this is 50, or 200 where no hostiles are
    // near.
    const int amount = multiplier * std::min(thingType->healAmount, patient.hpMax - patient.hp);
    if (amount != 0) {
        patient.GainHealth(amount, false);
        general_.listener.OnHealingCast(patient);
        GainXp(multiplier * kXpForWork);
    }
    // A patient that is still hurt stays the target, so the next call can go on healing it.
    if (patient.hp >= patient.hpMax) ResetTargetThing();
}

void Thing::NecromancyAtTarget() {
    if (!targetThing || !CanRaise(*targetThing) || !BeginActivity(*this)) return;
    // Built while the target still exists, as it takes its place and wall point from it. The one
    // request then serves for all the results, which belong to this thing's player.
    CreateThingRequest request = targetThing->RequestInPlace(*thingType->necromancyResult, *player);
    request.wallPoint = targetThing->wallPoint;
    request.ignoreFreePlaceFinding = false;
    for (int i = 0; i < thingType->necromancyResultsNr; ++i) general_.CreateCreateThingRequest(request);
    targetThing->DestroyDetailed({});
    ResetTargetThing();
}

void Thing::StartTransportingThing() {
    if (!targetThing || IsLoadedLauncher()) return;
    Thing& cargo = *targetThing;
    // Cargo that is already being carried is given up as a target, before any cool-down is spent.
    if (cargo.transportedBy) {
        ResetTargetThing();
        return;
    }
    // The order counts: the cool-down starts and experience is gained only once the checks before
    // them have passed. If GainXp returns true, the call ends without touching the cargo.
    if (!thingType->isTransporter || cargo.hasBeenDestroyed || !BeginActivity(*this) || GainXp(kXpForWork)) return;

    // The former cargo must be released first, or it would keep its transportedBy after
    // transportingThing has moved on to the new one.
    UnLoadTransportingThing();
    SetTransportingThing(cargo);
    cargo.StopAllMovements();
    general_.listener.OnThingSpoke(*this, Remark::PickedUp);
    ResetTargetThing();
}

// Sets both ends of the link. They have to agree, which is why UnLoadTransportingThing clears both
// as well.
void Thing::SetTransportingThing(Thing& cargo) {
    transportingThing = cargo.handle;
    cargo.transportedBy = handle;
}

void Thing::UnLoadTransportingThing() {
    if (!transportingThing) return;
    Thing& cargo = *std::exchange(transportingThing, {});
    cargo.transportedBy = {};
    cargo.beingKnockedBack = false;
    cargo.StopAllMovements();
}

void Thing::WorkWithoutTarget() {
    const ThingType& type = *thingType;
    if (!type.noTargetWorkCooldown) return;
    // ComesDue stands before the IsSpawner test, so the timer also runs for types that have a work
    // cool-down but spawn nothing.
    if (!ComesDue(timers.noTargetWork, CoolDownStep(), SpawnPeriod(general_, *this)) || !type.IsSpawner()) return;

    // Must come before room is worked out, or lost and strayed spawn would still take up places.
    ForgetStrayedSpawn(*this);
    const ThingType::List& choices = type.noTargetSpawnThingTypes;
    // One type is drawn per round, and everything spawned in that round is of it.
    const ThingType& spawnType = *choices[general_.rnd.Range(0, static_cast<int>(choices.size()))];
    const int room = type.noTargetSpawnCountMaxPerTract - static_cast<int>(noTargetSpawnedThings.size());
    // With a maximum of 5, 3 already there and 4 per round, 2 are requested. If room is zero or
    // negative the loop does not run, yet the spawner still gains its experience.
    const int count = currentTractArea == area::Disc ? std::min(type.noTargetSpawnCount, room) : 0;
    for (int i = 0; i < count; ++i) Spawn(general_, *this, spawnType);
    GainXp(type.level * kXpForWork);
}

void Thing::GeneratePassiveIncome() {
    const std::optional<int> period = thingType->passiveIncomeCoolDown;
    if (!period || !ComesDue(passiveIncomeCoolDown, general_.dTime, *period)) return;
    for (int resourceId = 0; resourceId < kResourceCount; ++resourceId) {
        const int income = thingType->passiveIncomes[resourceId];
        if (income == 0) continue;
        // Rounded down twice: an income of 5 with a profit factor of 1500 becomes 7, and a speed
        // factor of 1200 then makes it 8.
        Earn(general_, *this, resourceId, player->race->workSpeedFactor * (traits.profitFactor * income / 1000) / 1000);
    }
}

}  // namespace tl
