/*
 * Fills the slots of the dragons, golems, swarm creatures and banter monsters. Only the dragons
 * have a shared helper; the others go straight to Unit() and state all their traits themselves.
 * Several entries produce other things, on a kill or by spawning while they have no target, and do
 * so through pointers to slots in this table. DefineMonsters() runs the four groups, which never
 * read each other's contents.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// Sets the flight speed, cooldown, range and breath shape of every dragon, overriding the entry.
// Splash and line radius are both 2000, so making one dragon's breath narrower means taking these
// lines out and giving each entry its own value. Knockback, burning and trail are left to the
// entries.
ThingType Dragon(ThingType type) {
    type.speed = 50;
    type.coolDown = 2000;
    type.range = kTractSizeInNodes;
    type.splashRadius = 2000;
    type.lineAttackRadius = 2000;
    type.arrowOffY = 500;
    type.rangedWeaponType = RangedWeapon::Dragon;
    type.soundSet = DeathSound::Monster;
    return Unit(std::move(type));
}

void DefineDragons(std::span<ThingType> types) {
    // Start of the chain red, gold, diamond, black, with thresholds of 7'000'000, 15'000'000 and
    // 18'000'000. The dragon lairs spawn from the first two of these slots, so changes here also
    // change what comes out of them.
    types[kind::RedDragon] = Dragon({
        .technicalName = "dragon",
        .name = "Red Dragon",
        .description = "Constantly depressed because it's a wyrm but everyone calls it a dragon.",
        .hp = 900'000,
        .damage = 80'000,
        .knockBackDistance = 250,
        .burnDps = 10'000,
        .burnDuration = 15'000,
        .arrowParticles = ArrowTrail::Elemental,
        .xpToNextLevel = 7'000'000,
        .nextLevelThingType = &types[kind::GoldDragon],
        .aiValue = 1000,
        .prices = {4000, 6000, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 11,
    });
    types[kind::GoldDragon] = Dragon({
        .technicalName = "dragon_l2",
        .name = "Gold Dragon",
        .description = "Damages all hostiles in the line of fire",
        .hp = 1'300'000,
        .damage = 90'000,
        .knockBackDistance = 250,
        .burnDps = 15'000,
        .burnDuration = 15'000,
        .arrowParticles = ArrowTrail::Elemental,
        .xpToNextLevel = 15'000'000,
        .nextLevelThingType = &types[kind::DiamondDragon],
        .aiValue = 1300,
    });
    // Names no knockBackDistance and so keeps the type's default, while the other dragons set one.
    // Its next level, the black dragon, is on the expansion list, but the pointer is set in any
    // case.
    types[kind::DiamondDragon] = Dragon({
        .technicalName = "dragon_l3",
        .name = "Diamond Dragon",
        .description = "Damages all hostiles in the line of fire",
        .hp = 1'700'000,
        .beingKnockbackedFactor = 700,
        .damage = 150'000,
        .burnDps = 20'000,
        .burnDuration = 15'000,
        .arrowParticles = ArrowTrail::Elemental,
        .xpToNextLevel = 18'000'000,
        .nextLevelThingType = &types[kind::BlackDragon],
        .aiValue = 2000,
    });
    // Can be reached as the diamond dragon's next level and also carries a price and a requirement
    // of its own, so a change to it affects both uses.
    types[kind::BlackDragon] = Dragon({
        .technicalName = "dragon_l4",
        .name = "Black Dragon",
        .description = "Damages all hostiles in the line of fire",
        .hp = 4'000'000,
        .beingKnockbackedFactor = 500,
        .damage = 240'000,
        .knockBackDistance = 500,
        .burnDps = 35'000,
        .burnDuration = 15'000,
        .arrowParticles = ArrowTrail::Elemental,
        .aiValue = 5000,
        .prices = {25'000, 25'000, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
    });
    // Stands outside the chain: nothing here levels into it and it has no next level. It sets no
    // burn, and instead acts on its tract with a tractRegenFactor of 5000, the field the druid
    // sets to 1500.
    types[kind::WhiteDragon] = Dragon({
        .technicalName = "white_dragon",
        .name = "White Dragon",
        .hp = 2'500'000,
        .naturalRegen = 4000,
        .damage = 60'000,
        .knockBackDistance = 250,
        .arrowParticles = ArrowTrail::Light,
        .tractRegenFactor = 5000,
        .aiValue = 2200,
        .prices = {0, 4000, 4000},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 30,
    });
}

void DefineGolems(std::span<ThingType> types) {
    // uiOrder is fractional so that the golem can sit between neighbours 5 and 6 without
    // renumbering them.
    types[kind::Golem] = Unit({
        .technicalName = "golem",
        .name = "Golem",
        .hp = 1'000'000,
        .speed = 15,
        .damage = 15'000,
        .splashRadius = 1500,
        .xpToNextLevel = 600'000,
        .nextLevelThingType = &types[kind::IronGolem],
        .aiValue = 80,
        .prices = {350, 350, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 5.5F,
        .armorMaterial = Material::Wood,
        .soundSet = DeathSound::Monster,
    });
    // Repeats speed, materials and sound from the golem because a level is a separate entry that
    // takes nothing over. Splash grows from 1500 to 2000, and it adds armour and factors of 100
    // for knockback and freezing.
    types[kind::IronGolem] = Unit({
        .technicalName = "golem_l2",
        .name = "Iron Golem",
        .hp = 5'000'000,
        .armor = 25,
        .beingKnockbackedFactor = 100,
        .freezeAplicabilityFactor = 100,
        .speed = 15,
        .damage = 75'000,
        .splashRadius = 2000,
        .aiValue = 1600,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
        .armorMaterial = Material::Wood,
        .soundSet = DeathSound::Monster,
    });
    // Both factors of 0 cancel what they scale, knockback and fire damage. They must stay
    // explicit, since an omitted factor falls back to the type's default and not to zero.
    types[kind::AngryBoulder] = Unit({
        .technicalName = "angry_boulder",
        .name = "Angry boulder",
        .hp = 750'000,
        .armor = 6,
        .beingKnockbackedFactor = 0,
        .fireDamageFactor = 0,
        .speed = 40,
        .damage = 20'000,
        .aiValue = 80,
        .prices = {0, 750, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 70,
        .movingAnimationFrameDuration = 60,
        .soundSet = DeathSound::Human,
    });
}

void DefineSwarms(std::span<ThingType> types) {
    // Reaches half as far as the towers, casters and dragons that use a full tract size. The
    // poison is weak but long, 2000 over a duration of 120'000, compared with the poison tower's
    // 7000 over 20'000.
    types[kind::CrawlerMinion] = Unit({
        .technicalName = "crawler_minion",
        .name = "Crawler minion",
        .hp = 200'000,
        .speed = 20,
        .damage = 10'000,
        .range = kTractSizeInNodes / 2,
        .knockBackDistance = 250,
        .actualAttackFrame = 1,
        .poisonDps = 2000,
        .poisonDuration = 120'000,
        .arrowSprite = picture::RedMagic,
        .aiValue = 20,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 20,
        .soundSet = DeathSound::Human,
    });
    // Each kill yields crawler minions, three at a time as fragCreateThingAmount says. The
    // necromancers use the same mechanism without setting an amount, and so rely on the default.
    types[kind::CrawlerMother] = Unit({
        .technicalName = "crawler_mother",
        .name = "Crawler mother",
        .hp = 3'000'000,
        .beingKnockbackedFactor = 700,
        .speed = 50,
        .damage = 200'000,
        .actualAttackFrame = 1,
        .fragCreateThingType = &types[kind::CrawlerMinion],
        .fragCreateThingAmount = 3,
        .aiValue = 1800,
        .prices = {5000, 0, 2500},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 20,
        .soundSet = DeathSound::Monster,
    });
    // The unSpawnDelay gives it a limited life, which the crawler minion does not have. It sets no
    // damage of its own, only a freeze.
    types[kind::WaveMinion] = Unit({
        .technicalName = "wave_minion",
        .name = "Wave minion",
        .hp = 400'000,
        .freezeFactor = 500,
        .freezeDuration = 5000,
        .unSpawnDelay = 22'000,
        .aiValue = 20,
        .soundSet = DeathSound::Monster,
    });
    // Spawns like a lair although it is a unit, so it has to set noTargetWorkCooldown itself;
    // Lair() would have supplied 8000. The count of 10 is half the per-tract maximum of 20, and
    // the two are separate limits to tune together.
    types[kind::Waver] = Unit({
        .technicalName = "waver",
        .name = "Waver",
        .hp = 3'000'000,
        .damage = 30'000,
        .noTargetSpawnThingTypes = {&types[kind::WaveMinion]},
        .noTargetWorkCooldown = 9000,
        .noTargetSpawnCount = 10,
        .noTargetSpawnCountMaxPerTract = 20,
        .xpToNextLevel = 5'000'000,
        .aiValue = 1500,
        .weaponMaterial = Material::Metal,
        .soundSet = DeathSound::Monster,
    });
    // Spawns a building, the wax tower, and sets a per-tract maximum of 3 but no spawn count,
    // which stays at the default. Monster and tower are both on the expansion list, so removing
    // only one of them from it would split the pair.
    types[kind::WaxMonster] = Unit({
        .technicalName = "wax_monster",
        .name = "Wax Monster",
        .hp = 6'000'000,
        .naturalRegen = 10'000,
        .beingKnockbackedFactor = 500,
        .fireDamageFactor = 1500,
        .damage = 30'000,
        .noTargetSpawnThingTypes = {&types[kind::WaxTower]},
        .noTargetWorkCooldown = 10'000,
        .noTargetSpawnCountMaxPerTract = 3,
        .aiValue = 3500,
        .prices = {0, 0, 7000},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
        .weaponMaterial = Material::Metal,
        .soundSet = DeathSound::Monster,
    });
}

void DefineBanters(std::span<ThingType> types) {
    // The queen repeats armour, speed, splash and both factors unchanged; only hp, damage,
    // knockback and value grow. Retuning one of the shared traits therefore means editing both
    // entries.
    types[kind::BanterMonster] = Unit({
        .technicalName = "banter",
        .name = "Banter Monster",
        .hp = 1'600'000,
        .armor = 1,
        .beingKnockbackedFactor = 600,
        .fireDamageFactor = 100,
        .speed = 40,
        .damage = 75'000,
        .splashRadius = 1500,
        .knockBackDistance = 500,
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::BanterMonsterQueen],
        .aiValue = 1000,
        .prices = {0, 4000, 300},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 30,
        .soundSet = DeathSound::Human,
    });
    types[kind::BanterMonsterQueen] = Unit({
        .technicalName = "banter_l2",
        .name = "Banter Monster Queen",
        .hp = 2'500'000,
        .armor = 1,
        .beingKnockbackedFactor = 600,
        .fireDamageFactor = 100,
        .speed = 40,
        .damage = 110'000,
        .splashRadius = 1500,
        .knockBackDistance = 700,
        .level = 2,
        .aiValue = 1500,
        .soundSet = DeathSound::Human,
    });
}

}  // namespace

// Slots that entries here point to, such as the wax tower and the storehouse, are filled by other
// themes; only their addresses are needed at this moment, not their contents.
void DefineMonsters(std::span<ThingType> types) {
    DefineDragons(types);
    DefineGolems(types);
    DefineSwarms(types);
    DefineBanters(types);
}

}  // namespace tl::thingtypes
