/*
 * Turns experience into levels and hands out traits. Once `xp` reaches `xpMax`, `GainXp` has a
 * creation request built for the next level and destroys the present thing, so whoever gives
 * experience must expect that thing to be gone. An upgrade that is paid for takes the same road by
 * granting the missing experience. The trait setters write `traits` first and then call
 * `ApplyTraitEffects`, which works out the maxima that depend on them. Factors are in thousandths.
 */
#include "things/thing.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/action_rules.h"
#include "core/general.h"
#include "core/player.h"
#include "things/create_thing_request.h"
#include "world/tract.h"

namespace tl {

namespace {

// One trait that may be drawn. The member pointer lets a single table write to any field of
// `Traits`, and `suits` keeps a trait from kinds that it would do nothing for.
struct TraitOffer {
    int Traits::*factor;
    int value;
    bool (*suits)(const ThingType&);
};

// A value of 1200 gives a fifth more, and 400 leaves two fifths. The fire, freeze and poison rows
// ask for a kind's factor of at least 1000, so kinds that already resist are not offered more of
// the same. The shuffle works on places in this table, so reordering the rows changes which trait
// a given shuffle yields.
constexpr std::array<TraitOffer, 9> kTraitOffers{{
    {&Traits::hpMaxFactor, 1200, [](const ThingType& type) { return type.canBeAttacked; }},
    {&Traits::xpMaxFactor, 800, [](const ThingType& type) { return type.nextLevelThingType != nullptr; }},
    {&Traits::damageFactor, 1250, [](const ThingType& type) { return type.canAttack; }},
    {&Traits::regenFactor, 3000, [](const ThingType& type) { return type.canBeAttacked && type.naturalRegen > 0; }},
    {&Traits::profitFactor, 1200,
     [](const ThingType& type) { return type.isWorker || type.passiveIncomeCoolDown > 0; }},
    {&Traits::fireDamageFactor, 400,
     [](const ThingType& type) { return type.canBeAttacked && type.fireDamageFactor >= 1000; }},
    {&Traits::freezeFactorFactor, 500,
     [](const ThingType& type) {
         return type.canBeAttacked && (type.isMobile || type.canAttack) && type.freezeAplicabilityFactor >= 1000;
     }},
    {&Traits::poisonDamageFactor, 400,
     [](const ThingType& type) { return type.canBeAttacked && !type.isBuilding && type.poisonDamageFactor >= 1000; }},
    {&Traits::terrainPenaltyFactor, 400,
     [](const ThingType& type) {
         return type.isMobile && type.groundWalkingType != Walking::Avoids && !type.isTransporter;
     }},
}};

// The mushroom kinds are recognised by a part of `technicalName`, so renaming such a kind changes
// whether it can have traits.
bool CanHaveTraits(const ThingType& type) {
    return !type.isWall && type.id != kind::Storehouse && type.id != kind::MysteryBox && type.id != kind::Camp &&
           type.technicalName.find("mushroom") == std::string::npos;
}

// Rounded down. The product is 64 bits wide because an `int` would overflow once `part` passes
// about 21 million, and a `whole` of zero is taken as 1 to avoid dividing by zero.
std::int64_t Percent(int part, int whole) {
    return std::int64_t{part} * 100 / std::max(whole, 1);
}

// In poisoned ground a ripening pumpkin comes to life as well.
void HatchPumpkinMan(General& general, const Thing& thing) {
    if (thing.thingType->id != kind::BigFarm || thing.tract->terrainType->poisonDuration <= 0) return;
    CreateThingRequest request = thing.RequestInPlace(general.content.thingTypes[kind::PumpkinMan], *thing.player);
    request.remark = Remark::Alive;
    general.CreateCreateThingRequest(request);
}

// Gathers what must outlive the old thing. All of it is read from `thing`, so the request has to
// be built before that is changed or destroyed.
CreateThingRequest RequestNextLevel(const Thing& thing) {
    const ThingType& type = *thing.thingType;
    CreateThingRequest request = thing.RequestInPlace(*type.nextLevelThingType, *thing.player);
    request.wallPoint = thing.wallPoint;
    request.cameFromLevelUp = true;
    request.preLevelUpPermaId = thing.permaId;
    request.makeBoss = thing.isBoss;
    // What has been harvested stays harvested: with 5000 in the type and 3000 left in the thing,
    // the next level starts with 2000 used up. A thing holding more than its type's total counts
    // as untouched.
    if (type.isHarvestable && type.nextLevelThingType->isHarvestable) {
        request.usedUpResources = std::max(0, type.resourceAmountTotal - thing.resourceAmountTotal);
    }
    request.gainExtraLives = thing.extraLives;
    // The surplus is not lost: 10700 gathered where 10000 were needed hands on 700. `LevelUp` runs
    // only once the maximum is reached, so this is not negative.
    request.gainXp = thing.xp - thing.xpMax;
    request.traits = thing.traits;
    request.resourceThingType = thing.carringResourceThingType;
    request.resourceAmount = thing.carringResourceAmount;
    request.moveTargetPos = thing.attackMoveDestination;
    request.isAttackMoving = thing.attackMoveDestination.has_value();
    return request;
}

void LevelUp(General& general, Thing& thing) {
    general.listener.OnThingLevellingUp(thing);
    CountOneMore(thing.player->levelsGainedEver, kMostLevelsGained);
    HatchPumpkinMan(general, thing);
    // Copies `isBoss`, and so must come before the flag is cleared below.
    general.CreateCreateThingRequest(RequestNextLevel(thing));
    // The hunt goes on, after its next level.
    thing.isBoss = false;
    // The extra lives have gone into the request, so the old thing must not use them as well.
    thing.DestroyDetailed({.ignoreExtraLives = true});
}

}  // namespace

// True only if the thing has levelled up and was replaced; the caller must then stop working with
// it. False covers both experience that was added without reaching the maximum and experience that
// was refused. Refusing at `xp >= xpMax` keeps one thing from asking for its next level twice.
bool Thing::GainXp(int amount) {
    if (!thingType->nextLevelThingType || IsDyingOrDead() || xp >= xpMax) return false;
    xp += amount;
    if (xp < xpMax) return false;
    LevelUp(general_, *this);
    return true;
}

void Thing::ActualUpgrade() {
    if (hasBeenDestroyed) return;
    general_.listener.OnNetworkLog("Actualupgrade " + thingType->name);
    // Tested before the price is taken, so a refused upgrade costs nothing.
    if (!CanUpgrade(this, *player)) return;
    SpendResourcesList(*player, kUpgradePrice);
    GainXp(xpMax - xp);
}

// Sets one factor and leaves the others as they are, so a second call can add a second trait.
// Kinds without a suitable offer stay unchanged.
void Thing::SetTraitsToRandom() {
    if (!CanHaveTraits(*thingType)) return;
    std::vector<int> offers;  // by place in the table
    for (int trait = 0; trait < std::ssize(kTraitOffers); ++trait) {
        if (kTraitOffers[trait].suits(*thingType)) offers.push_back(trait);
    }
    if (offers.empty()) return;
    general_.ListIntShuffledDeterministic(offers);
    const TraitOffer& offer = kTraitOffers[offers.front()];
    traits.*offer.factor = offer.value;
    ApplyTraitEffects();
}

void Thing::ResetTraits() {
    traits = {};
    ApplyTraitEffects();
}

void Thing::CopyTraitsFromThing(const Thing& other) {
    traits = other.traits;
    ApplyTraitEffects();
}

// Health and experience keep their share of a maximum that rises, and are never lowered.
void Thing::ApplyTraitEffects() {
    // The share must be measured before `hpMax` is overwritten. With 50000 of 100000 and a maximum
    // rising to 120000, the share is 50 percent, the goal 60000, and 10000 are given.
    const std::int64_t healthPercent = Percent(hp, hpMax);
    hpMax = traits.hpMaxFactor * (thingType->hp / 1000) * (isBoss ? kBossStrength : 1);
    const int missingHealth = static_cast<int>(healthPercent * (hpMax / 100)) - hp;
    if (missingHealth > 0) GainHealth(missingHealth, true);

    if (thingType->nextLevelThingType) {
        constexpr int kOnePoint = 1000;
        const std::int64_t xpPercent = Percent(xp, xpMax);
        xpMax = traits.xpMaxFactor * (thingType->xpToNextLevel / 1000);
        // If `xpMax` rises from 8000 to 10000, a thing with 4000 should have 5000 and gains 1000.
        // Smaller gaps than `kOnePoint` are left alone.
        const int missingXp = static_cast<int>(xpMax * xpPercent / 100) - xp;
        if (missingXp >= kOnePoint) GainXp(missingXp);
    }
    CalcDamage();
}

void Thing::GainTechIfApplicable(const TechType& tech) {
    // Techs are compared by address, so `tech` must be the very object that the type's list points
    // to; an equal copy would not be found.
    if (std::ranges::find(thingType->applicableTechs, &tech) == thingType->applicableTechs.end()) return;
    CalcDamage();
    CalcArmorAndDamageReduction();
}

}  // namespace tl
