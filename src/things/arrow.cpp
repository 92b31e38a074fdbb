/*
 * Flies a projectile in straight steps from its start to a point fixed at firing, and deals its
 * damage on arrival. Each step renews the speed and the tract, then either strikes the target
 * point or moves on, sweeping the things around it first if its kind has a line attack. Arrival
 * leads to an area hit or a hit on the single target. Both that and a flight gone astray end in
 * Remove, which sets down the load and flags the arrow for its owner to drop.
 */
#include "things/arrow.h"

#include <algorithm>
#include <cstdint>

#include "content/thing_type.h"
#include "core/general.h"
#include "platform/log.h"
#include "things/nearness.h"
#include "things/thing.h"

namespace tl {

namespace {

// A handle turns empty only once its object is swept, so a thing already destroyed but not yet
// swept has to be told by its flag.
Thing* IfAlive(const ThingHandle& thing) {
    return thing && !thing->hasBeenDestroyed ? thing.Get() : nullptr;
}

// A target is led by its present speed, added once to its position. The point is not corrected
// later in flight.
V2Int AimPoint(const Shot& shot) {
    if (const Thing* target = shot.targetThing.Get()) return target->currentPos + V2Int{target->hspeed, target->vspeed};
    return shot.customTargetPos.value_or(shot.from);
}

// The error grows with the distance: over 8000 with an accuracyLack of 50, each axis is off by up
// to 400. The product is formed in 64 bits so that long shots do not overflow.
V2Int Scatter(RandomMT& rnd, const Shot& shot, V2Int aim) {
    const std::int64_t distance = V2Int::Distance(shot.from, aim);
    const int error = static_cast<int>(distance * shot.thingType->accuracyLack / 1000);
    const int x = rnd.Range(-error, error);
    const int y = rnd.Range(-error, error);
    return aim + V2Int{x, y};
}

}  // namespace

// The target point is drawn with the parameter `general`, since `general_` is declared last and is
// not yet bound when targetPos is initialised.
Arrow::Arrow(General& general, const Shot& shot)
    : thingType(shot.thingType),
      player(shot.player),
      tract(shot.tract),
      shootingThing(shot.shootingThing),
      targetThing(shot.targetThing),
      thrownThing(shot.wasTransportingThing),
      damage(shot.damage),
      startPos(shot.from),
      currentPos(shot.from),
      targetPos(Scatter(general.rnd, shot, AimPoint(shot))),
      general_(general) {
    // A kind with a line attack may go without a sprite, so only one that has neither is reported.
    if (thingType->arrowSprite.empty() && thingType->lineAttackRadius <= 0) {
        general_.log.Warning("{} arrowsprite null!", thingType->name);
    }
    UpdateSpeeds();
}

void Arrow::CustomFixedUpdate() {
    if (!general_.isPaused && !hasBeenRemoved) MoveAround();
}

void Arrow::MoveAround() {
    constexpr int kOvershoot = 1000;
    // The step depends on dTime, so the speeds are worked out anew before they are used.
    UpdateSpeeds();
    // Outside every tract the last one is kept, so that the area hits still have a tract to
    // search.
    if (Tract* below = general_.TractWithPoint(currentPos)) tract = below;

    const int dist = V2Int::Distance(currentPos, targetPos);
    minDistEverToTarget = std::min(minDistEverToTarget, dist);
    // Steps seldom land exactly on the point, so being within one step of it counts as arrival.
    if (dist <= StepLength()) {
        HitTargetPoint();
        return;
    }
    if (thingType->lineAttackRadius > 0) SweepLine();
    currentPos = currentPos + V2Int{hspeed, vspeed};
    // Catches an arrow that has missed its point and is flying away. If it once came within 300,
    // it is removed without a hit when the distance exceeds 1600.
    if (minDistEverToTarget * 2 + kOvershoot < dist) Remove();
}

int Arrow::StepLength() const {
    // The speed is a distance for each sixtieth of a second and dTime is in milliseconds: a speed
    // of 100 over 50 ms gives a step of 300.
    return thingType->arrowSpeed * general_.dTime * 60 / 1000;
}

void Arrow::UpdateSpeeds() {
    const V2Int flight = targetPos - startPos;
    const int length = flight.Magnitude();
    // Start and target coincide, so there is no direction and the division below would be by zero.
    // The speeds stay at 0, and the arrow arrives in its first step.
    if (length == 0) {
        general_.log.Info("Arrow hspeed, vspeed 0");
        return;
    }
    // Multiplied before dividing, as whole numbers would lose the direction otherwise: a flight of
    // (3000, 4000) with a step of 300 gives (180, 240).
    const V2Int step = flight * StepLength() / length;
    hspeed = step.x;
    vspeed = step.y;
}

Hit Arrow::HitFrom(V2Int from, int amount) const {
    return {amount, shootingThing.Get(), from, thingType->knockBackDistance};
}

// A point some way ahead, so that what it bursts on or sweeps through flies onward with it.
void Arrow::UpdateKnockingPos() {
    constexpr int kStepsAhead = 20;
    knockingPos = currentPos + V2Int{hspeed, vspeed} * kStepsAhead;
}

// A line attack's damage is for each second of contact.
void Arrow::SweepLine() {
    const std::vector<Target> targets =
        TargetsAround(*tract, currentPos, thingType->lineAttackRadius, [&](const Thing& thing) {
            return thing.CanBeFoughtByPlayer(*player) && thing.thingType->effectOnFragger == DeathEffect::None &&
                   thing.ValidForSplashDamage();
        });
    // A damage of 40000 with a dTime of 50 gives 2000 for this step.
    const int amount = static_cast<int>(std::int64_t{damage} * general_.dTime / 1000);
    UpdateKnockingPos();
    StrikeArea(targets, *thingType, HitFrom(knockingPos, amount), thingType->splashRadius);
}

void Arrow::HitTargetPoint() {
    const bool hasSplash = thingType->splashRadius > 0;
    // A line attack with a splash radius still splashes at the end, but is announced as spent
    // instead of as a burst. A burst is announced before its damage, a spent arrow after it.
    const bool bursts = hasSplash && thingType->lineAttackRadius <= 0;
    if (bursts) general_.listener.OnArrowBurst(*this);
    if (hasSplash) {
        Splash();
    } else {
        HitTarget();
    }
    if (!bursts) general_.listener.OnArrowSpent(*this);
    Remove();
}

void Arrow::Splash() {
    const std::vector<Target> targets =
        TargetsAround(*tract, targetPos, thingType->splashRadius, [&](const Thing& thing) {
            // The thing aimed at is hit even if it is not valid for splash damage, but it must
            // still be within the radius and open to attack by the player.
            return (thing.ValidForSplashDamage() || targetThing == &thing) && thing.CanBeFoughtByPlayer(*player);
        });
    UpdateKnockingPos();
    StrikeArea(targets, *thingType, HitFrom(knockingPos, damage), thingType->splashRadius);
}

void Arrow::HitTarget() {
    Thing* target = IfAlive(targetThing);
    if (!target || !target->thingType->canBeAttacked) return;
    // The target may have walked on during the flight. With a step of 300, a distance of 510 or
    // more is a miss.
    const bool hasMovedAway = V2Int::Distance(currentPos, target->currentPos) >= StepLength() * 17 / 10;
    if (hasMovedAway) return;

    general_.listener.OnArrowHit(*this, *target);
    target->ApplyPoisonAndOthersToAThing(*thingType, shootingThing.Get());
    // A thing of the arrow's own player gets the status effects above but no damage. A direct hit
    // pushes away from where the shot began.
    if (target->player != player) target->TakeDamage(HitFrom(startPos, damage));
}

void Arrow::SetDownThrownThing() {
    Thing* load = IfAlive(thrownThing);
    if (!load) return;
    // The carrier lets go first, so that it no longer holds the load when that jumps to where the
    // shot ended.
    if (load->transportedBy) load->transportedBy->UnLoadTransportingThing();
    load->JumpToPoint(currentPos);
}

// A shooter learns from every shot, even from a miss.
void Arrow::Remove() {
    // A target destroyed by now, even by this very shot, gives no experience here.
    const Thing* target = IfAlive(targetThing);
    if (target && shootingThing) shootingThing->GainFightXp(target->thingType->xpForFight);
    SetDownThrownThing();
    hasBeenRemoved = true;
    general_.listener.OnArrowRemoved(*this);
}

}  // namespace tl
