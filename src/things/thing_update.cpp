/*
 * Advances one thing by a time step while the game is not paused. CustomUpdate runs a fixed list
 * of steps; one of them, Act, counts down the cool-downs and leads to PursueTarget, which seeks,
 * chases or acts on targetThing. Three timers run less urgent work every 250, 1000 and 2500
 * milliseconds, and as they stand outside Act they go on for things that are stunned or asleep.
 * Movement itself happens in CustomFixedUpdate.
 */
#include "things/thing.h"

#include <algorithm>
#include <cstdlib>

#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "core/player.h"
#include "things/countdown.h"
#include "world/tract.h"

namespace tl {

namespace {

constexpr int kQuickPeriod = 250;
constexpr int kOneSecPeriod = 1000;
constexpr int kSlowPeriod = 2500;

bool Poisons(const Tract& tract) {
    return tract.terrainType->poisonDuration > 0;
}

// A knockback still waiting out its delay does not count, so the thing goes on pursuing its target
// until the push begins.
bool IsBeingPushed(const Thing& thing) {
    return thing.beingKnockedBack && thing.delayBeforeKnockback <= 0;
}

// Computer players' things give up a target that is outside their tract and its neighbours, while
// a human player's mobile things follow anywhere. The timer keeps the move from being ordered anew
// on every update.
void ChaseTarget(Thing& thing) {
    thing.isAttacking = false;
    if (thing.moveAgainToTargetTimer > 0) return;

    const Thing& target = *thing.targetThing;
    const bool follows = thing.thingType->isMobile && (thing.player->isHumanPlayer ||
                                                       thing.tract->PointIsInTractOrConnectedTracts(target.currentPos));
    if (!follows) {
        thing.StopAllMovements();
        thing.ResetTargetThing();
    } else if (!thing.IsCertainlyMovingToAnotherTractOrTractArea()) {
        thing.StopAllMovements();
        thing.MoveToThing(target);
        thing.moveAgainToTargetTimer = kMoveAgainToTargetTimer;
    }
}

void UpdateHorisontalDirToTarget(Thing& thing) {
    constexpr int kStraightAhead = 200;
    const int dx = thing.targetThing->currentPos.x - thing.currentPos.x;
    // Within 200 to either side the facing stays, so a thing does not flip to and fro when its
    // target is almost straight above or below.
    if (std::abs(dx) > kStraightAhead && !thing.thingType->isBuilding) thing.UpdateVisualWithHorisontal(dx);
}

void Wander(Thing& thing) {
    if (thing.thingType->isWanderingBetweenTracts) {
        thing.WanderAround();
    } else if (thing.thingType->isWanderingInsideTract && !thing.IsMoving()) {
        thing.MoveToRandomPointInTract(*thing.tract);
    }
}

// A computer player's idle units take a walk three seconds in ten.
void Stroll(RandomMT& rnd, Thing& thing) {
    if (!thing.thingType->isMobile || thing.player->isHumanPlayer || thing.IsMoving() || thing.targetThing) return;
    // CanAct has to be asked here because the one-second timer does not check it.
    if (rnd.Range(0, 10) < 3 && thing.CanAct()) thing.MoveToRandomPointInTract(*thing.tract);
}

// Plants thrive on the poison that harms everything else.
void FeelTheGround(Thing& thing) {
    constexpr int kXpFromPoisonedGround = 5000;
    if (!Poisons(*thing.tract)) return;
    if (thing.thingType->isHarvestable) {
        thing.GainXp(kXpFromPoisonedGround);
    } else {
        thing.ApplyTractPoison();
    }
}

void FleePoisonedGround(Thing& thing) {
    if (thing.player->isHumanPlayer || !Poisons(*thing.tract)) return;
    // With an hpMax of 50000 an idle thing leaves below 40000, one with a target below 15000. The
    // 64-bit type keeps the product with hpMax from overflowing.
    const std::int64_t bearableShare = thing.targetThing ? 300 : 800;
    if (thing.hp >= thing.hpMax * bearableShare / 1000) return;

    const std::vector<Tract*>& neighbours = thing.tract->connectedTracts;
    const auto refuge = std::ranges::find_if(
        neighbours, [&](const Tract* tract) { return tract->owner == thing.player && !Poisons(*tract); });
    if (refuge != neighbours.end()) thing.MoveToRandomPointInTract(**refuge);
}

// The square is closed on the low side and open on the high one: an offset of -kReach is inside,
// kReach is not.
bool IsInGateway(const Thing& wall, V2Int pos) {
    constexpr int kReach = kConnectionWidth / 2;
    const V2Int offset = pos - wall.currentPos;
    return offset.x >= -kReach && offset.x < kReach && offset.y >= -kReach && offset.y < kReach;
}

// The state is worked out afresh each time from the owner's mobile things in the tract, so the
// gate closes once the last of them has left it.
void SetGateStatus(Thing& wall) {
    if (!wall.wallPoint || !wall.wallPoint->HasConnection()) return;
    wall.gateIsOpen = std::ranges::any_of(
        wall.tract->tractPlayerLists[wall.player->id].ourThings,
        [&](const Thing* ally) { return ally->thingType->isMobile && IsInGateway(wall, ally->currentPos); });
}

}  // namespace

void Thing::CustomUpdate() {
    if (general_.isPaused || hasBeenDestroyed) return;
    // Has to precede the steps, as PursueTarget and others dereference targetThing.
    if (targetThing && targetThing->hasBeenDestroyed) ResetTargetThing();
    DoWhileAlive({&Thing::LateInit, &Thing::UpdatePoisonsAndOthers, &Thing::CalculateRealSpeedWithTerrain,
                  &Thing::UnSpawnDecayingThingIfApplicable, &Thing::RegenerateHealth, &Thing::GeneratePassiveIncome,
                  &Thing::Act, &Thing::OneSecTimerUpdate, &Thing::SlowTimerUpdate, &Thing::QuickTimerUpdate});
}

void Thing::CustomFixedUpdate() {
    if (general_.isPaused || hasBeenDestroyed) return;
    if (thingType->isMobile || transportedBy) MoveThePositions();
}

bool Thing::CanAct() const {
    return stunDuration <= 0 && general_.levelDuration >= sleepingUntil;
}

// Any of its own doings may kill a thing or replace it by its next level, and then it does nothing more.
void Thing::DoWhileAlive(std::initializer_list<void (Thing::*)()> doings) {
    // Lists are nested: if the thing is destroyed within PursueTarget, that list ends, then Act's,
    // then CustomUpdate's.
    for (const auto doing : doings) {
        if (hasBeenDestroyed) return;
        (this->*doing)();
    }
}

// Traits handed on by a level-up or a saved game may have lowered the maximum since the thing was made.
void Thing::LateInit() {
    if (timers.lateInit > 0 && ComesDue(timers.lateInit, general_.dTime, 0)) hp = std::min(hp, hpMax);
}

void Thing::Act() {
    // Counted before the CanAct test, so a stun does not hold up the knockback.
    if (delayBeforeKnockback > 0) delayBeforeKnockback -= general_.dTime;
    if (!CanAct()) return;

    CountDown(moveAgainToTargetTimer, general_.dTime);
    // Has to be set before CoolDownStep reads it. A freezeFactor of 500 with a reduction of 1000
    // gives 500, so 20 milliseconds count as 10; the reduction must not be 0.
    coolDownMultiplier = std::clamp(freezeFactor * 1000 / tract->realCoolDownReductions[player->id], 50, 50000);
    CountDown(coolDown, CoolDownStep());
    CountDown(nonFightActivityCoolDown, CoolDownStep());

    DoWhileAlive({&Thing::WorkWithoutTarget, &Thing::RallyMinionsToMe, &Thing::TrackIdleness, &Thing::PursueTarget,
                  &Thing::MoveAroundToFindFreePlace});
}

int Thing::CoolDownStep() const {
    return coolDownMultiplier * general_.dTime / 1000;
}

void Thing::PursueTarget() {
    if (IsBeingPushed(*this)) return;
    if (!targetThing) {
        isAttacking = false;
        SeekTarget();
    } else if (!TargetIsCloseEnough()) {
        ChaseTarget(*this);
    } else {
        // Just after a chase order the timer is still running, so the thing walks on for a moment
        // although its target is already in reach.
        if (moveAgainToTargetTimer <= 0) StopAllMovements();
        UpdateHorisontalDirToTarget(*this);
        DoWhileAlive({&Thing::NecromancyAtTarget, &Thing::WorkAtTarget, &Thing::HealAtTarget, &Thing::FightAtTarget,
                      &Thing::StartTransportingThing});
    }
}

void Thing::OneSecTimerUpdate() {
    if (!ComesDue(timers.oneSec, general_.dTime, kOneSecPeriod)) return;
    if (thingType->periodicXpGain != 0 && GainXp(thingType->periodicXpGain)) return;
    Wander(*this);
    Stroll(general_.rnd, *this);
    // Comes last because gaining experience may replace the thing, and nothing here tests for that
    // afterwards.
    FeelTheGround(*this);
}

void Thing::SlowTimerUpdate() {
    if (!ComesDue(timers.slow, general_.dTime, kSlowPeriod)) return;
    if (IsAsleep()) general_.listener.OnThingSnored(*this);
    FleePoisonedGround(*this);
}

void Thing::QuickTimerUpdate() {
    if (!ComesDue(timers.quick, general_.dTime, kQuickPeriod)) return;
    hp = std::min(hp, hpMax);
    SetGateStatus(*this);
}

}  // namespace tl
