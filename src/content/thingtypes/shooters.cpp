/*
 * Fills the table slots of the ranged units: archers, crossbowmen, throwers and the catapult. An
 * entry goes through a family helper that overwrites the shared fields and then hands the result
 * to Unit, so Unit has the last word on any field it sets. IceHunter and Catapult skip the family
 * helpers and call Unit directly. Upgrades are chains of slot addresses in nextLevelThingType, and
 * each level is a complete entry that takes over nothing from the level before it.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// Range, knockback and arrow are fixed for the whole family; the same fields written in an
// archer's braces would be overwritten. An archer with a different range must bypass this helper
// or be changed after it returns.
ThingType Archer(ThingType type) {
    type.range = kTractSizeInNodes;
    type.knockBackDistance = 250;
    type.arrowSprite = picture::Arrow;
    return Unit(std::move(type));
}

// Range and knockback are left to the entries because they vary by level: knockback is 350 for the
// first two levels and 450 for the elite.
ThingType Crossbowman(ThingType type) {
    type.arrowSprite = picture::CrossbowBolt;
    type.soundSet = DeathSound::Human;
    return Unit(std::move(type));
}

// Splash and line radius are both 500 for every level. The arrow sprite stays with the entries,
// since the expert throws BigAxe and the lower levels SmallAxe.
ThingType AxeThrower(ThingType type) {
    type.range = kTractSizeInNodes;
    type.splashRadius = 500;
    type.lineAttackRadius = 500;
    type.soundSet = DeathSound::Human;
    return Unit(std::move(type));
}

void DefineArchers(std::span<ThingType> types) {
    // The address of MasterArcher is taken before its slot is filled a few lines below. That works
    // because the later assignment writes into the same element, so the pointer sees the finished
    // entry.
    types[kind::Archer] = Archer({
        .technicalName = "archer",
        .name = "Archer",
        .description = "Basic ranged attacker.",
        .hp = 40'000,
        .damage = 10'000,
        .xpToNextLevel = 110'000,
        .nextLevelThingType = &types[kind::MasterArcher],
        .aiValue = 20,
        .prices = {100, 150, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 4,
        .soundSet = DeathSound::Human,
    });
    types[kind::MasterArcher] = Archer({
        .technicalName = "archer_l2",
        .name = "Master Archer",
        .hp = 300'000,
        .damage = 20'000,
        .level = 2,
        .xpToNextLevel = 700'000,
        .nextLevelThingType = &types[kind::Sharpshooter],
        .aiValue = 50,
        .soundSet = DeathSound::Human,
    });
    // End of the archer chain, since no nextLevelThingType is named. From the first level to this
    // one hp grows from 40'000 to 500'000 and damage from 10'000 to 60'000.
    types[kind::Sharpshooter] = Archer({
        .technicalName = "archer_l3",
        .name = "Sharpshooter",
        .hp = 500'000,
        .damage = 60'000,
        .level = 3,
        .xpToNextLevel = 500'000,
        .aiValue = 250,
        .soundSet = DeathSound::Human,
    });
    // Damage per unit of cooldown is 25'000 / 500 = 50 here and 40'000 / 400 = 100 for
    // ElfSharpshooter, so the upgrade doubles the output through both fields together. Adjust one
    // only with the other in mind.
    types[kind::ElfArcher] = Archer({
        .technicalName = "elf_archer",
        .name = "Elf Archer",
        .hp = 130'000,
        .speed = 35,
        .damage = 25'000,
        .coolDown = 500,
        .arrowSpeed = 250,
        .xpToNextLevel = 400'000,
        .nextLevelThingType = &types[kind::ElfSharpshooter],
        .aiValue = 50,
        .prices = {250, 0, 40},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 4.1F,
        .soundSet = DeathSound::Human,
    });
    types[kind::ElfSharpshooter] = Archer({
        .technicalName = "elf_archer_l2",
        .name = "Sharpshooter",
        .hp = 300'000,
        .speed = 35,
        .damage = 40'000,
        .coolDown = 400,
        .arrowSpeed = 300,
        .aiValue = 110,
        .soundSet = DeathSound::Human,
    });
    // Speed 50 and stealFactor 500 are repeated at all three levels of this chain, because a level
    // that left them out would drop back to the defaults on upgrade.
    types[kind::HorseArcher] = Archer({
        .technicalName = "horse_archer",
        .name = "Horse Archer",
        .description = "A fast unit ideal for special operations",
        .hp = 180'000,
        .speed = 50,
        .damage = 8000,
        .stealFactor = 500,
        .xpToNextLevel = 350'000,
        .nextLevelThingType = &types[kind::MasterHorseArcher],
        .aiValue = 60,
        .prices = {150, 0, 50},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 8,
        .soundSet = DeathSound::Human,
    });
    types[kind::MasterHorseArcher] = Archer({
        .technicalName = "horse_archer_l2",
        .name = "Master Horse Archer",
        .hp = 500'000,
        .speed = 50,
        .damage = 30'000,
        .stealFactor = 500,
        .level = 2,
        .xpToNextLevel = 700'000,
        .nextLevelThingType = &types[kind::ExpertHorseArcher],
        .aiValue = 200,
        .soundSet = DeathSound::Human,
    });
    types[kind::ExpertHorseArcher] = Archer({
        .technicalName = "horse_archer_l3",
        .name = "Expert Horse Archer",
        .hp = 900'000,
        .speed = 50,
        .damage = 60'000,
        .stealFactor = 500,
        .level = 3,
        .xpToNextLevel = 1'500'000,
        .aiValue = 400,
    });
}

void DefineCrossbowmen(std::span<ThingType> types) {
    types[kind::Crossbowman] = Crossbowman({
        .technicalName = "crossbow_man",
        .name = "Crossbowman",
        .hp = 60'000,
        .armor = 5,
        .damage = 20'000,
        .coolDown = 1000,
        .range = kTractSizeInNodes * 700 / 1000,
        .knockBackDistance = 350,
        .arrowSpeed = 220,
        .xpToNextLevel = 110'000,
        .nextLevelThingType = &types[kind::MasterCrossbowman],
        .aiValue = 30,
        .prices = {100, 80, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 4.1F,
    });
    types[kind::MasterCrossbowman] = Crossbowman({
        .technicalName = "crossbow_man_l2",
        .name = "Master Crossbow Man",
        .hp = 420'000,
        .armor = 5,
        .damage = 60'000,
        .coolDown = 1000,
        .range = kTractSizeInNodes * 1000 / 700,
        .knockBackDistance = 350,
        .xpToNextLevel = 500'000,
        .nextLevelThingType = &types[kind::EliteCrossbowman],
        .aiValue = 90,
    });
    // The cooldown rises from 1000 to 1100, yet damage per cooldown unit still goes up, from
    // 60'000 / 1000 = 60 to 90'000 / 1100, about 82.
    types[kind::EliteCrossbowman] = Crossbowman({
        .technicalName = "crossbow_man_l3",
        .name = "Elite Crossbow Man",
        .hp = 600'000,
        .armor = 8,
        .damage = 90'000,
        .coolDown = 1100,
        .range = kTractSizeInNodes * 1000 / 700,
        .knockBackDistance = 450,
        .aiValue = 350,
    });
}

void DefineThrowers(std::span<ThingType> types) {
    // The explicit knockback of 0 replaces the field's default. It survives because AxeThrower,
    // unlike Archer, does not set knockBackDistance; only the expert level pushes targets, with
    // 100.
    types[kind::AxeThrower] = AxeThrower({
        .technicalName = "axe_thrower",
        .name = "Axe Thrower",
        .description = "Damages all hostiles in the line of fire.",
        .hp = 180'000,
        .coolDown = 1200,
        .knockBackDistance = 0,
        .arrowSprite = picture::SmallAxe,
        .xpToNextLevel = 500'000,
        .nextLevelThingType = &types[kind::MasterAxeThrower],
        .aiValue = 20,
        .prices = {300, 50, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 5,
    });
    types[kind::MasterAxeThrower] = AxeThrower({
        .technicalName = "axe_thrower_l2",
        .name = "Master Axe Thrower",
        .description = "Damages all hostiles in the line of fire",
        .hp = 500'000,
        .damage = 8000,
        .coolDown = 1000,
        .knockBackDistance = 0,
        .arrowSprite = picture::SmallAxe,
        .level = 2,
        .xpToNextLevel = 800'000,
        .nextLevelThingType = &types[kind::ExpertAxeThrower],
        .aiValue = 140,
    });
    types[kind::ExpertAxeThrower] = AxeThrower({
        .technicalName = "axe_thrower_l3",
        .name = "Expert Axe Thrower",
        .description = "Damages all hostiles in the line of fire",
        .hp = 900'000,
        .damage = 14'000,
        .coolDown = 1000,
        .knockBackDistance = 100,
        .arrowSprite = picture::BigAxe,
        .level = 3,
        .xpToNextLevel = 1'500'000,
        .aiValue = 200,
    });
    // Calls Unit directly, so the spear gets neither the splash nor the line radius of the axe
    // throwers, and range and death sound have to be given here.
    types[kind::IceHunter] = Unit({
        .technicalName = "hunter",
        .name = "Ice Hunter",
        .hp = 1'000'000,
        .fireDamageFactor = 200,
        .speed = 50,
        .damage = 80'000,
        .coolDown = 1500,
        .range = kTractSizeInNodes,
        .knockBackDistance = 250,
        .freezeFactor = 100,
        .freezeDuration = 3000,
        .arrowSprite = picture::Spear,
        .aiValue = 300,
        .prices = {800, 1000, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 46.1F,
        .soundSet = DeathSound::Human,
    });
    // Trades mobility for reach: speed 10 and a cooldown of 5000 against a range of one and a half
    // tracts. Damage per cooldown unit is 120'000 / 5000 = 24, applied with a splash radius of
    // 600. The arrow fields and gravityFactor describe the stone's flight and belong to this entry
    // alone.
    types[kind::Catapult] = Unit({
        .technicalName = "catapult",
        .name = "Catapult",
        .hp = 120'000,
        .armor = 2,
        .speed = 10,
        .damage = 120'000,
        .coolDown = 5000,
        .range = kTractSizeInNodes * 1500 / 1000,
        .splashRadius = 600,
        .knockBackDistance = 500,
        .accuracyLack = 5,
        .arrowSpeed = 150,
        .arrowOffY = 500,
        .arrowSprite = picture::CatapultStone,
        .arrowRotateSpeed = 250,
        .arrowHasShadow = true,
        .arrowFadeoutDuration = 1,
        .gravityFactor = 1500,
        .aiValue = 200,
        .prices = {400, 0, 30},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 11,
        .soundSet = DeathSound::Human,
    });
}

}  // namespace

// Callers must pass a span that covers every kind index used here as well as Storehouse, whose
// address the unlock requirements take.
void DefineShooters(std::span<ThingType> types) {
    DefineArchers(types);
    DefineCrossbowmen(types);
    DefineThrowers(types);
}

}  // namespace tl::thingtypes
