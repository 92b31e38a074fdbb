/*
 * Carries a blow from attacker to victim. FightAtTarget checks the target, waits for the cool-down
 * and then shoots or strikes; blows that land here end in TakeDamage, directly or as a share of an
 * area hit. TakeDamage subtracts the loss, handles knockback and waking, rewards the dealer,
 * starts the death if health runs out, and finally alerts the victim's allies. Rewards can make
 * the dealer level up, which destroys it, and deaths change the tract's lists, so the order of
 * these steps matters. Destroyed things stay readable until the step ends.
 */
#include "things/thing.h"

#include <algorithm>
#include <cstdint>

#include "content/tech_type.h"
#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "core/player.h"
#include "things/arrow.h"
#include "things/nearness.h"
#include "things/object_factory.h"
#include "world/tract.h"

namespace tl {

namespace {

// Even the best armour lets a thousandth of a health point through, and the upper bound keeps the
// 64-bit result within an int.
constexpr int kLeastLoss = 1;
constexpr int kGreatestLoss = 1'000'000;

// With an amount of 10000 and a dealer factor of 1500 the blow grows to 15000; a victim's take
// factor of 800 then leaves a loss of 12000.
int LossFrom(const Hit& hit, const Thing& victim) {
    std::int64_t amount = hit.amount;
    // In spite of its name the bonus counts against every target.
    if (hit.dealer) amount += amount * (hit.dealer->thingType->damageFactorToArmored - 1000) / 1000;
    // Poison and fire ignore armour, though the dealer's bonus above still counts for them.
    const int factor = hit.isOverTime ? 1000 : victim.damageTakeFactor;
    return static_cast<int>(std::clamp<std::int64_t>(factor * amount / 1000, kLeastLoss, kGreatestLoss));
}

// Needs a dealer. Damage over time earns no fight experience but does feed life steal, which is
// reckoned from the whole loss, even the part beyond the victim's remaining health.
void RewardDealer(const Hit& hit, const Thing& victim, int loss) {
    Thing& dealer = *hit.dealer;
    if (!hit.isOverTime) dealer.GainFightXp(victim.thingType->xpForFight);
    const std::int64_t lifeStealFactor = dealer.thingType->lifeStealFactor;
    if (lifeStealFactor != 0 && !victim.thingType->isBuilding) {
        dealer.GainHealth(static_cast<int>(loss * lifeStealFactor / 1000), true);
    }
}

// A human player's melee fighters hold their ground until they find an enemy themselves.
bool IsReadyToAnswer(const Thing& ally) {
    const ThingType& type = *ally.thingType;
    return !ally.targetThing && type.canAttack && !type.IsFullTimeWorker() && !ally.IsAsleep() &&
           !(ally.ignoreTargetSeekingUntilStop && ally.IsMoving()) && (type.IsRanged() || !ally.player->isHumanPlayer);
}

void AlertAllies(const Thing& victim, const Thing& dealer) {
    for (Thing* ally : victim.tract->tractPlayerLists[victim.player->id].ourThings) {
        if (!IsReadyToAnswer(*ally)) continue;
        // An ally that cannot walk to the dealer still answers if the dealer is already within its
        // range.
        if (ally->CanMoveToPoint(dealer.currentPos, 0) || ally->DistanceTo(dealer) < ally->thingType->range) {
            ally->targetThing = dealer.handle;
        }
    }
}

void StrikeInMelee(Thing& attacker, Thing& target) {
    const ThingType& type = *attacker.thingType;
    // A splashing fighter deals only the area hit; its target gets no separate blow on top.
    if (type.splashRadius > 0) {
        attacker.DealSplashDamage(attacker.damage, type.splashRadius);
        return;
    }
    // TakeDamage may destroy the target, so whatever needs it alive belongs before that call.
    target.ApplyPoisonAndOthersToAThing(type, &attacker);
    target.TakeDamage({attacker.damage, &attacker, attacker.currentPos, type.knockBackDistance});
}

void Shoot(ObjectFactory& factory, const Thing& shooter) {
    const ThingType& type = *shooter.thingType;
    // One shot serves all projectiles of the volley, so each is created with the damage the
    // shooter has at this moment.
    const Shot shot{.from = shooter.currentPos + V2Int{0, type.arrowOffY},
                    .thingType = &type,
                    .tract = shooter.tract,
                    .player = shooter.player,
                    .damage = shooter.damage,
                    .shootingThing = shooter.handle,
                    .targetThing = shooter.targetThing};
    for (int i = 0; i < type.projectileCount; ++i) factory.CreateArrow(shot);
}

// A computer player's shooter at the edge of its range closes in when that is safe, and at times looks for another.
void RepositionAfterShot(RandomMT& rnd, Thing& shooter, const Thing& target) {
    constexpr int kEdgeOfRange = 200;
    constexpr int kChanceToDropTarget = 200;
    if (shooter.IsMoving() || shooter.player->isHumanPlayer || target.tract != shooter.tract) return;
    // With a range of 2000, only a target at 1800 or farther makes the shooter reconsider its
    // place.
    if (shooter.DistanceTo(target) < shooter.thingType->range - kEdgeOfRange) return;
    if (!shooter.tract->ContainsHostilesToPlayer(*shooter.player)) shooter.MoveToThing(target);
    // Roughly one shot in five makes it forget the target.
    if (rnd.Range(0, 1000) < kChanceToDropTarget) shooter.ResetTargetThing();
}

bool StaysOnSameGround(const Thing& thing, V2Int point) {
    constexpr int kClearOfRim = 500;
    return thing.tract->PointIsInTract(point, kClearOfRim, CorridorWidth::Narrow) &&
           thing.tract->AreaWithPoint(point) == thing.currentTractArea;
}

}  // namespace

// Starts from the kind's base value each time, so repeated calls do not stack the bonuses. Armour
// bonuses add up, whereas the damage factors of techs multiply.
void Thing::CalcArmorAndDamageReduction() {
    armor = thingType->armor;
    for (const TechType* tech : thingType->applicableTechs) {
        if (player->techTypeIsResearched[tech->id]) armor += tech->armorBonus;
    }
    damageTakeFactor = CalcDamageTakeFactor(armor);
}

// A base of 10000 with a trait factor of 1100 gives 11000, a tech of 1200 makes it 13200, and a
// boss deals 26400. Each division rounds down.
void Thing::CalcDamage() {
    std::int64_t total = std::int64_t{thingType->damage} * traits.damageFactor / 1000;
    for (const TechType* tech : thingType->applicableTechs) {
        if (player->techTypeIsResearched[tech->id]) total = total * tech->damageFactor / 1000;
    }
    damage = static_cast<int>(total) * (isBoss ? kBossStrength : 1);
}

void Thing::FightAtTarget() {
    const ThingType& type = *thingType;
    if (!targetThing || targetThing->hasBeenDestroyed || !type.canAttack) return;
    Thing& target = *targetThing;
    if (!target.CanBeFoughtByPlayer(*player)) {
        // A target of a kind that goes with its tract's owner has probably changed sides, so it is
        // dropped. Other targets that cannot be fought just now are kept.
        const bool wasCaptured = target.thingType->canBeAttacked && target.thingType->ownerIsTractOwner;
        if (wasCaptured) ResetTargetThing();
        return;
    }
    // The target is given up only if it is in another tract, out of reach on foot and out of
    // range, all at once.
    if (target.tract != tract && !CanMoveToTract(*target.tract) && DistanceTo(target) >= type.range) {
        ResetTargetThing();
        return;
    }

    if (type.range >= kMeleeRange && !type.isTransporter) seekTargetsInConnectedTract = target.tract;
    // Set before the cool-down check, so a fighter waiting for its next blow also counts as
    // attacking.
    isAttacking = true;
    if (coolDown > 0) return;
    coolDown = type.coolDown;
    general_.listener.OnThingAttacked(*this, target);
    if (type.IsRanged()) {
        Shoot(general_.factory, *this);
        RepositionAfterShot(general_.rnd, *this, target);
    } else {
        StrikeInMelee(*this, target);
    }
}

void Thing::TakeDamage(Hit hit) {
    if (IsDyingOrDead()) return;
    // The blow still lands, but a destroyed dealer gets no reward. If the victim dies, the credit
    // goes to the player who last applied poison or fire, if there is one.
    if (hit.dealer && hit.dealer->hasBeenDestroyed) hit.dealer = nullptr;
    Thing* const dealer = hit.dealer;

    const int loss = LossFrom(hit, *this);
    hp -= loss;
    tract->aiLastBattleEndedMoments[player->id] = general_.levelDuration;
    if (hit.knockBackDistance != 0) GetKnockedBack(hit.knockingPos, hit.knockBackDistance);
    if (!hit.isOverTime) general_.listener.OnThingHit(*this);

    // A dealer whose own hits put targets to sleep does not wake a sleeper.
    const bool lulls = dealer && dealer->thingType->targetSleepDuration > 0;
    if (IsAsleep() && !lulls) {
        WakeUp();
        if (sleepingInitially) WakeAlliesInTract();
    }

    if (dealer) RewardDealer(hit, *this, loss);
    if (hp <= 0) {
        if (dealer && !hit.isOverTime && xpRewardPool > 0 && dealer->LearnsFromFights()) {
            // The pool is emptied as it is paid out. An extra life restores health but not the
            // pool, so a revived victim yields this reward only once.
            dealer->GainXp(std::exchange(xpRewardPool, 0));
        }
        DestroyDetailed({.fraggingPlayer = dealer ? dealer->player : playerThatAppliedBurnOrPoison,
                         .killingThing = dealer,
                         .createDeadThing = true});
    }

    // Reached by survivors, revived victims and dead ones alike. A dead victim is off the lists
    // but still knows its tract and player, which is how its allies are found.
    if (dealer && !hit.isOverTime && dealer->player != player) AlertAllies(*this, *dealer);
    if (!IsMoving() && !isAttacking && !targetThing) MoveToRandomNearbyPoint();
}

void Thing::TakeDamageAOE(Hit hit, int dist, int targetsCount, int splashRadius) {
    // The hit was passed by value, so the reduced amount does not reach the other targets of the
    // same area.
    hit.amount = AreaHitAmount(hit.amount, dist, targetsCount, splashRadius);
    TakeDamage(hit);
}

// A barracks grows by what it trains, not by what it shoots.
bool Thing::LearnsFromFights() const {
    return !thingType->isBuilding || !thingType->IsSpawner();
}

void Thing::GainFightXp(int amount) {
    if (LearnsFromFights()) GainXp(amount);
}

bool Thing::ValidForSplashDamage() const {
    const DeathEffect effect = thingType->effectOnFragger;
    // Things that heal or spawn for their killer are not caught by chance, while explosive ones
    // are, so one explosion can set off the next.
    return hp > 0 && (effect == DeathEffect::Explode || (effect == DeathEffect::None && !thingType->isDummy));
}

void Thing::DealSplashDamage(int amount, int splashRadius) {
    // The targets are collected before the first hit, because a death among them takes things off
    // the tract's lists. The chosen target counts even if ValidForSplashDamage rejects it.
    const std::vector<Target> targets = TargetsAround(*tract, currentPos, splashRadius, [&](const Thing& thing) {
        return (thing.ValidForSplashDamage() || targetThing == &thing) && thing.thingType->canBeAttacked &&
               (thing.player != player || thingType->splashDealsDamagesAllies);
    });
    StrikeArea(targets, *thingType, {amount, this, currentPos, thingType->knockBackDistance}, splashRadius);
}

void Thing::GetKnockedBack(V2Int knockingPos, int baseDistance) {
    constexpr int kDelay = 50;
    constexpr int kShortestPush = 51;
    const V2Int direction = currentPos - knockingPos;
    const int length = direction.Magnitude();
    // A blow from the very same spot has no direction, and the division by `length` below would
    // fail.
    if (!thingType->isMobile || transportedBy || length == 0) return;
    if (delayBeforeKnockback >= 0) delayBeforeKnockback = kDelay;

    // Capped at 1000, so fast terrain does not lengthen a push, while slow terrain shortens it:
    // 500 * 400 * 1000 / 1000000 = 200.
    const std::int64_t grip = std::min(1000, tract->terrainType->nativeSpeedFactor);
    int distance = static_cast<int>(grip * baseDistance * thingType->beingKnockbackedFactor / 1'000'000);
    // The push is halved until its end lies on the same ground. From 200 it tries 200, 100 and 50,
    // then gives up and the thing stays where it is. A direction of (300, 400) and a distance of
    // 200 give an offset of (120, 160).
    for (;; distance /= 2) {
        knockBackTargetPos = currentPos + direction * distance / length;
        beingKnockedBack = StaysOnSameGround(*this, knockBackTargetPos);
        if (beingKnockedBack) return;
        if (distance <= kShortestPush) break;
    }
    knockBackTargetPos = currentPos;
}

void Thing::GainHealth(int amount, bool ignoreVisuals) {
    hp = std::min(hp + amount, hpMax);
    if (!ignoreVisuals) general_.listener.OnThingHealed(*this);
}

}  // namespace tl
