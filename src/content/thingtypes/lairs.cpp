/*
 * Fills the slots of the lairs, the buildings that bring forth creatures. Lair() adds the shared
 * traits and passes the entry to Building(), while each entry names its spawn as pointers to slots
 * that other themes fill. Only addresses are taken, so it does not matter that the goblins, for
 * instance, are defined after the lairs. Upgrades work the same way, through nextLevelThingType.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// Gives every lair the same noTargetWorkCooldown of 8000, overriding any value in an entry;
// creatures that spawn others do not pass through here and set their own. canAttack is not
// switched on, so a lair takes blows without being marked as an attacker.
ThingType Lair(ThingType type) {
    type.canBeAttacked = true;
    type.noTargetWorkCooldown = 8000;
    type.shadowSprite = picture::None;
    type.soundSet = DeathSound::Explosion;
    return Building(std::move(type));
}

}  // namespace

void DefineLairs(std::span<ThingType> types) {
    // The three goblin lairs keep a spawn count of 4 and instead move the list up the goblin
    // ladder: goblins first, then strong goblins and smashers, then smashers, masters and huge
    // goblins. All three also set the connected tracts flag, which has to be repeated in each
    // entry.
    types[kind::GoblinHole] = Lair({
        .technicalName = "goblin_hole",
        .name = "Goblin Hole",
        .hp = 3'000'000,
        .noTargetSpawnThingTypes = {&types[kind::Goblin]},
        .noTargetSpawnCount = 4,
        .noTargetSpawnConsidersThingsInConnectedTracts = true,
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::GoblinPit],
        .aiValue = 140,
    });
    types[kind::GoblinPit] = Lair({
        .technicalName = "goblin_hole_l2",
        .name = "Goblin Pit",
        .hp = 5'000'000,
        .noTargetSpawnThingTypes = {&types[kind::StrongGoblin], &types[kind::GoblinSmasher]},
        .noTargetSpawnCount = 4,
        .noTargetSpawnConsidersThingsInConnectedTracts = true,
        .xpToNextLevel = 2'500'000,
        .nextLevelThingType = &types[kind::GoblinTunnel],
        .aiValue = 1000,
    });
    types[kind::GoblinTunnel] = Lair({
        .technicalName = "goblin_hole_l3",
        .name = "Goblin Tunnel",
        .hp = 7'000'000,
        .armor = 1,
        .noTargetSpawnThingTypes = {&types[kind::GoblinSmasher], &types[kind::MasterGoblin], &types[kind::HugeGoblin]},
        .noTargetSpawnCount = 4,
        .noTargetSpawnConsidersThingsInConnectedTracts = true,
        .aiValue = 3000,
    });
    // Unlike the goblin lairs, both sunken lairs set a per-tract maximum, 4 against a spawn count
    // of 2, and start out asleep. The upgrade repeats these values because no entry inherits from
    // its predecessor.
    types[kind::SunkenRuins] = Lair({
        .technicalName = "sunken_ruins",
        .name = "Sunken Ruins",
        .hp = 1'600'000,
        .armor = 3,
        .noTargetSpawnThingTypes = {&types[kind::Frogman], &types[kind::FrogWitch]},
        .noTargetSpawnCount = 2,
        .noTargetSpawnCountMaxPerTract = 4,
        .putSleepingInitially = true,
        .xpToNextLevel = 500'000,
        .nextLevelThingType = &types[kind::SunkenCastle],
        .aiValue = 350,
    });
    types[kind::SunkenCastle] = Lair({
        .technicalName = "sunken_ruins_l2",
        .name = "Sunken Castle",
        .hp = 3'500'000,
        .armor = 5,
        .noTargetSpawnThingTypes = {&types[kind::GiantFrogman], &types[kind::FrogWitch]},
        .noTargetSpawnCount = 2,
        .noTargetSpawnCountMaxPerTract = 4,
        .putSleepingInitially = true,
        .level = 2,
        .aiValue = 1000,
    });
    // Its upgrade swaps the red dragon for the gold one, which is also the red dragon's own next
    // level, and leaves the count at 3.
    types[kind::DragonLair] = Lair({
        .technicalName = "dragon_lair",
        .name = "Dragon Lair",
        .hp = 6'000'000,
        .armor = 5,
        .noTargetSpawnThingTypes = {&types[kind::RedDragon]},
        .noTargetSpawnCount = 3,
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::ForgottenDragonLair],
        .aiValue = 1800,
    });
    types[kind::ForgottenDragonLair] = Lair({
        .technicalName = "dragon_lair_l2",
        .name = "Forgotten Dragon Lair",
        .hp = 10'000'000,
        .armor = 5,
        .noTargetSpawnThingTypes = {&types[kind::GoldDragon]},
        .noTargetSpawnCount = 3,
        .aiValue = 4000,
    });
    // Shares the crawler minion's slot with the crawler mother, so tuning that minion changes what
    // both of them produce.
    types[kind::VoidCanal] = Lair({
        .technicalName = "void_canal",
        .name = "Void Canal",
        .hp = 3'000'000,
        .armor = 5,
        .noTargetSpawnThingTypes = {&types[kind::CrawlerMinion]},
        .noTargetSpawnCount = 4,
        .aiValue = 800,
    });
}

}  // namespace tl::thingtypes
