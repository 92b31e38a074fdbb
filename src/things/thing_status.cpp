/*
 * Runs what wears on a thing over time: poison, burn, freeze, stun, sleep, regeneration and decay.
 * The `Apply` methods are called on the victim and merge a new dose into what it already suffers;
 * the update methods count the durations down by `dTime` and undo the effects at the end. Sleep is
 * the exception, being kept as a moment on the level's clock. Factors are in thousandths, with
 * 1000 as the neutral value.
 */
#include "things/thing.h"

#include <algorithm>
#include <cstdint>

#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "core/player.h"
#include "things/countdown.h"
#include "world/tract.h"

namespace tl {

namespace {

// It bites in one step out of four, with four steps' worth of damage.
void Gnaw(General& general, Thing& victim, DamageOverTime& ailment, int vulnerability) {
    constexpr int kStepsPerBite = 4;
    // Poison and burn are handled one after the other, so the burn must not bite a thing that the
    // poison has just destroyed.
    if (ailment.duration <= 0 || victim.hasBeenDestroyed) return;
    if (general.rnd.Range(0, kStepsPerBite) == 0) {
        // At 4000 per second and steps of 50 milliseconds a bite takes 800. One step in four
        // bites, which makes 200 a step on average and so 4000 a second. The 64 bits keep the
        // products from overflowing.
        const std::int64_t dps = std::int64_t{ailment.dps} * vulnerability / 1000;
        victim.TakeDamage({.amount = static_cast<int>(general.dTime * dps * kStepsPerBite / 1000),
                           .dealer = ailment.lastThingThatApplied.Get(),
                           .isOverTime = true});
    }
    // The duration runs in every step, whether it has bitten or not.
    if (ComesDue(ailment.duration, general.dTime, 0)) ailment.End();
}

// A new dose never shortens or weakens an old one.
void Afflict(Thing& victim, DamageOverTime& ailment, int duration, int dps, const Thing* dealer) {
    // Both maxima are taken separately: 5000 milliseconds at 100 met by 2000 at 300 become 5000 at
    // 300.
    ailment.duration = std::max(ailment.duration, duration);
    ailment.dps = std::max(ailment.dps, dps);
    // Without a dealer, as with a tract's poison, an earlier dealer keeps the credit.
    if (!dealer) return;
    ailment.lastThingThatApplied = dealer->handle;
    victim.playerThatAppliedBurnOrPoison = dealer->player;
}

int RegenPerSecond(const Thing& thing) {
    constexpr int kLimit = 500'000;
    const int natural = thing.thingType->naturalRegen * thing.traits.regenFactor / 1000;
    // An aura is stored with 1000 added, so that 0 can mean that there is none. A natural 500 with
    // an aura of 1300 gives 800; an aura of 400 on its own gives -600, which costs health.
    const int aura = thing.tract->realRegenFactors[thing.player->id];
    if (!thing.thingType->canBeHealed || aura == 0) return natural;
    return std::clamp(natural + aura - 1000, -kLimit, kLimit);
}

}  // namespace

void Thing::UpdatePoisonsAndOthers() {
    // The trait and the kind multiply: 400 and 1500 make a vulnerability of 600.
    Gnaw(general_, *this, poison, traits.poisonDamageFactor * thingType->poisonDamageFactor / 1000);
    Gnaw(general_, *this, burn, traits.fireDamageFactor * thingType->fireDamageFactor / 1000);
    if (freezeDuration > 0 && ComesDue(freezeDuration, general_.dTime, 0)) RemoveFreeze();
    stunDuration = std::max(0, stunDuration - general_.dTime);
}

void Thing::ApplyPoisonAndOthersToAThing(const ThingType& attackerType, Thing* dealer) {
    if (hasBeenDestroyed) return;
    if (attackerType.poisonDuration > 0) ApplyPoison(attackerType.poisonDuration, attackerType.poisonDps, dealer);
    if (attackerType.burnDuration > 0) ApplyBurn(attackerType.burnDuration, attackerType.burnDps, dealer);
    if (attackerType.freezeDuration > 0) ApplyFreeze(attackerType.freezeDuration, attackerType.freezeFactor);
    if (const int sleep = attackerType.targetSleepDuration; sleep > 0) {
        // A sleeper only has its sleep prolonged. `FallAsleep` would overwrite a longer sleep with
        // a shorter one and announce it again.
        if (IsAsleep()) {
            PotentiallyGainSleepTime(sleep);
        } else {
            FallAsleep(sleep);
        }
    }
    // The chance is in thousandths, so 250 is one in four. No random number is drawn for attackers
    // that cannot stun.
    if (attackerType.stun > 0 && general_.rnd.Range(0, 1000) < attackerType.stunChance) ApplyStun(attackerType.stun);
}

void Thing::ApplyPoison(int duration, int dps, Thing* dealer) {
    // Buildings are immune unless they can attack.
    if (!thingType->isBuilding || thingType->canAttack) Afflict(*this, poison, duration, dps, dealer);
}

void Thing::ApplyBurn(int duration, int dps, Thing* dealer) {
    constexpr int kBurnInWater = 300;
    Afflict(*this, burn, duration, dps, dealer);
    // In water the duration is replaced and not merely limited, so a longer burn from before is
    // cut down as well.
    if (tract->terrainType->isWater) burn.duration = kBurnInWater;
}

void Thing::ApplyFreeze(int duration, int slowDown) {
    const int vulnerability = traits.freezeFactorFactor * thingType->freezeAplicabilityFactor / 1000;
    freezeDuration = std::max(freezeDuration, duration);
    // With a vulnerability of 500 and a `slowDown` of 400, the factor becomes 700. Lower is
    // slower, so the minimum keeps the stronger of two freezes.
    freezeFactor = std::min(freezeFactor, 1000 - vulnerability * (1000 - slowDown) / 1000);
}

// The path is kept, so a walker can go on along it afterwards.
void Thing::ApplyStun(int duration) {
    if (thingType->isBuilding) return;
    stunDuration = std::max(stunDuration, duration);
    isAttacking = false;
}

void Thing::ApplyTractPoison() {
    const TerrainType& terrain = *tract->terrainType;
    if (terrain.poisonDuration > 0) ApplyPoison(terrain.poisonDuration, terrain.poisonDps, nullptr);
}

// The factor must go back along with the duration, because `ApplyFreeze` only ever lowers it.
void Thing::RemoveFreeze() {
    freezeDuration = 0;
    freezeFactor = 1000;
}

void Thing::FallAsleep(int duration) {
    sleepingUntil = general_.levelDuration + duration;
    StopAllMovements();
    isAttacking = false;
    general_.listener.OnThingFellAsleep(*this);
}

void Thing::PotentiallyGainSleepTime(int duration) {
    sleepingUntil = std::max(sleepingUntil, general_.levelDuration + duration);
}

bool Thing::IsAsleep() const {
    // The last moment still counts as sleep.
    return sleepingUntil >= general_.levelDuration;
}

void Thing::WakeAlliesInTract() {
    for (Thing* ally : tract->tractPlayerLists[player->id].ourThings) {
        if (ally->IsAsleep()) ally->WakeUp();
    }
}

void Thing::RegenerateHealth() {
    constexpr int kPeriod = 1000;
    // Full health ends the matter only for kinds that do not lose health by nature; the others
    // must go on to be drained.
    if (hp >= hpMax && thingType->naturalRegen >= 0) return;
    const int regen = RegenPerSecond(*this);
    // The cool-down does not run while there is nothing to gain or lose. The whole amount for a
    // second is applied once per `kPeriod`.
    if (regen == 0 || !ComesDue(regenCoolDown, general_.dTime, kPeriod)) return;
    if (regen > 0) {
        GainHealth(regen, true);
    } else {
        TakeDamage({.amount = -regen, .isOverTime = true});
    }
}

void Thing::UnSpawnDecayingThingIfApplicable() {
    // Kinds without a delay never decay.
    if (!thingType->unSpawnDelay) return;
    if (ComesDue(unSpawnDelay, general_.dTime, 0)) DestroyDetailed({.createDeadThing = true});
}

}  // namespace tl
