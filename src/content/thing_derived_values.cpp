/*
 * Works out catalogue fields that follow from other fields, changing the entries in place. Loot,
 * mystery box rarity and experience read aiValue, so SetAIValuesForCombatThingsThatDontHaveIt has
 * to run before the passes that set them. Links between levels and to techs are pointers into the
 * spans passed in, so those arrays must not move afterwards.
 */
#include <algorithm>

#include "content/tech_type.h"
#include "content/thing_catalogue.h"
#include "platform/log.h"

namespace tl {
namespace {

// Compares addresses, not contents, so running a pass again adds nothing twice.
template <typename T>
void AddOnce(std::vector<const T*>& list, const T& entry) {
    if (std::ranges::find(list, &entry) == list.end()) list.push_back(&entry);
}

// The groups overlap: a wall whose isBuilding is false falls under both NonBuildings and
// BuildingsAndWalls.
bool Improves(const TechType& tech, const ThingType& type) {
    switch (tech.appliesToGroup) {
        case TechGroup::Everything: return true;
        case TechGroup::NonBuildings: return !type.isBuilding;
        case TechGroup::MeleeAttackers: return type.canAttack && !type.IsRanged();
        case TechGroup::RangedAttackers: return type.canAttack && type.IsRanged();
        case TechGroup::Attackers: return type.canAttack;
        case TechGroup::BuildingsAndWalls: return type.isBuilding || type.isWall;
    }
    return false;
}

void FillOpenValues(ThingType& type) {
    type.isDomesticUnitForAI = type.IsFullTimeWorker() || type.healAmount > 0 || type.isHarvestable;
    type.countsAsSkillsInStatistics = type.canBeAttacked;
    // Only a field still at its marker is filled, so a value from the definition wins; the two
    // flags above are overwritten regardless.
    if (type.placementRadius == ThingType::kDerived) type.placementRadius = type.isBuilding ? 1000 : 800;
    if (type.armorMaterial == Material::Derived) {
        type.armorMaterial = type.isBuilding ? Material::Wood : Material::Flesh;
    }
    if (type.weaponMaterial == Material::Derived) {
        type.weaponMaterial = type.IsRanged() ? Material::Wood : Material::Flesh;
    }
}

// Shooters that pushed hard would keep melee units from ever reaching them.
void CapKnockBack(ThingType& type) {
    constexpr int kMaxRangedKnockBack = 100;
    // Splash along a line is no explosion, so line attackers are capped too: the default push of
    // 150 becomes 100.
    const bool shotExplodes = type.splashRadius > 0 && type.lineAttackRadius <= 0;
    if (type.IsRanged() && !type.isBuilding && !type.bossOnly && !shotExplodes) {
        type.knockBackDistance = std::min(type.knockBackDistance, kMaxRangedKnockBack);
    }
}

// With splash and an aiValue of 1300 a kind pays 325 gold on each kill; a plain melee unit worth
// 10 pays 5 food at the default chance. Loot set by hand ends the method early, so lootChances
// stays as defined too.
void GiveLoot(ThingType& type) {
    constexpr int kAlwaysDropsFromAIValue = 500;
    const bool hasLoot = std::ranges::any_of(type.loots, [](int amount) { return amount > 0; });
    if (!type.canBeAttacked || hasLoot) return;

    if (type.splashRadius > 0 || type.lineAttackRadius > 0) {
        type.loots[resource::Gold] = std::max(1, type.aiValue / 4);
    } else {
        type.loots[type.IsRanged() || type.isBuilding ? resource::Wood : resource::Food] = type.aiValue / 2;
    }
    if (type.aiValue >= kAlwaysDropsFromAIValue || type.isBuilding) type.lootChances.fill(1);
}

// Ids must equal positions in the span, as they index it here. For levels 1 to 3, the call for 1
// links it both ways with 2 and 3, and the call for 2 does so with 3, so relatives are complete
// only after the caller's whole loop.
void LinkLevels(ThingType& type, std::span<ThingType> thingTypes) {
    if (type.nextLevelThingType) thingTypes[type.nextLevelThingType->id].previousLevelThingType = &type;

    for (const ThingType* later = type.nextLevelThingType; later; later = later->nextLevelThingType) {
        // levelUps doubles as the record of visited levels; without this test a circular chain
        // would never end.
        const bool chainLoops = std::ranges::find(type.levelUps, later) != type.levelUps.end();
        if (chainLoops) return;
        type.levelUps.push_back(later);
        AddOnce(type.relatives, *later);
        AddOnce(thingTypes[later->id].relatives, type);
    }
}

void RemoveUndefinedSpawns(ThingType& spawner, Log& log) {
    ThingType::List& spawns = spawner.noTargetSpawnThingTypes;
    // Going backwards keeps the remaining indices valid after an erase, and the signed size makes
    // an empty list start at -1.
    for (auto i = std::ssize(spawns) - 1; i >= 0; --i) {
        if (!spawns[i]->IsBlank()) continue;
        log.Info("Removing thingtype with id {} from spawner {} because spawned thingtype is undefined", spawns[i]->id,
                 spawner.name);
        spawns.erase(spawns.begin() + i);
    }
}

// A trail hurts whatever it passes, so it is drawn low and in front of its victims.
void FlattenTrail(ThingType& type, Log& log) {
    constexpr int kTrailGravityFactor = 400;
    constexpr int kTrailSortingOffset = 10'000;
    if (type.arrowParticles == ArrowTrail::None) return;

    const bool hasOwnGravity = type.gravityFactor != 1000;
    if (hasOwnGravity && type.gravityFactor > kTrailGravityFactor) {
        log.Info("Reducing gravity factor of line attack thing: {}", type.name);
    }
    type.gravityFactor = kTrailGravityFactor;
    type.arrowSortingOrderOffSet = kTrailSortingOffset;
}

bool FitsInMysteryBox(const ThingType& type) {
    constexpr int kMaxAIValue = 150;
    constexpr int kMaxRichnessValue = 300;
    if (type.IsBlank() || type.bossOnly || type.isBuilding || type.isSpell || type.unSpawnDelay) return false;
    return type.groundWalkingType != Walking::Avoids && type.aiValue <= kMaxAIValue &&
           type.richnessValue <= kMaxRichnessValue;
}

}  // namespace

void SetAIValuesForCombatThingsThatDontHaveIt(std::span<ThingType> thingTypes) {
    for (ThingType& type : thingTypes) {
        if (type.aiValue != ThingType::kDerived) continue;
        const bool holdsTract = !type.ownerIsTractOwner && (type.canAttack || type.isBuilding);
        type.aiValue = holdsTract ? 1 : 0;
    }
}

void AddApplicableTechsToThingTypes(std::span<ThingType> thingTypes, std::span<const TechType> techTypes) {
    for (ThingType& type : thingTypes) {
        for (const TechType& tech : techTypes) {
            if (Improves(tech, type)) AddOnce(type.applicableTechs, tech);
        }
    }
}

void UpdateThingTypeMiscAutomaticValues(std::span<ThingType> thingTypes, Log& log) {
    for (ThingType& type : thingTypes) {
        FillOpenValues(type);
        CapKnockBack(type);
        GiveLoot(type);
        LinkLevels(type, thingTypes);
        RemoveUndefinedSpawns(type, log);
        FlattenTrail(type, log);
    }
}

void AdjustThingTypesInMystyeryBoxes(std::span<ThingType> thingTypes) {
    constexpr int kRarityPerWorth = 40;
    for (ThingType& type : thingTypes) {
        if (type.mysteryBoxRarity && FitsInMysteryBox(type)) {
            // The old number served only as a flag and is replaced: a worth of 60 gives 2400, and
            // 0 counts as 1 and gives 40.
            type.mysteryBoxRarity = std::max(type.Worth(), 1) * kRarityPerWorth;
        } else {
            type.mysteryBoxRarity.reset();
        }
    }
}

void CalculateThingXps(std::span<ThingType> thingTypes) {
    for (ThingType& type : thingTypes) {
        if (type.xpForFight == ThingType::kDerived) type.xpForFight = type.level * 1000;
        // Halving an aiValue of 0 or 1 gives 0, so max grants one whole point.
        if (type.xpForFrag == ThingType::kDerived) type.xpForFrag = std::max(1, type.aiValue / 2) * 1000;
    }
}

void CalculateAttackTimings(std::span<ThingType> thingTypes) {
    for (ThingType& type : thingTypes) {
        if (!type.canAttack) continue;
        const int frameDuration = type.coolDown / ThingType::kAttackImageCount;
        // The default coolDown of 600 gives 200, 200 and 300, with the blow after 400.
        // actualAttackFrame indexes this list, so it must lie between 0 and 2.
        type.attackAnimationFrameDurations.assign(ThingType::kAttackImageCount, frameDuration);
        // The blow stays on screen half as long again, so that the eye catches it.
        type.attackAnimationFrameDurations[type.actualAttackFrame] = frameDuration * 15 / 10;
        type.firstAttackCoolDown = type.actualAttackFrame * frameDuration;
    }
}

}  // namespace tl
