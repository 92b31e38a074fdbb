/*
 * Fills the catalogue slots of the walls and towers. Each entry starts as a ThingType written with
 * designated initializers, passes through Wall() or Tower() for the traits its family shares and
 * through Building() for those of any building, and is then assigned over its slot. Links between
 * kinds are addresses inside the same span, so the storage must have its full size beforehand and
 * must not move afterwards. DefineDefences() is the way in; everything else is local.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// Runs after the entry's own initializers, so whatever is assigned here wins: an entry that listed
// .canBeHealed = true would still come out false. A trait that has to differ between walls must
// move out of this function and into the entries.
ThingType Wall(ThingType type) {
    type.canBeAttacked = true;
    type.isWall = true;
    type.ownerIsTractOwner = true;
    type.canBeHealed = false;
    type.ownsButtonGroup = button_group::Wall;
    type.noSpriteHorisontalFlip = true;
    type.soundSet = DeathSound::Explosion;
    return Building(std::move(type));
}

// Building() grants neither attacking nor being attacked, so both are switched on here. Range is
// fixed at one tract size for every tower, and a .range in an entry would be overwritten;
// cooldown, splash and projectile stay with the entries because they differ.
ThingType Tower(ThingType type) {
    type.canAttack = true;
    type.canBeAttacked = true;
    type.range = kTractSizeInNodes;
    type.soundSet = DeathSound::Explosion;
    return Building(std::move(type));
}

void DefineWalls(std::span<ThingType> types) {
    // The address of the stone wall is taken before that slot is filled. This works because the
    // later assignment replaces the contents of the slot and not its place, so the pointer then
    // sees the finished stone wall.
    types[kind::WoodWall] = Wall({
        .technicalName = "wall",
        .name = "Wood Wall",
        .description = "Protects against melee attackers",
        .hp = 1'200'000,
        .armor = 2,
        .pathFindingPenalty = 10,
        .xpToNextLevel = 2'000'000,
        .nextLevelThingType = &types[kind::StoneWall],
        .xpForFight = 0,
        .aiValue = 150,
        .prices = {800, 0, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 0.5F,
    });
    types[kind::StoneWall] = Wall({
        .technicalName = "wall_l2",
        .name = "Stone Wall",
        .hp = 2'500'000,
        .armor = 6,
        .pathFindingPenalty = 15,
        .level = 2,
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::FineWall],
        .xpForFight = 1000,
        .aiValue = 350,
        .prices = {1500, 0, 0},
        .uiOrder = 0.5F,
    });
    // Ends the ladder by setting neither xpToNextLevel nor nextLevelThingType. Across the three
    // tiers hp goes 1'200'000, 2'500'000, 4'000'000 and pathFindingPenalty 10, 15, 30, so a
    // tougher wall also costs more in path finding.
    types[kind::FineWall] = Wall({
        .technicalName = "wall_l3",
        .name = "Fine Wall",
        .hp = 4'000'000,
        .armor = 8,
        .pathFindingPenalty = 30,
        .level = 3,
        .xpForFight = 1000,
        .aiValue = 1000,
        .prices = {5000, 0, 0},
        .uiOrder = 0.5F,
    });
}

// The wax tower differs from the other four: it does not set isBuildable, it has an unSpawnDelay,
// and the wax monster names its slot as the thing it spawns, so changes to it also change that
// monster.
void DefineTowers(std::span<ThingType> types) {
    types[kind::Tower] = Tower({
        .technicalName = "tower",
        .name = "Tower",
        .hp = 250'000,
        .armor = 3,
        .damage = 20'000,
        .knockBackDistance = 250,
        .arrowSprite = picture::Arrow,
        .aiValue = 40,
        .prices = {250, 100, 0},
        .isBuildable = true,
        .maxCountToSpawnInTract = 50,
        .uiOrder = 1,
        .inButtonGroups = {button_group::Storehouse},
        .shadowSprite = picture::None,
    });
    types[kind::PoisonTower] = Tower({
        .technicalName = "poison_tower",
        .name = "Poison tower",
        .hp = 600'000,
        .armor = 5,
        .damage = 6000,
        .coolDown = 1600,
        .splashRadius = 1000,
        .lineAttackRadius = 500,
        .knockBackDistance = 250,
        .poisonDps = 7000,
        .poisonDuration = 20'000,
        .arrowParticles = ArrowTrail::Elemental,
        .aiValue = 250,
        .prices = {200, 600, 0},
        .isBuildable = true,
        .maxCountToSpawnInTract = 50,
        .uiOrder = 2,
        .inButtonGroups = {button_group::Storehouse},
        .rangedWeaponType = RangedWeapon::Frog,
    });
    // Shows its shot with a sprite and sets no lineAttackRadius, whereas the poison and frost
    // towers set a line radius of 500 and a particle trail without naming a sprite.
    types[kind::FireTower] = Tower({
        .technicalName = "fire_tower",
        .name = "Fire tower",
        .hp = 600'000,
        .armor = 5,
        .damage = 18'000,
        .coolDown = 1800,
        .splashRadius = 750,
        .knockBackDistance = 250,
        .burnDps = 15'000,
        .burnDuration = 20'000,
        .arrowOffY = 300,
        .arrowSprite = picture::WizardMagic,
        .arrowHasShadow = true,
        .gravityFactor = 500,
        .aiValue = 800,
        .prices = {0, 800, 200},
        .isBuildable = true,
        .maxCountToSpawnInTract = 50,
        .uiOrder = 3,
        .inButtonGroups = {button_group::Storehouse},
        .rangedWeaponType = RangedWeapon::Magic,
    });
    // Has the same uiOrder as the poison tower in the same button group, so uiOrder cannot serve
    // as a unique key.
    types[kind::FrostTower] = Tower({
        .technicalName = "frost_tower",
        .name = "Frost tower",
        .hp = 600'000,
        .armor = 5,
        .damage = 6000,
        .coolDown = 2000,
        .splashRadius = 1000,
        .lineAttackRadius = 500,
        .freezeFactor = 600,
        .freezeDuration = 4000,
        .arrowSpeed = 100,
        .arrowParticles = ArrowTrail::Elemental,
        .aiValue = 220,
        .prices = {500, 0, 100},
        .isBuildable = true,
        .maxCountToSpawnInTract = 50,
        .uiOrder = 2,
        .inButtonGroups = {button_group::Storehouse},
    });
    // On no page of the command card: only a leader's recruit list offers it.
    types[kind::WaxTower] = Tower({
        .technicalName = "wax_tower",
        .name = "Wax Tower",
        .hp = 800'000,
        .armor = 1,
        .damage = 30'000,
        .coolDown = 2200,
        .splashRadius = 500,
        .lineAttackRadius = 500,
        .knockBackDistance = 250,
        .arrowParticles = ArrowTrail::Wax,
        .unSpawnDelay = 240'000,
        .aiValue = 600,
        .prices = {0, 1000, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 10,
        .inButtonGroups = {},
        .shadowSprite = picture::None,
        .rangedWeaponType = RangedWeapon::Frog,
    });
}

}  // namespace

void DefineDefences(std::span<ThingType> types) {
    DefineWalls(types);
    DefineTowers(types);
}

}  // namespace tl::thingtypes
