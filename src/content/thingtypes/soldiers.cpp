/*
 * Fills the table slots of the melee units: guards, hammermen, knights and the costly special
 * warriors. Most entries pass through Soldier, which stamps metal materials and human death sounds
 * before calling Unit; the giants and the assassin go straight to Unit and choose those fields
 * themselves. Upgrade paths are formed by nextLevelThingType pointers between slots of the same
 * span. Each level is written out in full, so a trait that should survive an upgrade has to be
 * repeated in the next entry.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// The three assignments replace whatever the entry says about materials and death sounds. A unit
// that needs another sound or no metal armor must call Unit instead, as the giants below do.
ThingType Soldier(ThingType type) {
    type.armorMaterial = Material::Metal;
    type.weaponMaterial = Material::Metal;
    type.soundSet = DeathSound::Human;
    return Unit(std::move(type));
}

void DefineGuards(std::span<ThingType> types) {
    // The price sits entirely in the second slot, which matches the food named in the description.
    // No xpToNextLevel is given, so the step to BigGuard uses the ThingType default.
    types[kind::Guard] = Soldier({
        .technicalName = "guard",
        .name = "Guard",
        .description = "Qucikly assembled troops, paid in food.",
        .hp = 280'000,
        .nextLevelThingType = &types[kind::BigGuard],
        .aiValue = 20,
        .prices = {0, 150, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 3,
    });
    // Levels two to four lower fireDamageFactor step by step, from 400 to 300 to 200, while damage
    // climbs from 15'000 to 50'000 to 120'000. The first level sets neither field and relies on
    // the defaults.
    types[kind::BigGuard] = Soldier({
        .technicalName = "guard_l2",
        .name = "Big Guard",
        .hp = 500'000,
        .fireDamageFactor = 400,
        .damage = 15'000,
        .level = 2,
        .xpToNextLevel = 180'000,
        .nextLevelThingType = &types[kind::HugeGuard],
        .aiValue = 50,
    });
    types[kind::HugeGuard] = Soldier({
        .technicalName = "guard_l3",
        .name = "Huge Guard",
        .hp = 1'200'000,
        .fireDamageFactor = 300,
        .damage = 50'000,
        .level = 3,
        .xpToNextLevel = 300'000,
        .nextLevelThingType = &types[kind::RoyalGuard],
        .aiValue = 150,
    });
    // Top of the guard chain, with no further type named. It is also the only guard level that
    // sets beingKnockbackedFactor.
    types[kind::RoyalGuard] = Soldier({
        .technicalName = "guard_l4",
        .name = "Royal Guard",
        .hp = 2'000'000,
        .beingKnockbackedFactor = 600,
        .fireDamageFactor = 200,
        .damage = 120'000,
        .level = 4,
        .xpToNextLevel = 1'300'000,
        .aiValue = 350,
    });
}

void DefineHammermen(std::span<ThingType> types) {
    // The damageFactorToArmored of 2000 is what marks this family, and it is repeated in all three
    // levels because an upgrade switches to a separate entry. The cooldown of 800 is not repeated,
    // so the higher levels use the default one.
    types[kind::Hammerman] = Soldier({
        .technicalName = "hammerman",
        .name = "Hammerman",
        .hp = 200'000,
        .damage = 8000,
        .coolDown = 800,
        .damageFactorToArmored = 2000,
        .xpToNextLevel = 120'000,
        .nextLevelThingType = &types[kind::HammerMaster],
        .aiValue = 20,
        .prices = {80, 100, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 5.5F,
    });
    types[kind::HammerMaster] = Soldier({
        .technicalName = "hammerman_l2",
        .name = "Hammer Master",
        .hp = 450'000,
        .damage = 20'000,
        .damageFactorToArmored = 2000,
        .level = 2,
        .xpToNextLevel = 250'000,
        .nextLevelThingType = &types[kind::HammerLord],
        .aiValue = 70,
    });
    // Stun appears only at this last level: both the stun value and its chance are set here and in
    // neither of the lower entries.
    types[kind::HammerLord] = Soldier({
        .technicalName = "hammerman_l3",
        .name = "Hammer Lord",
        .hp = 1'440'000,
        .damage = 80'000,
        .damageFactorToArmored = 2000,
        .stun = 2000,
        .stunChance = 300,
        .level = 3,
        .aiValue = 250,
    });
}

void DefineKnights(std::span<ThingType> types) {
    // Speed 50 and beingKnockbackedFactor 200 stay the same through the whole chain and must be
    // kept in step across the three entries. Armor is what grows, from 6 to 8 to 9.
    types[kind::Knight] = Soldier({
        .technicalName = "knight",
        .name = "Knight",
        .description = "Elite heavy cavalry",
        .hp = 480'000,
        .armor = 6,
        .beingKnockbackedFactor = 200,
        .speed = 50,
        .damage = 15'000,
        .xpToNextLevel = 180'000,
        .nextLevelThingType = &types[kind::GrandKnight],
        .aiValue = 65,
        .prices = {0, 200, 40},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 6,
    });
    types[kind::GrandKnight] = Soldier({
        .technicalName = "knight_l2",
        .name = "Grand Knight",
        .hp = 1'000'000,
        .armor = 8,
        .beingKnockbackedFactor = 200,
        .speed = 50,
        .damage = 30'000,
        .level = 2,
        .xpToNextLevel = 600'000,
        .nextLevelThingType = &types[kind::Champion],
        .aiValue = 150,
    });
    // Adds freezeAplicabilityFactor, which the two lower levels leave at the default, on top of
    // the values shared by the chain.
    types[kind::Champion] = Soldier({
        .technicalName = "knight_l3",
        .name = "Champion",
        .hp = 1'600'000,
        .armor = 9,
        .beingKnockbackedFactor = 200,
        .freezeAplicabilityFactor = 300,
        .speed = 50,
        .damage = 80'000,
        .level = 3,
        .xpToNextLevel = 1'000'000,
        .aiValue = 350,
    });
}

void DefineWarriors(std::span<ThingType> types) {
    // Has a price and an unlock requirement but leaves isBuildable at its default, unlike the
    // regular troops above. The same holds for the other priced warriors in this function.
    types[kind::LegendarySwordsman] = Soldier({
        .technicalName = "legendary_swordsman",
        .name = "Legendary Swordsman",
        .hp = 3'000'000,
        .beingKnockbackedFactor = 200,
        .fireDamageFactor = 200,
        .freezeAplicabilityFactor = 500,
        .damage = 70'000,
        .coolDown = 300,
        .knockBackDistance = 500,
        .xpToNextLevel = 2'000'000,
        .nextLevelThingType = &types[kind::LegendarySwordmaster],
        .aiValue = 2000,
        .prices = {0, 3000, 3000},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
    });
    // Keeps the cooldown of 300 and raises only damage and hp: damage per cooldown unit goes from
    // 70'000 / 300, about 233, to 120'000 / 300 = 400.
    types[kind::LegendarySwordmaster] = Soldier({
        .technicalName = "legendary_swordsman_l2",
        .name = "Legendary Swordmaster",
        .hp = 4'000'000,
        .beingKnockbackedFactor = 200,
        .fireDamageFactor = 200,
        .freezeAplicabilityFactor = 500,
        .damage = 120'000,
        .coolDown = 300,
        .knockBackDistance = 500,
        .aiValue = 3000,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
    });
    // Goes through Soldier like the human troops, so it too gets metal materials and human death
    // sounds. It is the only entry here that starts with an extra life.
    types[kind::Unicorn] = Soldier({
        .technicalName = "unicorn",
        .name = "Unicorn",
        .hp = 1'400'000,
        .armor = 5,
        .extraLives = 1,
        .beingKnockbackedFactor = 100,
        .freezeAplicabilityFactor = 100,
        .speed = 50,
        .damage = 110'000,
        .knockBackDistance = 1000,
        .stun = 2000,
        .stunChance = 500,
        .aiValue = 1500,
        .prices = {0, 0, 3000},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 30,
    });
    // Built with Unit, so the weapon material and death sound are stated here and the armor
    // material is left to the defaults or to Unit. Hp over naturalRegen is 1'400'000 / 10'000 =
    // 140.
    types[kind::GiantWildWarrior] = Unit({
        .technicalName = "giant_wild_warrior",
        .name = "Giant Wild Warrior",
        .hp = 1'400'000,
        .naturalRegen = 10'000,
        .beingKnockbackedFactor = 600,
        .freezeAplicabilityFactor = 600,
        .speed = 40,
        .damage = 40'000,
        .splashRadius = 1500,
        .knockBackDistance = 700,
        .xpToNextLevel = 800'000,
        .nextLevelThingType = &types[kind::EnormousWildWarrior],
        .aiValue = 1000,
        .prices = {1000, 1000, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
        .weaponMaterial = Material::Metal,
        .soundSet = DeathSound::Human,
    });
    // Hp and regeneration both double, so the ratio stays at 2'800'000 / 20'000 = 140 and a full
    // recovery takes as long as at the first level. The death sound changes from Human to Goblin.
    types[kind::EnormousWildWarrior] = Unit({
        .technicalName = "giant_wild_warrior_l2",
        .name = "Enormous Wild Warrior",
        .hp = 2'800'000,
        .naturalRegen = 20'000,
        .beingKnockbackedFactor = 400,
        .freezeAplicabilityFactor = 400,
        .speed = 50,
        .damage = 80'000,
        .coolDown = 500,
        .splashRadius = 1500,
        .knockBackDistance = 1000,
        .level = 2,
        .aiValue = 2200,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
        .weaponMaterial = Material::Metal,
        .soundSet = DeathSound::Goblin,
    });
    // Regeneration is small next to its hp: 4'500'000 / 2000 = 2250, against 140 for the wild
    // warriors. It makes up for that with armor, a splash radius of 2000 and a stun.
    types[kind::GiantMaulWarrior] = Unit({
        .technicalName = "giant_maul_warrior",
        .name = "Giant maul warrior",
        .hp = 4'500'000,
        .armor = 3,
        .naturalRegen = 2000,
        .beingKnockbackedFactor = 100,
        .speed = 40,
        .damage = 70'000,
        .coolDown = 1200,
        .splashRadius = 2000,
        .knockBackDistance = 1500,
        .damageFactorToArmored = 1500,
        .stun = 4000,
        .stunChance = 300,
        .aiValue = 1600,
        .prices = {0, 4000, 1000},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
        .weaponMaterial = Material::Metal,
        .soundSet = DeathSound::Goblin,
    });
    // The only entry here with poison, set through both a strength and a duration. It names no
    // weapon material or death sound, so those come from the defaults or from Unit.
    types[kind::AssassinWarrior] = Unit({
        .technicalName = "mounted_assasin_warrior",
        .name = "Assassin Warrior",
        .hp = 1'100'000,
        .naturalRegen = 2000,
        .beingKnockbackedFactor = 200,
        .speed = 50,
        .damage = 130'000,
        .knockBackDistance = 500,
        .poisonDps = 30'000,
        .poisonDuration = 20'000,
        .aiValue = 800,
        .prices = {1000, 1500, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 8.5F,
    });
}

}  // namespace

// The calls may be reordered, because each group fills its own slots and the links between levels
// stay within one group. A new unit needs its own kind index inside the span before it is added to
// a group.
void DefineSoldiers(std::span<ThingType> types) {
    DefineGuards(types);
    DefineHammermen(types);
    DefineKnights(types);
    DefineWarriors(types);
}

}  // namespace tl::thingtypes
