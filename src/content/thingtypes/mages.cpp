/*
 * Fills the slots of the spell casters: wizards, necromancers, healers and the pumpkin folk. The
 * first three families each have a helper that sets their common traits and ends in Unit(); the
 * pumpkin folk call Unit() directly and spell out every trait. Since the helpers run after the
 * entry is built, their values override the entry's. Raised creatures, upgrades and requirements
 * are pointers to other slots of the same table, valid as long as its storage stays put.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// Fixes the shot of all three wizards, from cooldown to sprite and sound, so an entry can only
// vary what is not assigned here, such as damage, splash and burn. Writing .coolDown = 1000 in an
// entry, for example, would still give 1500.
ThingType Wizard(ThingType type) {
    type.coolDown = 1500;
    type.range = kTractSizeInNodes;
    type.knockBackDistance = 250;
    type.arrowSprite = picture::WizardMagic;
    type.gravityFactor = 500;
    type.rangedWeaponType = RangedWeapon::Wizard;
    type.soundSet = DeathSound::Human;
    return Unit(std::move(type));
}

// Leaves coolDown to the entries, unlike Wizard(), because the apprentice uses 2500 and the two
// higher levels 1500. The freeze is split: its duration of 5000 is set here for all, while its
// factor comes from each entry.
ThingType Necromancer(ThingType type) {
    type.range = kTractSizeInNodes;
    type.knockBackDistance = 250;
    type.freezeDuration = 5000;
    type.arrowSprite = picture::NecromancerMagic;
    type.rangedWeaponType = RangedWeapon::Necromancer;
    type.soundSet = DeathSound::Human;
    return Unit(std::move(type));
}

// Sets neither knockback, sprite nor weapon type, so every cleric entry has to supply them. That
// lets healers and the two tract-wide casters share this helper despite their different shots.
ThingType Cleric(ThingType type) {
    type.coolDown = 1500;
    type.range = kTractSizeInNodes;
    type.arrowFadeoutDuration = 1;
    type.soundSet = DeathSound::Human;
    return Unit(std::move(type));
}

void DefineWizards(std::span<ThingType> types) {
    types[kind::Wizard] = Wizard({
        .technicalName = "wizard",
        .name = "Wizard",
        .description = "Has splash damage",
        .hp = 400'000,
        .damage = 40'000,
        .splashRadius = 2000,
        .xpToNextLevel = 2'200'000,
        .nextLevelThingType = &types[kind::ElderWizard],
        .aiValue = 320,
        .prices = {0, 0, 3000},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 9,
    });
    // Adds burning, which the first level does not set. burnDps and burnDuration are given as a
    // pair here and in the grand wizard, where only the duration rises, from 8000 to 10'000.
    types[kind::ElderWizard] = Wizard({
        .technicalName = "wizard_l2",
        .name = "Elder Wizard",
        .description = "Deals splash damage.",
        .hp = 700'000,
        .damage = 100'000,
        .splashRadius = 2500,
        .burnDps = 10'000,
        .burnDuration = 8000,
        .level = 2,
        .xpToNextLevel = 8'000'000,
        .nextLevelThingType = &types[kind::GrandWizard],
        .aiValue = 800,
    });
    types[kind::GrandWizard] = Wizard({
        .technicalName = "wizard_l3",
        .name = "Grand Wizard",
        .description = "Has mastered the art of fireball (ranged splash damage).",
        .hp = 1'600'000,
        .damage = 220'000,
        .splashRadius = 2500,
        .burnDps = 10'000,
        .burnDuration = 10'000,
        .level = 3,
        .aiValue = 1500,
    });
}

void DefineNecromancers(std::span<ThingType> types) {
    // fragCreateThingType points to the zombie, which is what a kill leaves behind. All three
    // levels name the same slot, so a change to the zombie reaches every one of them.
    types[kind::NecromancerApprentice] = Necromancer({
        .technicalName = "necromancer",
        .name = "Apprentice",
        .description = "A student of dark arts. Can raise zombies from creatures he kills.",
        .hp = 700'000,
        .damage = 30'000,
        .coolDown = 2500,
        .splashRadius = 1000,
        .freezeFactor = 700,
        .fragCreateThingType = &types[kind::Zombie],
        .xpToNextLevel = 800'000,
        .nextLevelThingType = &types[kind::Necromancer],
        .aiValue = 700,
        .prices = {3500, 3500, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
    });
    types[kind::Necromancer] = Necromancer({
        .technicalName = "necromancer_l2",
        .name = "Necromancer",
        .description = "Anyone it kill's will become zombie",
        .hp = 900'000,
        .damage = 40'000,
        .coolDown = 1500,
        .splashRadius = 2000,
        .freezeFactor = 400,
        .fragCreateThingType = &types[kind::Zombie],
        .level = 2,
        .xpToNextLevel = 2'200'000,
        .nextLevelThingType = &types[kind::MasterNecromancer],
        .aiValue = 600,
    });
    // Last level, with no nextLevelThingType. Over the three levels the freezeFactor falls from
    // 700 to 400 to 300 while damage climbs from 30'000 to 40'000 to 70'000; splash stops growing
    // at 2000 on the second.
    types[kind::MasterNecromancer] = Necromancer({
        .technicalName = "necromancer_l3",
        .name = "Master Necromancer",
        .description = "Anyone it kill's will become zombie",
        .hp = 1'000'000,
        .damage = 70'000,
        .coolDown = 1500,
        .splashRadius = 2000,
        .freezeFactor = 300,
        .fragCreateThingType = &types[kind::Zombie],
        .level = 3,
        .xpToNextLevel = 1'200'000,
        .aiValue = 1000,
    });
}

void DefineHealers(std::span<ThingType> types) {
    // Knockback is set to 0 explicitly, here and in the master healer, while the other two clerics
    // use 250. Healing is its own field beside damage: 30'000 against 4000 here, 50'000 against
    // 6000 one level up.
    types[kind::Healer] = Cleric({
        .technicalName = "healer",
        .name = "Healer",
        .description = "Heals much faster when no hostiles are nearby.",
        .hp = 400'000,
        .damage = 4000,
        .knockBackDistance = 0,
        .arrowSprite = picture::HealerMagic,
        .healAmount = 30'000,
        .xpToNextLevel = 280'000,
        .nextLevelThingType = &types[kind::MasterHealer],
        .aiValue = 30,
        .prices = {0, 100, 500},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 7,
        .rangedWeaponType = RangedWeapon::Healer,
    });
    // Owns a button group of its own, which the plain healer does not, so reaching this level also
    // changes the group attached to the unit.
    types[kind::MasterHealer] = Cleric({
        .technicalName = "healer_l2",
        .name = "Master Healer",
        .hp = 700'000,
        .damage = 6000,
        .knockBackDistance = 0,
        .arrowSprite = picture::HealerMagic,
        .healAmount = 50'000,
        .level = 2,
        .aiValue = 160,
        .ownsButtonGroup = button_group::MasterHealer,
        .rangedWeaponType = RangedWeapon::Healer,
    });
    // Acts on the whole tract through tractRegenFactor, not through healAmount, which it leaves
    // unset. It has no next level and takes its place in the LifeControl button group beside the
    // frenzy mage.
    types[kind::Druid] = Cleric({
        .technicalName = "tract_healer",
        .name = "Druid",
        .description = "Boosts everyone's hitpoint regeneration speed in the tract.",
        .hp = 800'000,
        .damage = 30'000,
        .knockBackDistance = 250,
        .arrowSprite = picture::YellowMagic,
        .tractRegenFactor = 1500,
        .xpForFrag = 200'000,
        .aiValue = 300,
        .prices = {0, 0, 3500},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 13,
        .inButtonGroups = {button_group::LifeControl},
        .rangedWeaponType = RangedWeapon::Druid,
    });
    // Counterpart of the druid: the tract-wide effect is on cooldown instead of regeneration, with
    // the same damage, xpForFrag and aiValue.
    types[kind::FrenzyMage] = Cleric({
        .technicalName = "frenzy_mage",
        .name = "Frenzy mage",
        .hp = 900'000,
        .damage = 30'000,
        .knockBackDistance = 250,
        .arrowSprite = picture::RedMagic,
        .tractCoolDownFactor = 900,
        .xpForFrag = 200'000,
        .aiValue = 300,
        .prices = {0, 0, 4000},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 12,
        .inButtonGroups = {button_group::LifeControl},
        .rangedWeaponType = RangedWeapon::FrenzyMage,
    });
}

void DefinePumpkinFolk(std::span<ThingType> types) {
    // A poisonDamageFactor of 0 has to be written out, as leaving the line away would give the
    // type's default factor instead. Both pumpkin casters name this slot as their
    // necromancyResult.
    types[kind::PumpkinMan] = Unit({
        .technicalName = "pumpkin_man",
        .name = "Pumpkin-Man",
        .hp = 350'000,
        .poisonDamageFactor = 0,
        .damage = 10'000,
        .knockBackDistance = 300,
        .aiValue = 40,
        .soundSet = DeathSound::Monster,
    });
    // Its necromancy takes a farm as target and yields a pumpkin man, independent of kills. It can
    // level into the elder pumpkin wizard, a kind on the expansion list; the link is set here
    // without regard to that mark. The elder closes a circle: its kill creates a farm through
    // fragCreateThingType, and a farm is again a valid target for a pumpkin man. Its cooldown for
    // such work is 20'000 instead of 30'000.
    types[kind::PumpkinNecromancer] = Unit({
        .technicalName = "pumpkin_necromancer",
        .name = "Pumpkin necromancer",
        .description = "Commands over the pumpkin people",
        .hp = 150'000,
        .damage = 12'000,
        .range = kTractSizeInNodes,
        .arrowSprite = picture::YellowMagic,
        .nonFightActivityCoolDown = 30'000,
        .isNecromancer = true,
        .necromancyTargets = {&types[kind::Farm]},
        .necromancyResult = &types[kind::PumpkinMan],
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::ElderPumpkinWizard],
        .aiValue = 50,
        .prices = {300, 300, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 9,
        .rangedWeaponType = RangedWeapon::Druid,
        .soundSet = DeathSound::Human,
    });
    // It keeps the pumpkin necromancer's craft, and its own kills grow the pumpkins for it.
    types[kind::ElderPumpkinWizard] = Unit({
        .technicalName = "elder_pumpkin_wizard",
        .name = "Elder Pumpkin Wizard",
        .hp = 2'800'000,
        .damage = 30'000,
        .range = kTractSizeInNodes,
        .splashRadius = 1000,
        .fragCreateThingType = &types[kind::Farm],
        .arrowSprite = picture::YellowMagic,
        .nonFightActivityCoolDown = 20'000,
        .isNecromancer = true,
        .necromancyTargets = {&types[kind::Farm]},
        .necromancyResult = &types[kind::PumpkinMan],
        .level = 2,
        .aiValue = 2000,
        .prices = {0, 0, 5000},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 31,
        .rangedWeaponType = RangedWeapon::Wizard,
        .soundSet = DeathSound::Human,
    });
}

}  // namespace

// The four groups write separate slots and only take addresses of one another's, so they could run
// in any order.
void DefineMages(std::span<ThingType> types) {
    DefineWizards(types);
    DefineNecromancers(types);
    DefineHealers(types);
    DefinePumpkinFolk(types);
}

}  // namespace tl::thingtypes
