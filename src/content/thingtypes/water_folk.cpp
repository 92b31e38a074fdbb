/*
 * Fills the slots for the mermaids and frogs, the two families at home in water. DefineWaterFolk
 * passes the span on to one function for each family, where a block goes through Mermaid or Frog,
 * then Unit, and replaces its slot. The family functions set only movement and sound, so range,
 * weapon and materials belong in the blocks.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// Walking is set after the block, so no mermaid can be given other ground or water movement from
// its own block. Unlike Frog, this also sets the ground side, to Avoids.
ThingType Mermaid(ThingType type) {
    type.groundWalkingType = Walking::Avoids;
    type.waterWalkingType = Walking::Native;
    type.soundSet = DeathSound::Mermaid;
    return Unit(std::move(type));
}

// Leaves groundWalkingType alone, so frogs keep whatever the record or Unit provides on land.
ThingType Frog(ThingType type) {
    type.waterWalkingType = Walking::Native;
    type.soundSet = DeathSound::FrogMan;
    return Unit(std::move(type));
}

// Melee and ranged kinds share this family, which is why range is given block by block:
// EvilMermaid and MermaidLord leave it at its default, the other three set one tract.
void DefineMermaids(std::span<ThingType> types) {
    types[kind::EvilMermaid] = Mermaid({
        .technicalName = "mermaid",
        .name = "Evil Mermaid",
        .hp = 140'000,
        .speed = 40,
        .damage = 15'000,
        .aiValue = 22,
        .prices = {0, 90, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 6,
        .weaponMaterial = Material::Metal,
    });
    types[kind::MermaidArcher] = Mermaid({
        .technicalName = "mermaid_archer",
        .name = "Mermaid archer",
        .hp = 200'000,
        .speed = 35,
        .damage = 30'000,
        .range = kTractSizeInNodes,
        .knockBackDistance = 250,
        .freezeFactor = 500,
        .freezeDuration = 8000,
        .arrowSprite = picture::Arrow,
        .aiValue = 60,
        .prices = {150, 150, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 7,
    });
    // The poison does most of the harm: 5000 a second for 60 seconds is 300'000, against 40'000
    // from the hit itself.
    types[kind::MermaidSpearman] = Mermaid({
        .technicalName = "mermaid_spear_man",
        .name = "Mermaid Spearman",
        .hp = 400'000,
        .speed = 35,
        .damage = 40'000,
        .range = kTractSizeInNodes,
        .poisonDps = 5000,
        .poisonDuration = 60'000,
        .arrowSprite = picture::Spear,
        .aiValue = 250,
        .prices = {0, 500, 100},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 8,
    });
    // Sets healAmount and no damage, the only mermaid to do so.
    types[kind::MermaidPriest] = Mermaid({
        .technicalName = "mermaid_priest",
        .name = "Mermaid Priest",
        .hp = 160'000,
        .speed = 35,
        .range = kTractSizeInNodes,
        .arrowSprite = picture::NecromancerMagic,
        .healAmount = 15'000,
        .aiValue = 40,
        .prices = {0, 500, 150},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 9,
        .rangedWeaponType = RangedWeapon::Necromancer,
    });
    // The tract factors are per mille: 2000 doubles regeneration, and 800 shortens a cool-down of
    // 1500 to 1200.
    types[kind::MermaidLord] = Mermaid({
        .technicalName = "mermaid_lord",
        .name = "Mermaid Lord",
        .hp = 1'500'000,
        .speed = 40,
        .damage = 90'000,
        .freezeFactor = 200,
        .freezeDuration = 10'000,
        .tractRegenFactor = 2000,
        .tractCoolDownFactor = 800,
        .aiValue = 1400,
        .prices = {2000, 0, 2000},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
        .armorMaterial = Material::Metal,
        .weaponMaterial = Material::Metal,
    });
}

// poisonDamageFactor is the per-mille share of poison that is taken: at 200, a dose of 300'000
// comes to 60'000, and at 0 nothing is left. Frogman and FrogWitch have 200, the two giants 0.
void DefineFrogs(std::span<ThingType> types) {
    types[kind::Frogman] = Frog({
        .technicalName = "frog_man",
        .name = "Frogman",
        .hp = 400'000,
        .naturalRegen = 2000,
        .poisonDamageFactor = 200,
        .speed = 25,
        .damage = 12'000,
        .xpToNextLevel = 150'000,
        .nextLevelThingType = &types[kind::GiantFrogman],
        .aiValue = 30,
        .prices = {150, 0, 25},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 32,
    });
    // Gains little direct damage over Frogman, 15'000 against 12'000, but adds poison of 20'000 a
    // second for 5 seconds, 100'000 in all.
    types[kind::GiantFrogman] = Frog({
        .technicalName = "frog_man_l2",
        .name = "Giant Frogman",
        .hp = 800'000,
        .naturalRegen = 2000,
        .poisonDamageFactor = 0,
        .speed = 25,
        .damage = 15'000,
        .poisonDps = 20'000,
        .poisonDuration = 5000,
        .level = 2,
        .aiValue = 110,
        .unlockRequirements = {&types[kind::Storehouse]},
    });
    types[kind::FrogWitch] = Frog({
        .technicalName = "frog_witch",
        .name = "Frog Witch",
        .hp = 180'000,
        .naturalRegen = 2000,
        .poisonDamageFactor = 200,
        .speed = 25,
        .damage = 10'000,
        .coolDown = 1500,
        .range = kTractSizeInNodes,
        .splashRadius = 700,
        .knockBackDistance = 250,
        .targetSleepDuration = 10'000,
        .arrowSpeed = 150,
        .arrowSprite = picture::GenericMagic,
        .arrowRotateSpeed = 250,
        .arrowScaleSpeed = 100,
        .arrowFadeoutDuration = 1,
        .aiValue = 60,
        .prices = {200, 0, 400},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 33,
        .rangedWeaponType = RangedWeapon::Frog,
    });
    // The knock-back of 3000 is twelve times the witch's 250 and nearly a third of a tract, so a
    // hit can move a target well beyond the splashRadius of 1000.
    types[kind::GiantPoisonFrog] = Frog({
        .technicalName = "giant_poison_frog",
        .name = "Giant Poison Frog",
        .hp = 2'100'000,
        .beingKnockbackedFactor = 400,
        .poisonDamageFactor = 0,
        .damage = 30'000,
        .coolDown = 1500,
        .range = kTractSizeInNodes,
        .splashRadius = 1000,
        .lineAttackRadius = 250,
        .knockBackDistance = 3000,
        .poisonDps = 60'000,
        .poisonDuration = 30'000,
        .arrowParticles = ArrowTrail::Elemental,
        .aiValue = 1000,
        .prices = {2000, 5000, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 34,
        .rangedWeaponType = RangedWeapon::Frog,
    });
}

}  // namespace

// Neither call depends on the other; they fill separate slots of the same table.
void DefineWaterFolk(std::span<ThingType> types) {
    DefineMermaids(types);
    DefineFrogs(types);
}

}  // namespace tl::thingtypes
