/*
 * Finds something for a thing to act on and stores its handle in targetThing. SeekTarget runs on a
 * randomised timer and tries healing, raising, work and fighting in that order, moving on only
 * while nothing has been found. A thing on an attack move skips work and, with nothing to fight,
 * resumes its march. The fight search sorts a tract's enemies by distance and takes the best
 * priority among them, and seekTargetsInConnectedTract carries a tract of interest from one search
 * to the next.
 */
#include "things/thing.h"

#include <algorithm>
#include <span>

#include "content/race.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "core/player.h"
#include "platform/log.h"
#include "things/countdown.h"
#include "things/nearness.h"
#include "things/object_factory.h"
#include "world/tract.h"

namespace tl {

namespace {

// How much a fighter wants to attack an enemy, from the most to not at all.
enum class Priority { Soldier, Fortification, ArmedWorker, Unarmed, WallOrSleeper, Spared };

// Sleep is tested before the kind, so a sleeping soldier drops to WallOrSleeper. An awake wall
// that cannot attack falls through to the last line as well.
Priority PriorityOf(const Thing& enemy, const Player& attacker) {
    const ThingType& type = *enemy.thingType;
    if (type.isDummy || enemy.player == &attacker) return Priority::Spared;
    if (!enemy.IsAsleep()) {
        if (type.canAttack && type.IsFullTimeWorker()) return Priority::ArmedWorker;
        if (type.canAttack) return type.isBuilding ? Priority::Fortification : Priority::Soldier;
        if (!type.isWall) return Priority::Unarmed;
    }
    // It is for the human player to decide when a sleeping tract is roused.
    return enemy.sleepingInitially && attacker.isHumanPlayer ? Priority::Spared : Priority::WallOrSleeper;
}

// Measures each distance once, before sorting, and writes the result back over the caller's
// vector. The stable sort keeps things at equal distance in the order they had.
void SortByDistance(const Thing& from, std::vector<Thing*>& things) {
    std::vector<Target> ranked;
    ranked.reserve(things.size());
    for (Thing* thing : things) ranked.push_back({thing, Remoteness(from, *thing)});
    std::ranges::stable_sort(ranked, {}, &Target::dist);
    std::ranges::transform(ranked, things.begin(), &Target::thing);
}

// In a crowd the very nearest are passed over at times, so that a whole army does not fall on one enemy.
int CountToPassOver(RandomMT& rnd, int enemyCount) {
    constexpr int kCrowd = 6;
    constexpr int kMostPassedOver = 5;
    // The result stays below enemyCount, which the caller's subspan relies on. Ten enemies give an
    // upper bound of 9 / 10 = 0, so none is passed over; 35 give 34 / 10 = 3.
    return enemyCount < kCrowd ? 0 : std::min(rnd.Range(0, (enemyCount - 1) / 10), kMostPassedOver);
}

ThingHandle SeekFightTargetInTract(RandomMT& rnd, const Thing& seeker, Tract& tract) {
    // Bound by reference, so the sort reorders the tract's own list. Code that reads
    // fightableThings must not count on its order surviving a search.
    std::vector<Thing*>& enemies = tract.tractPlayerLists[seeker.player->id].fightableThings;
    SortByDistance(seeker, enemies);

    ThingHandle chosen;
    // Starting at Spared makes the comparison below reject spared enemies, so a list of nothing
    // else yields an empty handle.
    Priority best = Priority::Spared;
    for (const Thing* enemy : std::span(enemies).subspan(CountToPassOver(rnd, static_cast<int>(enemies.size())))) {
        const Priority priority = PriorityOf(*enemy, *seeker.player);
        // Smaller enumerators are more wanted, and an equal rank does not replace the earlier
        // choice. With Unarmed, ArmedWorker, ArmedWorker in order of distance, the second is
        // chosen.
        if (priority >= best) continue;
        best = priority;
        chosen = enemy->handle;
        if (best == Priority::Soldier) break;
    }
    return chosen;
}

// A human player's ranged fighters with nothing to do at home support their side's fights next door.
void SeekFightNextDoor(RandomMT& rnd, Thing& seeker) {
    constexpr float kChance = 0.4F;
    const Player& player = *seeker.player;
    // The draw stands first, so each call takes a number from the shared generator, even when the
    // seeker already has a target. Moving it behind the other tests would change what later draws
    // receive.
    if (rnd.Value() >= kChance || seeker.targetThing || !player.isHumanPlayer) return;
    if (seeker.thingType->IsFullTimeWorker() || !seeker.thingType->IsRanged()) return;
    if (!seeker.tract->HasNoHostiles(player)) return;

    for (Tract* neighbour : seeker.tract->connectedTracts) {
        if (!neighbour->HasPlayersThings(player) || neighbour->HasNoHostiles(player)) continue;
        seeker.targetThing = SeekFightTargetInTract(rnd, seeker, *neighbour);
        if (seeker.targetThing) return;
    }
}

void SeekFightTarget(RandomMT& rnd, Thing& seeker) {
    if (!seeker.thingType->canAttack || seeker.thingType->isThingLauncher) return;
    seeker.targetThing = SeekFightTargetInTract(rnd, seeker, *seeker.tract);

    Tract* ahead = seeker.seekTargetsInConnectedTract;
    // The tract ahead was noted earlier and the seeker may have moved since, so the connection is
    // tested again before use.
    if (!seeker.targetThing && ahead && seeker.thingType->range > 0 && seeker.CanMoveToTract(*ahead) &&
        seeker.tract->IsConnectedTo(*ahead)) {
        seeker.targetThing = SeekFightTargetInTract(rnd, seeker, *ahead);
    }
    SeekFightNextDoor(rnd, seeker);
}

// Interest in the tract ahead lapses once no hostile things are left there, but is kept during an
// attack move or when the seeker's own player holds that tract.
void CheckToCancelSeekTargetsInConnectedTract(Log& log, Thing& seeker) {
    const Tract* ahead = seeker.seekTargetsInConnectedTract;
    if (!ahead || ahead->owner == seeker.player || seeker.attackMoveDestination) return;
    if (!ahead->HostileToPlayerThings(*seeker.player).empty()) return;
    log.Info("{} ({}) cancelled seek targets in connected tract", seeker.thingType->name, seeker.player->id);
    seeker.seekTargetsInConnectedTract = nullptr;
}

void UpdateSeekTargetsInConnectedTractWithMovementPlans(const General& general, Thing& seeker) {
    constexpr std::size_t kShortestJourney = 3;
    constexpr std::size_t kLookAhead = 6;
    const std::span<const Waypoint> plan = seeker.movementList;
    if (plan.size() < kShortestJourney) return;

    // The min keeps first() within the plan: four waypoints are all looked at, of nine the first
    // six. If none lies in a connected tract, the earlier tract of interest stays.
    for (const Waypoint& waypoint : plan.first(std::min(kLookAhead, plan.size()))) {
        Tract* ahead = general.TractWithPointGridOnly(waypoint.pos);
        if (ahead && seeker.tract->IsConnectedTo(*ahead)) {
            seeker.seekTargetsInConnectedTract = ahead;
            return;
        }
    }
}

// List order, not distance, decides which match is taken. With no match targetThing keeps its
// value, which lets SeekTarget go on to the next kind of search.
template <typename Wanted>
void ApproachFirstInTract(Thing& seeker, Wanted isWanted) {
    const auto found = std::ranges::find_if(seeker.tract->things, isWanted);
    if (found == seeker.tract->things.end()) return;
    const Thing& target = **found;
    seeker.targetThing = target.handle;
    if (seeker.DistanceTo(target) > seeker.thingType->range) seeker.MoveToThing(target);
}

void SeekHealTarget(General& general, Thing& healer) {
    if (healer.thingType->healAmount <= 0) return;
    // Shuffled before the search because ApproachFirstInTract stops at the first match, so the
    // order of the list decides who is healed.
    general.ListThingShuffledDeterministic(healer.tract->things);
    ApproachFirstInTract(healer, [&](const Thing* thing) {
        return thing->player == healer.player && thing->thingType->canBeAttacked && thing->thingType->canBeHealed &&
               (thing->hp < thing->hpMax || thing->poison.duration > 1);
    });
}

void SeekNecromancyTarget(Thing& necromancer) {
    if (!necromancer.thingType->isNecromancer) return;
    ApproachFirstInTract(necromancer, [&](const Thing* thing) { return necromancer.CanRaise(*thing); });
}

const Thing* SeekDropOff(const Thing& worker) {
    return NearestInTract(
        worker, [&](const Thing& thing) { return thing.player == worker.player && thing.thingType->isDropOff; });
}

// Tries the thing the worker was ordered to, then the nearest source of its preferred resource,
// then the nearest of any kind. Without a drop-off in the tract it gives up at once, as a load
// could not be delivered there.
const Thing* SeekHarvest(const Thing& worker) {
    if (!worker.tract->ContainsPlayerDropOff(*worker.player)) return nullptr;
    const Thing* ordered = worker.preferredTargetThing.Get();
    // An order for a thing in another tract is passed over but not erased, so it counts again once
    // worker and thing share a tract.
    if (ordered && !ordered->hasBeenDestroyed && ordered->tract == worker.tract) return ordered;

    const Thing* preferred = NearestInTract(worker, [&](const Thing& thing) {
        return thing.thingType->isHarvestable && thing.thingType->resourceType == worker.preferredResource;
    });
    if (preferred) return preferred;
    return NearestInTract(worker, [](const Thing& thing) { return thing.thingType->isHarvestable; });
}

void SeekWorkTarget(Thing& worker) {
    if (!worker.thingType->isWorker) return;
    const Thing* work = worker.carringResourceAmount != 0 ? SeekDropOff(worker) : SeekHarvest(worker);
    if (work) worker.targetThing = work->handle;
}

void IdleGetOutOfConnection(Thing& thing) {
    if (!thing.thingType->isMobile || thing.certainPos || thing.IsCertainlyMovingToAnotherTractOrTractArea()) return;
    if (thing.currentTractArea != area::Disc) thing.MoveToRandomPointInTract(*thing.tract);
}

// Requires attackMoveDestination to hold a value, which SeekTarget checks before the call.
void ContinueAttackMovingToDestination(General& general, Thing& thing) {
    constexpr int kArrived = 1000;
    const V2Int destination = *thing.attackMoveDestination;
    if (V2Int::Distance(thing.currentPos, destination) < kArrived) {
        thing.attackMoveDestination.reset();
    } else if (general.TractWithPoint(destination)) {
        thing.ApplyMouseMovementOrder(destination, true);
    } else {
        general.log.Error("Attack move destination tract null!");
        // Dropping the destination keeps the same error from being logged again at the next
        // search.
        thing.attackMoveDestination.reset();
    }
}

}  // namespace

// Forgets the tract of interest along with the target. Types without attack frames keep
// isAttacking here, until PursueTarget finds no target or ChaseTarget clears it.
void Thing::ResetTargetThing() {
    seekTargetsInConnectedTract = nullptr;
    targetThing = {};
    if (thingType->HasAttackFrames()) isAttacking = false;
}

bool Thing::CanBeFoughtByPlayer(const Player& other) const {
    return player != &other && thingType->canBeAttacked;
}

// Being able to attack is enough on its own, even for a dummy. Things that cannot attack count
// when they can be attacked, unless they are dummies or simply belong to whoever owns the tract.
bool Thing::IsHostileForPlayer(const Player& other) const {
    const ThingType& type = *thingType;
    return player != &other && (type.canAttack || (type.canBeAttacked && !type.isDummy && !type.ownerIsTractOwner));
}

bool Thing::ThingCanTargetOtherThing(const Thing& other) const {
    const ThingType& type = *thingType;
    const bool canHarvest = type.isWorker && other.thingType->resourceType;
    const bool canHeal = type.healAmount != 0 && other.hp < other.hpMax && other.player == player;
    return canHarvest || CanFight(other) || canHeal || CanLift(other) || IsLoadedLauncher();
}

// Launchers are left out even if canAttack is set; they qualify through IsLoadedLauncher instead.
bool Thing::CanFight(const Thing& other) const {
    return thingType->canAttack && !thingType->isThingLauncher && other.CanBeFoughtByPlayer(*player);
}

bool Thing::CanRaise(const Thing& other) const {
    return thingType->isNecromancer && std::ranges::count(thingType->necromancyTargets, other.thingType) > 0;
}

bool Thing::CanLift(const Thing& other) const {
    return thingType->isTransporter && !other.thingType->isTransporter && !other.thingType->isWall;
}

bool Thing::IsLoadedLauncher() const {
    return thingType->isThingLauncher && transportingThing;
}

// Returns the find without storing it in targetThing. Once something is found, the loop runs on
// without searching further.
ThingHandle Thing::SeekFightTargetInTractOrConnectedTracts(Tract& first) const {
    ThingHandle found = SeekFightTargetInTract(general_.rnd, *this, first);
    for (Tract* neighbour : first.connectedTracts) {
        if (!found) found = SeekFightTargetInTract(general_.rnd, *this, *neighbour);
    }
    return found;
}

void Thing::SeekStealTarget() {
    if (!thingType->isTransporter || transportingThing || player->isHumanPlayer) return;
    general_.ListThingShuffledDeterministic(tract->things);
    const auto booty = std::ranges::find_if(tract->things, [this](const Thing* thing) {
        return thing->player != player && CanLift(*thing) && !thing->transportedBy;
    });
    if (booty != tract->things.end()) targetThing = (*booty)->handle;
}

void Thing::SeekTarget() {
    CountDown(seekTargetTimer, general_.dTime);
    if (seekTargetTimer > 0 || ignoreTargetSeekingUntilStop) return;
    // A fresh random wait of about half a second to one and a half spreads the searches of many
    // things over different updates.
    seekTargetTimer = general_.rnd.Range(500, 1500);

    CheckToCancelSeekTargetsInConnectedTract(general_.log, *this);
    SeekHealTarget(general_, *this);
    if (!targetThing) SeekNecromancyTarget(*this);
    if (!targetThing && !attackMoveDestination) SeekWorkTarget(*this);
    if (targetThing) return;

    UpdateSeekTargetsInConnectedTractWithMovementPlans(general_, *this);
    SeekFightTarget(general_.rnd, *this);
    if (targetThing || !attackMoveDestination) return;

    // Reached on an attack move with no enemy found. If leaving the connection starts a movement,
    // the march waits for a later search.
    IdleGetOutOfConnection(*this);
    if (!IsMoving()) ContinueAttackMovingToDestination(general_, *this);
}

bool Thing::TargetIsCloseEnough() const {
    const Thing& target = *targetThing;
    int reach = thingType->healAmount > 0 ? kHealDistance : kWorkDistance;
    // A healer that can also fight gets kHealDistance for a friend but its range for an enemy, as
    // CanFight fails for things of its own player.
    if (CanFight(target) || IsLoadedLauncher()) reach = thingType->range;
    return DistanceTo(target) <= reach && (target.tract == tract || tract->IsConnectedTo(*target.tract));
}

void Thing::RallyMinionsToMe() {
    const std::optional<int> period = thingType->rallyToMeCoolDown;
    if (!period || !ComesDue(timers.rallyToMe, general_.dTime, *period)) return;
    RallyThingsToMeFromTract(*tract);
    for (Tract* neighbour : tract->connectedTracts) RallyThingsToMeFromTract(*neighbour);
}

void Thing::RallyThingsToMeFromTract(Tract& from) {
    if (player->isHumanPlayer) return;
    for (Thing* minion : from.things) {
        if (ignoreTargetSeekingUntilStop) return;
        if (minion->player != player || minion->thingType->groupId != thingType->rallyToMeGroupId) continue;
        ResetTargetThing();
        minion->MoveToThing(*this);
        minion->ignoreTargetSeekingUntilStop = true;
    }
}

void Thing::TrackIdleness() {
    constexpr int kGracePeriod = 20000;
    constexpr int kPatience = 12000;
    if (targetThing || IsCertainlyMovingToAnotherTractOrTractArea()) {
        idleTime = 0;
        return;
    }
    if (!thingType->IsFullTimeWorker()) return;

    CountUp(idleTime, general_.dTime);
    const ThingType* fate = player->race->idleWorkersTurnInto;
    // Both limits are strict: at a levelDuration of 20000 or an idleTime of 12000 nothing happens
    // yet.
    if (!fate || general_.levelDuration <= kGracePeriod || idleTime <= kPatience) return;
    // The successor is made while this worker's position, tract and player can still be read. The
    // worker still stands on the spot, so the search for a free place is turned off to put the
    // newcomer there.
    const Thing& successor =
        general_.factory.CreateThing(currentPos, *fate, *tract, *player, {.ignoreFreePlaceFinding = true});
    general_.listener.OnThingSpoke(successor, Remark::Bored);
    // Extra lives are ignored, as otherwise the worker might live on beside its successor.
    DestroyDetailed({.ignoreExtraLives = true});
}

}  // namespace tl
