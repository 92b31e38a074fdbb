/*
 * Fills the table slots for barracks, archery ranges, stables and magic towers, buildings that
 * both fight and name kinds to spawn. DefineStrongholds hands one span to two functions; each
 * block in them becomes a temporary record, passes through Garrison or MagicTower and then
 * Building, and replaces its whole slot. Links to spawned kinds and next levels are addresses of
 * slots in that span, so they may point at records that are filled later, here or by another
 * Define function. The storage behind the span must therefore not move while the records are in
 * use.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// Writes its fields after the block has set them, so a knockBackDistance or noTargetSpawnCount
// given in a garrison's block would be lost without a warning. A garrison that needs its own value
// needs that line moved from here into the blocks. Building runs last and receives the block's and
// the family's values together.
ThingType Garrison(ThingType type) {
    type.canAttack = true;
    type.canBeAttacked = true;
    // The length of one tract, 10000 map units, against a kMeleeRange of 1200.
    type.range = kTractSizeInNodes;
    type.knockBackDistance = 250;
    type.arrowSprite = picture::Arrow;
    type.noTargetWorkCooldown = 8000;
    type.noTargetSpawnCount = 2;
    type.shadowSprite = picture::None;
    type.soundSet = DeathSound::Explosion;
    // A named parameter is an lvalue, so without std::move the record would be copied again on its
    // way into Building.
    return Building(std::move(type));
}

// Leaves knockBackDistance, arrowSprite and the spawn timing to the blocks, unlike Garrison,
// because the towers differ there: SchoolOfMagic has a noTargetWorkCooldown of 5000 where the
// others have 8000. Setting such a field here would flatten the difference, since the family
// writes after the block.
ThingType MagicTower(ThingType type) {
    type.canAttack = true;
    type.canBeAttacked = true;
    type.range = kTractSizeInNodes;
    type.arrowFadeoutDuration = 1;
    type.shadowSprite = picture::None;
    type.rangedWeaponType = RangedWeapon::Magic;
    type.soundSet = DeathSound::Explosion;
    return Building(std::move(type));
}

// Three ladders of three levels. The first two levels of each set xpToNextLevel and
// nextLevelThingType together, 1'000'000 and then 2'000'000, and the last sets neither. Designated
// initialisers must keep the order in which ThingType declares its fields, so a field added out of
// place does not compile.
void DefineGarrisons(std::span<ThingType> types) {
    // Armor 5 gives a divisor of 50 + 3 * 5 = 65 in CalcDamageTakeFactor, and (50000 + 32) / 65 =
    // 769. About 77% of damage gets through, which makes 1'000'000 hp last like 1'300'000 without
    // armor.
    types[kind::Barracks] = Garrison({
        .technicalName = "barracks",
        .name = "Barracks",
        .hp = 1'000'000,
        .armor = 5,
        .damage = 20'000,
        .noTargetSpawnThingTypes = {&types[kind::Guard], &types[kind::Hammerman]},
        .noTargetSpawnCountMaxPerTract = 4,
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::BetterBarracks],
        .aiValue = 200,
    });
    types[kind::BetterBarracks] = Garrison({
        .technicalName = "barracks_l2",
        .name = "Better Barracks",
        .hp = 1'700'000,
        .armor = 5,
        .damage = 40'000,
        .noTargetSpawnThingTypes = {&types[kind::BigGuard], &types[kind::HammerMaster]},
        .noTargetSpawnCountMaxPerTract = 4,
        .xpToNextLevel = 2'000'000,
        .nextLevelThingType = &types[kind::UltimateBarracks],
        .aiValue = 1000,
    });
    // Armor stays at 5 through this ladder, so the added toughness comes from hp alone, while
    // damage doubles at each step: 20'000, 40'000, 80'000.
    types[kind::UltimateBarracks] = Garrison({
        .technicalName = "barracks_l3",
        .name = "Ultimate Barracks",
        .hp = 3'500'000,
        .armor = 5,
        .damage = 80'000,
        .noTargetSpawnThingTypes = {&types[kind::HugeGuard], &types[kind::HammerLord]},
        .noTargetSpawnCountMaxPerTract = 4,
        .aiValue = 2000,
    });
    types[kind::ArcheryRange] = Garrison({
        .technicalName = "archery_range",
        .name = "Archery Range",
        .hp = 900'000,
        .armor = 3,
        .damage = 10'000,
        .noTargetSpawnThingTypes = {&types[kind::Archer], &types[kind::AxeThrower]},
        .noTargetSpawnCountMaxPerTract = 4,
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::BetterArcheryRange],
        .aiValue = 200,
    });
    types[kind::BetterArcheryRange] = Garrison({
        .technicalName = "archery_range_l2",
        .name = "Better Archery Range",
        .hp = 1'700'000,
        .armor = 5,
        .damage = 40'000,
        .noTargetSpawnThingTypes = {&types[kind::MasterArcher], &types[kind::MasterAxeThrower],
                                    &types[kind::ElfArcher]},
        .xpToNextLevel = 2'000'000,
        .nextLevelThingType = &types[kind::UltimateArcheryRange],
        .aiValue = 1000,
    });
    // Armor 6 lets through (50000 + 34) / 68 = 735 per mille, against 847 for the armor 3 of the
    // first level.
    types[kind::UltimateArcheryRange] = Garrison({
        .technicalName = "archery_range_l3",
        .name = "Ultimate Archery Range",
        .hp = 3'200'000,
        .armor = 6,
        .damage = 80'000,
        .noTargetSpawnThingTypes = {&types[kind::Sharpshooter], &types[kind::ExpertAxeThrower],
                                    &types[kind::ElfSharpshooter]},
        .noTargetSpawnCountMaxPerTract = 4,
        .aiValue = 2000,
    });
    types[kind::Stable] = Garrison({
        .technicalName = "stable",
        .name = "Stable",
        .hp = 1'000'000,
        .armor = 3,
        .damage = 10'000,
        .noTargetSpawnThingTypes = {&types[kind::Knight], &types[kind::HorseArcher]},
        .noTargetSpawnCountMaxPerTract = 4,
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::BetterStable],
        .aiValue = 250,
    });
    types[kind::BetterStable] = Garrison({
        .technicalName = "stable_l2",
        .name = "Better Stable",
        .hp = 1'800'000,
        .armor = 5,
        .damage = 40'000,
        .noTargetSpawnThingTypes = {&types[kind::GrandKnight], &types[kind::MasterHorseArcher]},
        .noTargetSpawnCountMaxPerTract = 4,
        .xpToNextLevel = 2'000'000,
        .nextLevelThingType = &types[kind::UltimateStable],
        .aiValue = 1500,
    });
    types[kind::UltimateStable] = Garrison({
        .technicalName = "stable_l3",
        .name = "Ultimate Stable",
        .hp = 3'400'000,
        .armor = 6,
        .damage = 80'000,
        .noTargetSpawnThingTypes = {&types[kind::Champion], &types[kind::ExpertHorseArcher], &types[kind::IceHunter]},
        .noTargetSpawnCountMaxPerTract = 4,
        .aiValue = 3000,
    });
}

// Two ladders, NecroTower to DarkTower to SinisterTower and WizardTower to WizardStudy, with
// SchoolOfMagic standing alone. The technical names do not follow the display names (DarkTower is
// necro_tower_l2, SchoolOfMagic is magic_university), so one cannot be derived from the other.
void DefineMagicTowers(std::span<ThingType> types) {
    // Zombie is filled by DefineWorkers, not with the undead. Only its address is taken here, so
    // this block does not need that function to have run.
    types[kind::NecroTower] = MagicTower({
        .technicalName = "necro_tower",
        .name = "Necro Tower",
        .hp = 1'300'000,
        .armor = 3,
        .damage = 25'000,
        .coolDown = 1200,
        .knockBackDistance = 250,
        .arrowSprite = picture::NecromancerMagic,
        .noTargetSpawnThingTypes = {&types[kind::Zombie]},
        .noTargetWorkCooldown = 8000,
        .noTargetSpawnCount = 3,
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::DarkTower],
        .aiValue = 250,
    });
    types[kind::DarkTower] = MagicTower({
        .technicalName = "necro_tower_l2",
        .name = "Dark Tower",
        .hp = 2'000'000,
        .armor = 4,
        .damage = 90'000,
        .coolDown = 1200,
        .splashRadius = 2000,
        .knockBackDistance = 250,
        .freezeFactor = 600,
        .freezeDuration = 7000,
        .arrowSprite = picture::NecromancerMagic,
        .noTargetSpawnThingTypes = {&types[kind::PoisonZombie], &types[kind::Ghost],
                                    &types[kind::NecromancerApprentice], &types[kind::Vampire]},
        .noTargetWorkCooldown = 8000,
        .noTargetSpawnCount = 3,
        .xpToNextLevel = 2'000'000,
        .nextLevelThingType = &types[kind::SinisterTower],
        .aiValue = 1200,
    });
    // PoisonZombie stays in the list from the level below, while Ghost gives way to its next
    // level, ScaryGhost, and Vampire to DreadedVampire, two steps up its ladder.
    types[kind::SinisterTower] = MagicTower({
        .technicalName = "necro_tower_l3",
        .name = "Sinister Tower",
        .hp = 3'000'000,
        .armor = 6,
        .damage = 170'000,
        .coolDown = 1200,
        .splashRadius = 2000,
        .knockBackDistance = 500,
        .freezeFactor = 500,
        .freezeDuration = 7000,
        .arrowSprite = picture::NecromancerMagic,
        .noTargetSpawnThingTypes = {&types[kind::PoisonZombie], &types[kind::ScaryGhost], &types[kind::Necromancer],
                                    &types[kind::DreadedVampire]},
        .noTargetWorkCooldown = 8000,
        .noTargetSpawnCount = 3,
        .aiValue = 3000,
    });
    // Factors are per mille, so a gravityFactor of 500 halves kGravity from -250000 to -125000.
    types[kind::WizardTower] = MagicTower({
        .technicalName = "wizard_tower",
        .name = "Wizard tower",
        .hp = 2'000'000,
        .armor = 4,
        .damage = 90'000,
        .coolDown = 1200,
        .splashRadius = 2000,
        .knockBackDistance = 250,
        .arrowSprite = picture::WizardMagic,
        .gravityFactor = 500,
        .noTargetSpawnThingTypes = {&types[kind::Wizard]},
        .noTargetWorkCooldown = 8000,
        .noTargetSpawnCount = 2,
        .xpToNextLevel = 2'600'000,
        .nextLevelThingType = &types[kind::WizardStudy],
        .aiValue = 1500,
    });
    types[kind::WizardStudy] = MagicTower({
        .technicalName = "wizard_tower_l2",
        .name = "Wizard Study",
        .hp = 4'500'000,
        .armor = 5,
        .damage = 120'000,
        .coolDown = 1200,
        .splashRadius = 2000,
        .knockBackDistance = 250,
        .arrowSprite = picture::WizardMagic,
        .gravityFactor = 500,
        .noTargetSpawnThingTypes = {&types[kind::ElderWizard]},
        .noTargetWorkCooldown = 8000,
        .noTargetSpawnCount = 2,
        .level = 2,
        .aiValue = 2000,
    });
    types[kind::SchoolOfMagic] = MagicTower({
        .technicalName = "magic_university",
        .name = "School of Magic",
        .hp = 1'500'000,
        .armor = 4,
        .damage = 25'000,
        .knockBackDistance = 250,
        .arrowSprite = picture::RedMagic,
        .noTargetSpawnThingTypes = {&types[kind::Healer], &types[kind::NecromancerApprentice],
                                    &types[kind::PumpkinNecromancer]},
        .noTargetWorkCooldown = 5000,
        .noTargetSpawnCountMaxPerTract = 6,
        .aiValue = 1000,
        .prices = {2000, 0, 0},
    });
}

}  // namespace

// The order of the two calls is free: they write different slots, and their blocks take only the
// addresses of other slots.
void DefineStrongholds(std::span<ThingType> types) {
    DefineGarrisons(types);
    DefineMagicTowers(types);
}

}  // namespace tl::thingtypes
