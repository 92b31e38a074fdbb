/*
 * Fills the table slots of everything that can be harvested: trees, bushes, farms, fish and mines.
 * An entry either passes through a small helper that stamps the fields its group shares, or is
 * assigned directly when no helper fits. Each entry points into the resources span for what it
 * yields and into the types span for what it drops or grows into, so both arrays must outlive the
 * entries and must not be reallocated. The designated initializers have to follow the declaration
 * order of ThingType's members, otherwise the entry does not compile.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// The regrowth delay and the wide shadow are set here after the entry is built, so a reSpawnDelay
// or shadowSprite in a tree's own braces has no effect.
ThingType Tree(ThingType type) {
    type.isHarvestable = true;
    type.reSpawnDelay = RegrowthDelay(240'000);
    type.shadowSprite = picture::ShadowWide;
    return type;
}

// Sets neither regrowth nor level fields, so growth is spelled out in each farm entry.
ThingType Farm(ThingType type) {
    type.isHarvestable = true;
    type.ownerIsTractOwner = true;
    type.harvestSoundList = HarvestSound::Farm;
    return type;
}

// Water is the native ground and land is avoided, and wandering is limited to the tract. Speed,
// yield and regrowth differ between fish and stay with the entries.
ThingType Fish(ThingType type) {
    type.isMobile = true;
    type.isHarvestable = true;
    type.speedUpFactor = 200;
    type.groundWalkingType = Walking::Avoids;
    type.waterWalkingType = Walking::Native;
    type.isWanderingInsideTract = true;
    type.harvestSoundList = HarvestSound::Bush;
    return type;
}

// Unlike Tree, this sets no reSpawnDelay, so every mine must give its own or fall back to the
// default.
ThingType Mine(ThingType type) {
    type.isHarvestable = true;
    type.harvestSoundList = HarvestSound::Mine;
    return type;
}

void DefineTrees(std::span<ThingType> types, std::span<const ResourceType> resources) {
    // The tree drops a second harvestable thing: 200 wood here and 50 in the rubble make 250 wood
    // in total. The rubble's slot is filled further down, which is fine because only its address
    // is taken here.
    types[kind::Tree] = Tree({
        .technicalName = "tree",
        .name = "Tree",
        .resourceType = &resources[resource::Wood],
        .resourceAmountTotal = 200,
        .dropsThingType = &types[kind::WoodRubble],
        .richnessValue = 10,
    });
    // The yield per harvest is scaled by kHarvestingMultiplier but the total is not. Raising the
    // constant therefore empties the same 300 wood in fewer harvests instead of giving more wood.
    types[kind::AutumnTree] = Tree({
        .technicalName = "tree_autumn",
        .name = "Tree",
        .resourceType = &resources[resource::Wood],
        .resourceAmountTotal = 300,
        .resourceAmountPerHarvest = 7 * kHarvestingMultiplier,
        .dropsThingType = &types[kind::WoodRubble],
        .richnessValue = 10,
    });
    types[kind::SleepingTree] = Tree({
        .technicalName = "tree_dried",
        .name = "Sleeping Tree",
        .resourceType = &resources[resource::Wood],
        .resourceAmountTotal = 200,
        .dropsThingType = &types[kind::WoodRubble],
        .richnessValue = 10,
    });
    // Drops four PoisonZombie things where the other trees drop WoodRubble, so this tree leaves no
    // extra wood behind.
    types[kind::StrangeTree] = Tree({
        .technicalName = "tree_strange",
        .name = "Deadly Strange Tree",
        .resourceType = &resources[resource::Wood],
        .resourceAmountTotal = 500,
        .resourceAmountPerHarvest = 15 * kHarvestingMultiplier,
        .dropsThingType = &types[kind::PoisonZombie],
        .dropsThingAmount = 4,
        .richnessValue = 20,
    });
    // Assigned without Tree on purpose of its fields: passing it through the helper would give
    // rubble the trees' regrowth delay and wide shadow. For the same reason isHarvestable has to
    // be set here by hand.
    types[kind::WoodRubble] = {
        .technicalName = "wood_rubble",
        .name = "Wood rubble",
        .isHarvestable = true,
        .resourceType = &resources[resource::Wood],
        .resourceAmountTotal = 50,
        .resourceAmountPerHarvest = kHarvestingMultiplier,
        .richnessValue = 2,
        .nonMobileAnimation = animation::Static,
    };
}

// Bushes have no helper, so each entry repeats isHarvestable, the regrowth delay and the harvest
// sound. A new bush that omits one of them silently gets the ThingType default.
void DefineBushes(std::span<ThingType> types, std::span<const ResourceType> resources) {
    types[kind::BerryBush] = {
        .technicalName = "berry_bush",
        .name = "Berry Bush",
        .isHarvestable = true,
        .resourceType = &resources[resource::Food],
        .resourceAmountPerHarvest = 10 * kHarvestingMultiplier,
        .reSpawnDelay = RegrowthDelay(180'000),
        .richnessValue = 10,
        .harvestSoundList = HarvestSound::Bush,
    };
    types[kind::BlueberryBush] = {
        .technicalName = "blue_berrie_bush",
        .name = "Blueberry Bush",
        .isHarvestable = true,
        .resourceType = &resources[resource::Food],
        .resourceAmountTotal = 300,
        .resourceAmountPerHarvest = 15 * kHarvestingMultiplier,
        .reSpawnDelay = RegrowthDelay(120'000),
        .richnessValue = 10,
        .harvestSoundList = HarvestSound::Bush,
    };
}

void DefineFarms(std::span<ThingType> types, std::span<const ResourceType> resources) {
    // First stage of a chain from Farm to BigFarm to EnormousFarm. With periodic xp alone, 160'000
    // / 1000 means 160 gains before it turns into BigFarm. Only this stage has a price and is
    // buildable; the later ones are reached by growing.
    types[kind::Farm] = Farm({
        .technicalName = "farm",
        .name = "Pumpkin",
        .description = "It grows bigger in time",
        .hp = 50'000,
        .resourceType = &resources[resource::Food],
        .resourceAmountTotal = 220,
        .resourceAmountPerHarvest = 3 * kHarvestingMultiplier,
        .xpToNextLevel = 160'000,
        .nextLevelThingType = &types[kind::BigFarm],
        .periodicXpGain = 1000,
        .richnessValue = 10,
        .prices = {200, 0, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 2,
        .pivot = {0.5F, 0.1F},
        .makesLevelUpSound = false,
    });
    types[kind::BigFarm] = Farm({
        .technicalName = "farm_l2",
        .name = "Big Pumpkin",
        .description = "It grows bigger in time",
        .hp = 150'000,
        .resourceType = &resources[resource::Food],
        .resourceAmountTotal = 300,
        .resourceAmountPerHarvest = 4 * kHarvestingMultiplier,
        .level = 2,
        .xpToNextLevel = 180'000,
        .nextLevelThingType = &types[kind::EnormousFarm],
        .periodicXpGain = 1000,
        .richnessValue = 200,
        .shadowSprite = picture::ShadowWide,
        .makesLevelUpSound = false,
    });
    // Last stage: it names no next type and no periodic gain, so growth stops here. The
    // makesLevelUpSound switch, turned off in the two earlier stages, is left at its default.
    types[kind::EnormousFarm] = Farm({
        .technicalName = "farm_l3",
        .name = "Enormous Pumpkin",
        .description = "It grows bigger in time",
        .hp = 300'000,
        .resourceType = &resources[resource::Food],
        .resourceAmountTotal = 800,
        .level = 3,
        .richnessValue = 500,
        .shadowSprite = picture::ShadowWide,
    });
    // What comes out depends on the stage at which the pumpkin is used up: Zombie here, FrostGhost
    // from the big one and Vampire from the enormous one. The first stage needs 240'000 / 1000 =
    // 240 periodic gains, against 160 for the plain pumpkin.
    types[kind::HauntedPumpkin] = Farm({
        .technicalName = "farm_hal",
        .name = "Haunted Pumpkin",
        .description = "It will spawn a random evil creature",
        .hp = 50'000,
        .resourceType = &resources[resource::Food],
        .resourceAmountTotal = 290,
        .resourceAmountPerHarvest = 3 * kHarvestingMultiplier,
        .dropsThingType = &types[kind::Zombie],
        .xpToNextLevel = 240'000,
        .nextLevelThingType = &types[kind::BigHauntedPumpkin],
        .periodicXpGain = 1000,
        .richnessValue = 10,
        .prices = {300, 0, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .season = Season{.startMonth = 10, .startDay = 22, .endMonth = 11, .endDay = 8},
        .uiOrder = 30,
        .pivot = {0.5F, 0.1F},
        .makesLevelUpSound = false,
    });
    types[kind::BigHauntedPumpkin] = Farm({
        .technicalName = "farm_hal_l2",
        .name = "Haunted Pumpkin",
        .hp = 150'000,
        .resourceType = &resources[resource::Food],
        .resourceAmountTotal = 800,
        .resourceAmountPerHarvest = 3 * kHarvestingMultiplier,
        .dropsThingType = &types[kind::FrostGhost],
        .level = 2,
        .xpToNextLevel = 400'000,
        .nextLevelThingType = &types[kind::EnormousHauntedPumpkin],
        .periodicXpGain = 1000,
        .richnessValue = 200,
        .shadowSprite = picture::ShadowWide,
        .makesLevelUpSound = false,
    });
    types[kind::EnormousHauntedPumpkin] = Farm({
        .technicalName = "farm_hal_l3",
        .name = "Haunted pumpkin",
        .hp = 300'000,
        .resourceType = &resources[resource::Food],
        .resourceAmountTotal = 1200,
        .resourceAmountPerHarvest = 4 * kHarvestingMultiplier,
        .dropsThingType = &types[kind::Vampire],
        .level = 3,
        .richnessValue = 500,
        .shadowSprite = picture::ShadowWide,
    });
}

void DefineFish(std::span<ThingType> types, std::span<const ResourceType> resources) {
    types[kind::Fish] = Fish({
        .technicalName = "fish",
        .name = "Fish",
        .speed = 15,
        .resourceType = &resources[resource::Food],
        .reSpawnDelay = RegrowthDelay(180'000),
        .richnessValue = 10,
    });
    // Total over yield is 300 / 50 = 6 multiplier units, against 1000 / 100 = 10 for GemFish, so
    // the gem fish lasts longer as well as holding more. Both pay out Gold.
    types[kind::GoldFish] = Fish({
        .technicalName = "gold_fish",
        .name = "Gold-Fish",
        .speed = 5,
        .resourceType = &resources[resource::Gold],
        .resourceAmountTotal = 300,
        .resourceAmountPerHarvest = 50 * kHarvestingMultiplier,
        .reSpawnDelay = RegrowthDelay(480'000),
        .richnessValue = 50,
    });
    types[kind::GemFish] = Fish({
        .technicalName = "diamond_fish",
        .name = "Gem-Fish",
        .speed = 10,
        .resourceType = &resources[resource::Gold],
        .resourceAmountTotal = 1000,
        .resourceAmountPerHarvest = 100 * kHarvestingMultiplier,
        .reSpawnDelay = RegrowthDelay(480'000),
        .richnessValue = 140,
    });
}

void DefineMines(std::span<ThingType> types, std::span<const ResourceType> resources) {
    types[kind::GoldPile] = Mine({
        .technicalName = "gold",
        .name = "Gold pile",
        .resourceType = &resources[resource::Gold],
        .resourceAmountTotal = 200,
        .resourceAmountPerHarvest = 2 * kHarvestingMultiplier,
        .reSpawnDelay = RegrowthDelay(600'000),
        .richnessValue = 25,
    });
    types[kind::PureGold] = Mine({
        .technicalName = "pure_gold",
        .name = "Pure Gold",
        .resourceType = &resources[resource::Gold],
        .resourceAmountTotal = 400,
        .resourceAmountPerHarvest = 10 * kHarvestingMultiplier,
        .reSpawnDelay = RegrowthDelay(600'000),
        .richnessValue = 70,
    });
    // Yields Gold, like the other mines, but slowly: 600 / 1 = 600 multiplier units to empty it,
    // against 400 / 10 = 40 for PureGold, which is 15 times as many harvests at equal conditions.
    types[kind::Diamonds] = Mine({
        .technicalName = "diamond",
        .name = "Diamonds",
        .resourceType = &resources[resource::Gold],
        .resourceAmountTotal = 600,
        .resourceAmountPerHarvest = kHarvestingMultiplier,
        .reSpawnDelay = RegrowthDelay(900'000),
        .richnessValue = 800,
        .mysteryBoxRarity = std::nullopt,
    });
}

}  // namespace

// Every group receives the same two spans, and both must be large enough for each index used,
// because span indexing is not bounds-checked. The groups do not read each other's fields, so
// their order is free.
void DefineResources(std::span<ThingType> types, std::span<const ResourceType> resources) {
    DefineTrees(types, resources);
    DefineBushes(types, resources);
    DefineFarms(types, resources);
    DefineFish(types, resources);
    DefineMines(types, resources);
}

}  // namespace tl::thingtypes
