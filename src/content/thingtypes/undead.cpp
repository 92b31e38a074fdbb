/*
 * Fills the slots for ghosts, vampires, the infested line and the poison zombie. DefineUndead
 * passes one span to three functions, whose blocks go through a family function, or straight to
 * Unit for the poison zombie, before they replace a slot. The family functions write after the
 * block and so win over it. Levels, drops and created kinds are linked by slot address, which lets
 * a block refer to a kind that is filled further down or, like Zombie, by DefineWorkers. These
 * addresses hold only while the table's storage stays in place.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// This function and the index kind::Ghost share a name; the unqualified one is the call, the
// qualified one the slot. The same holds for Vampire below. Knock-back and freeze factors are left
// to the blocks because they vary by level: beingKnockbackedFactor is 600 for the first two ghosts
// and 300 for the other two.
ThingType Ghost(ThingType type) {
    type.waterWalkingType = Walking::Native;
    type.soundSet = DeathSound::Undead;
    return Unit(std::move(type));
}

// With canBeHealed off, lifeStealFactor is the healing value that the vampire blocks carry
// themselves. A beingKnockbackedFactor of 400 per mille turns a push of 250 into 100, and no
// vampire block can change it, since it is written here last.
ThingType Vampire(ThingType type) {
    type.canBeHealed = false;
    type.beingKnockbackedFactor = 400;
    type.armorMaterial = Material::Metal;
    type.weaponMaterial = Material::Metal;
    type.soundSet = DeathSound::Undead;
    return Unit(std::move(type));
}

// Arrow looks, arrow speed and coolDown are not set here because the levels differ: the first two
// name an arrowSprite, the last two use arrowParticles and a faster or slower arrowSpeed of their
// own.
ThingType Infested(ThingType type) {
    type.range = kTractSizeInNodes;
    type.knockBackDistance = 250;
    type.rangedWeaponType = RangedWeapon::Healer;
    type.soundSet = DeathSound::Human;
    return Unit(std::move(type));
}

void DefineGhosts(std::span<ThingType> types) {
    // Carries its 1 in extraLives, while the two levels above carry theirs in
    // extraLivesFromPreviousLevels. A change to the number of lives has to be made in all three
    // blocks to hold along the ladder.
    types[kind::Ghost] = Ghost({
        .technicalName = "ghost",
        .name = "Ghost",
        .hp = 500'000,
        .extraLives = 1,
        .beingKnockbackedFactor = 600,
        .freezeAplicabilityFactor = 100,
        .damage = 50'000,
        .xpToNextLevel = 300'000,
        .nextLevelThingType = &types[kind::ScaryGhost],
        .aiValue = 150,
        .prices = {400, 200, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 5,
        .inButtonGroups = {button_group::Camp},
    });
    types[kind::ScaryGhost] = Ghost({
        .technicalName = "ghost_l2",
        .name = "Scary Ghost",
        .hp = 700'000,
        .extraLivesFromPreviousLevels = 1,
        .beingKnockbackedFactor = 600,
        .freezeAplicabilityFactor = 100,
        .damage = 80'000,
        .level = 2,
        .xpToNextLevel = 600'000,
        .nextLevelThingType = &types[kind::TerrifyingGhost],
        .aiValue = 150,
    });
    types[kind::TerrifyingGhost] = Ghost({
        .technicalName = "ghost_l3",
        .name = "Terrifying Ghost",
        .hp = 1'400'000,
        .extraLivesFromPreviousLevels = 1,
        .beingKnockbackedFactor = 300,
        .freezeAplicabilityFactor = 100,
        .damage = 120'000,
        .freezeFactor = 200,
        .freezeDuration = 4000,
        .level = 3,
        .aiValue = 250,
    });
    // Stands outside the ghost ladder: it names no next level, and no other ghost here names it as
    // one. It still goes through Ghost for the water walking and the sound.
    types[kind::FrostGhost] = Ghost({
        .technicalName = "ghost_frost",
        .name = "Frost Ghost",
        .description = "Deep freezes all nearby enemies when it's destroyed",
        .hp = 80'000,
        .beingKnockbackedFactor = 300,
        .freezeAplicabilityFactor = 500,
        .speed = 40,
        .damage = 3000,
        .freezeFactor = 400,
        .freezeDuration = 8000,
        .effectOnFragger = DeathEffect::Explode,
        .effectOnFraggerParameter1 = 500,
        .effectOnFraggerParameter2 = 3000,
        .aiValue = 50,
        .prices = {0, 300, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 4,
        .inButtonGroups = {button_group::Camp},
    });
}

// Six levels, each but the last pointing to the next. lifeStealFactor is per mille of damage: 500
// of the first level's 10'000 is 5'000, 750 of DreadedVampire's 60'000 is 45'000, and from
// VampireLord on 1000 stands for the full amount.
void DefineVampires(std::span<ThingType> types) {
    types[kind::Vampire] = Vampire({
        .technicalName = "vampire",
        .name = "Vampire",
        .hp = 450'000,
        .damage = 10'000,
        .lifeStealFactor = 500,
        .xpToNextLevel = 90'000,
        .nextLevelThingType = &types[kind::ScaryVampire],
        .aiValue = 100,
        .prices = {0, 300, 300},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 40,
        .inButtonGroups = {button_group::Camp},
    });
    types[kind::ScaryVampire] = Vampire({
        .technicalName = "vampire_l2",
        .name = "Scary Vampire",
        .hp = 600'000,
        .damage = 25'000,
        .lifeStealFactor = 500,
        .level = 2,
        .xpToNextLevel = 240'000,
        .nextLevelThingType = &types[kind::DreadedVampire],
        .aiValue = 150,
    });
    types[kind::DreadedVampire] = Vampire({
        .technicalName = "vampire_l3",
        .name = "Dreaded Vampire",
        .hp = 1'000'000,
        .damage = 60'000,
        .lifeStealFactor = 750,
        .level = 3,
        .xpToNextLevel = 350'000,
        .nextLevelThingType = &types[kind::VampireLord],
        .aiValue = 350,
    });
    types[kind::VampireLord] = Vampire({
        .technicalName = "vampire_l4",
        .name = "Vampire Lord",
        .hp = 1'100'000,
        .damage = 100'000,
        .lifeStealFactor = 1000,
        .level = 4,
        .xpToNextLevel = 550'000,
        .nextLevelThingType = &types[kind::VampireKing],
        .aiValue = 700,
    });
    types[kind::VampireKing] = Vampire({
        .technicalName = "vampire_l5",
        .name = "Vampire King",
        .hp = 1'500'000,
        .damage = 140'000,
        .lifeStealFactor = 1000,
        .level = 5,
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::LegendaryVampire],
        .aiValue = 1000,
    });
    // The one vampire block that sets armor: 10 gives a divisor of 80, and (50000 + 40) / 80 =
    // 625, so 62.5% of damage gets through.
    types[kind::LegendaryVampire] = Vampire({
        .technicalName = "vampire_l6",
        .name = "Legendary Vampire",
        .hp = 2'500'000,
        .armor = 10,
        .damage = 200'000,
        .lifeStealFactor = 1000,
        .level = 6,
        .xpToNextLevel = 400'000,
        .aiValue = 2000,
    });
}

// Two links run in opposite directions through the infested levels: nextLevelThingType goes up and
// dropsThingType goes down. Code that follows both would go round in circles, whereas either one
// alone comes to an end.
void DefineInfested(std::span<ThingType> types) {
    // Goes straight to Unit, since Infested would give it a tract-long range and the Human sound;
    // it therefore sets its own soundSet. Its poison comes to 3000 a second for 30 seconds, 90'000
    // in all.
    types[kind::PoisonZombie] = Unit({
        .technicalName = "poison_zombie",
        .name = "Poison Zombie",
        .hp = 400'000,
        .speed = 25,
        .splashRadius = 1500,
        .poisonDps = 3000,
        .poisonDuration = 30'000,
        .fragCreateThingType = &types[kind::Zombie],
        .xpForFrag = 70'000,
        .aiValue = 150,
        .prices = {100, 100, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 3,
        .soundSet = DeathSound::Undead,
    });
    types[kind::InfestedMaid] = Infested({
        .technicalName = "infested",
        .name = "Infested Maid",
        .hp = 550'000,
        .damage = 25'000,
        .arrowSprite = picture::NecromancerMagic,
        .xpToNextLevel = 350'000,
        .nextLevelThingType = &types[kind::InfestedPrincess],
        .aiValue = 300,
        .prices = {0, 1000, 1000},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
    });
    // Poison of 4000 a second over 40 seconds adds up to 160'000, more than four times the direct
    // damage of 35'000.
    types[kind::InfestedPrincess] = Infested({
        .technicalName = "infested_l2",
        .name = "Infested Princess",
        .hp = 900'000,
        .damage = 35'000,
        .coolDown = 700,
        .poisonDps = 4000,
        .poisonDuration = 40'000,
        .arrowSprite = picture::NecromancerMagic,
        .dropsThingType = &types[kind::InfestedMaid],
        .dropsThingAmount = 4,
        .level = 2,
        .xpToNextLevel = 1'200'000,
        .nextLevelThingType = &types[kind::InfestedQueen],
        .aiValue = 1000,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
    });
    types[kind::InfestedQueen] = Infested({
        .technicalName = "infested_l3",
        .name = "Infested Queen",
        .hp = 1'250'000,
        .damage = 65'000,
        .coolDown = 1200,
        .splashRadius = 500,
        .lineAttackRadius = 500,
        .poisonDps = 4000,
        .poisonDuration = 40'000,
        .arrowSpeed = 120,
        .arrowParticles = ArrowTrail::Darkness,
        .dropsThingType = &types[kind::InfestedPrincess],
        .dropsThingAmount = 3,
        .level = 3,
        .xpToNextLevel = 6'000'000,
        .nextLevelThingType = &types[kind::InfestedOverseer],
        .aiValue = 1600,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 12,
    });
    // The drops multiply down the line: one overseer stands for 3 queens, 9 princesses and 36
    // maids (3 * 3 * 4). A change to one dropsThingAmount therefore scales everything beneath it.
    types[kind::InfestedOverseer] = Infested({
        .technicalName = "infested_l4",
        .name = "Infested Overseer",
        .hp = 3'000'000,
        .damage = 130'000,
        .coolDown = 1200,
        .splashRadius = 2000,
        .lineAttackRadius = 500,
        .poisonDps = 8000,
        .poisonDuration = 40'000,
        .arrowSpeed = 120,
        .arrowParticles = ArrowTrail::Darkness,
        .dropsThingType = &types[kind::InfestedQueen],
        .dropsThingAmount = 3,
        .level = 4,
        .aiValue = 4000,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
    });
}

}  // namespace

// The calls may run in any order, as the blocks read no other record and only take addresses.
void DefineUndead(std::span<ThingType> types) {
    DefineGhosts(types);
    DefineVampires(types);
    DefineInfested(types);
}

}  // namespace tl::thingtypes
