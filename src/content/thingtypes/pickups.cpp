/*
 * Fills the table slots of the training targets and of the destroyable pickups that reward whoever
 * strikes the last blow. Each entry is built as a temporary ThingType, passed by value through
 * Dummy or Gift, which set the shared fields, and then assigned over its slot, so a field named by
 * neither keeps the ThingType default. Links between entries are addresses of slots in the same
 * span, so the storage behind it must stay in place for as long as the entries are used.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/player_type.h"
#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// Runs after the entry's own braces are evaluated, so both flags hold whatever the entry says. The
// xp figures are left alone, which is why each dummy can state its own.
ThingType Dummy(ThingType type) {
    type.canBeAttacked = true;
    type.isDummy = true;
    return type;
}

// A gift goes to the monsters, so that whoever bought it can strike it.
ThingType Gift(ThingType type) {
    type.alwaysForOwner = slot::Monsters;
    // These assignments replace any xpForFight or xpForFrag given in a gift's braces, so every
    // gift ends up with 1000 for both. To give one gift a different figure, the value has to be
    // set after this point.
    type.xpForFight = 1000;
    type.xpForFrag = 1000;
    return Dummy(std::move(type));
}

void DefineDummies(std::span<ThingType> types) {
    types[kind::TrainingDummy] = Dummy({
        .technicalName = "training_dummy",
        .name = "Training dummy",
        .description = "Units can attack this to gain xp safely",
        .hp = 80'000,
        .xpForFight = 5000,
        .xpForFrag = 5000,
        .richnessValue = 10,
        .armorMaterial = Material::Wood,
    });
    // Level 2 is only a label on this entry: TrainingDummy names no nextLevelThingType, so the two
    // are not linked as a level chain.
    types[kind::BetterDummy] = Dummy({
        .technicalName = "better_dummy",
        .name = "Better Dummy",
        .description = "Units can attack this to gain xp safely",
        .hp = 50'000,
        .level = 2,
        .xpForFight = 8000,
        .xpForFrag = 8000,
        .richnessValue = 300,
        .armorMaterial = Material::Wood,
    });
    types[kind::SuperDummy] = Dummy({
        .technicalName = "training_dummy_super",
        .name = "Super Dummy",
        .description = "Units can attack this to gain xp safely",
        .hp = 50'000'000,
        .xpForFight = 500'000,
        .xpForFrag = 1000,
        .richnessValue = 10,
        .mysteryBoxRarity = std::nullopt,
    });
    // The box carries the isMysteryBox flag while its own mysteryBoxRarity is explicitly emptied
    // instead of being left at the default.
    types[kind::MysteryBox] = Dummy({
        .technicalName = "mystery_box",
        .name = "Mystery Box",
        .isMysteryBox = true,
        .hp = 100'000,
        .xpForFight = 4000,
        .xpForFrag = 1000,
        .richnessValue = 50,
        .mysteryBoxRarity = std::nullopt,
        .noSpriteHorisontalFlip = true,
    });
}

void DefineGifts(std::span<ThingType> types) {
    types[kind::ExtraLife] = Gift({
        .technicalName = "extra_life",
        .name = "Extra Life",
        .description = "Hit it to claim it. A chance to resurrect.",
        .hp = 50'000,
        .canCreateDeadThing = false,
        .givesExtraLivesToFragger = 1,
        .richnessValue = 240,
        .prices = {1000, 1000, 1000},
        .isBuildable = true,
        .inButtonGroups = {button_group::LifeControl},
    });
    // The monster list and the odds list both hold five values, with the 0 standing at Zombie's
    // position. Add, remove or reorder entries in both together, or the remaining odds shift to
    // other monsters.
    types[kind::MonsterMushroom] = Gift({
        .technicalName = "pink_mushroom",
        .name = "Monster Mushroom",
        .description = "Gives you a random monster when destroyed",
        .hp = 65'000,
        .reSpawnDelay = RegrowthDelay(600'000),
        .effectOnFragger = DeathEffect::SpawnForKiller,
        .effectOnFraggerThingTypes = {&types[kind::Zombie], &types[kind::Ghost], &types[kind::Vampire],
                                      &types[kind::FrostGhost], &types[kind::PoisonZombie]},
        .effectOnFraggerOddsForNotThis = {0, 50, 50, 30, 30},
        .richnessValue = 10,
    });
    // Poison fields and the Explode effect are set side by side here. ExplosiveMushroom follows
    // the same pattern with burn fields, but sets no reSpawnDelay.
    types[kind::PoisonMushroom] = Gift({
        .technicalName = "blue_mushroom",
        .name = "Poison Mushroom",
        .hp = 30'000,
        .knockBackDistance = 250,
        .poisonDps = 5000,
        .poisonDuration = 5000,
        .reSpawnDelay = RegrowthDelay(1'200'000),
        .canCreateDeadThing = false,
        .effectOnFragger = DeathEffect::Explode,
        .effectOnFraggerParameter1 = 30'000,
        .effectOnFraggerParameter2 = 2000,
        .richnessValue = 10,
        .mysteryBoxRarity = std::nullopt,
        .prices = {200, 0, 0},
        .isBuildable = true,
        .uiOrder = 60,
        .inButtonGroups = {button_group::Camp},
    });
    // HealKillersSide is given only the first effect parameter, while the Explode entries fill in
    // two.
    types[kind::HealingMushroom] = Gift({
        .technicalName = "red_mushroom",
        .name = "Healing Mushroom",
        .description = "Heals all friendly creatures in the tract when destroyed",
        .hp = 50'000,
        .reSpawnDelay = RegrowthDelay(2'400'000),
        .effectOnFragger = DeathEffect::HealKillersSide,
        .effectOnFraggerParameter1 = 300'000,
        .richnessValue = 100,
        .prices = {500, 0, 0},
        .isBuildable = true,
        .uiOrder = 70,
        .inButtonGroups = {button_group::Camp},
    });
    types[kind::ExplosiveMushroom] = Gift({
        .technicalName = "orange_mushroom",
        .name = "Explosive Mushroom",
        .hp = 30'000,
        .knockBackDistance = 250,
        .burnDps = 25'000,
        .burnDuration = 5000,
        .canCreateDeadThing = false,
        .effectOnFragger = DeathEffect::Explode,
        .effectOnFraggerParameter1 = 25'000,
        .effectOnFraggerParameter2 = 3000,
        .richnessValue = 100,
        .prices = {200, 0, 0},
        .isBuildable = true,
        .uiOrder = 50,
        .inButtonGroups = {button_group::Camp},
    });
    types[kind::ExtraLifeMushroom] = Gift({
        .technicalName = "purple_mushroom",
        .name = "Extra Life Mushroom",
        .description = "Gives an extra life to whoever destroys it.",
        .hp = 100'000,
        .givesExtraLivesToFragger = 1,
        .richnessValue = 200,
    });
}

}  // namespace

// The two calls can run in either order, since they write different slots and take only addresses
// from other entries.
void DefinePickups(std::span<ThingType> types) {
    DefineDummies(types);
    DefineGifts(types);
}

}  // namespace tl::thingtypes
