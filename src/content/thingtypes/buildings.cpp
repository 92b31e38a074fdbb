/*
 * Fills the catalogue slots of storehouses, banks and buildings that belong to a tract's owner.
 * Each family has a helper that adds its shared traits to a literal and passes the result to
 * Building. Levels and requirements refer to one another by slot address, which can be taken
 * before that slot is filled, but the array must not move afterwards. Each assignment replaces the
 * whole slot, so an id stored there earlier is lost.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

ThingType Storehouse(ThingType type) {
    type.canBeAttacked = true;
    type.isDropOff = true;
    // The levels share one group, so an upgrade does not count as opening new buttons in
    // OpensNewButtons.
    type.ownsButtonGroup = button_group::Storehouse;
    type.shadowSprite = picture::None;
    type.soundSet = DeathSound::Explosion;
    return Building(std::move(type));
}

// shadowSprite is left to each literal, because the huge bank differs from the other two.
ThingType Bank(ThingType type) {
    type.canBeAttacked = true;
    // Shared by the three banks, so their incomes differ only in the amount: 8, 12 and 25 gold per
    // 4000 ms.
    type.passiveIncomeCoolDown = 4000;
    type.soundSet = DeathSound::Explosion;
    type.makesLevelUpSound = false;
    return Building(std::move(type));
}

ThingType TractBuilding(ThingType type) {
    // With this flag and no aiValue in the literals, SetAIValuesForCombatThingsThatDontHaveIt
    // settles on 0, so Worth comes from richnessValue alone.
    type.ownerIsTractOwner = true;
    type.canSpawnInPlayerStartTract = false;
    type.isBuildable = true;
    type.multiBuild = false;
    return Building(std::move(type));
}

// Only the first level sets a price and isBuildable; the others are linked to it through
// nextLevelThingType.
void DefineStorehouses(std::span<ThingType> types) {
    types[kind::Storehouse] = Storehouse({
        .technicalName = "storehouse",
        .name = "Storehouse",
        .description = "Needed for gathering resources",
        .hp = 300'000,
        .armor = 3,
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::FruitfulStorehouse],
        .aiValue = 10,
        .prices = {200, 0, 0},
        .isBuildable = true,
        .maxCountToSpawnInTract = 20,
        .multiBuild = false,
    });
    // A dropOffMultiplier of 1500 reads as +50% in the tooltip, and 2000 on the next level as
    // +100%.
    types[kind::FruitfulStorehouse] = Storehouse({
        .technicalName = "storehouse_l2",
        .name = "Fruitful Storehouse",
        .hp = 2'000'000,
        .armor = 5,
        .dropOffMultiplier = 1500,
        .level = 2,
        .xpToNextLevel = 2'500'000,
        .nextLevelThingType = &types[kind::UltimateStorehouse],
        .aiValue = 10,
    });
    // Without a nextLevelThingType, the chain that LinkLevels walks ends here.
    types[kind::UltimateStorehouse] = Storehouse({
        .technicalName = "storehouse_l3",
        .name = "Ultimate Storehouse",
        .hp = 3'000'000,
        .armor = 6,
        .dropOffMultiplier = 2000,
        .level = 3,
        .aiValue = 10,
    });
}

// The third entry of passiveIncomes is gold. A periodicXpGain of 1000 is one whole point a second,
// so the first bank gathers its 300'000 in 300 seconds without any fight. Its description promises
// one bank for each tract, which maxCountToSpawnInTract has to match.
void DefineBanks(std::span<ThingType> types) {
    types[kind::Bank] = Bank({
        .technicalName = "bank",
        .name = "Bank",
        .description = "Generates gold. Each tract can have 1 bank.",
        .hp = 600'000,
        .armor = 4,
        .passiveIncomes = {0, 0, 8},
        .xpToNextLevel = 300'000,
        .nextLevelThingType = &types[kind::BigBank],
        .periodicXpGain = 1000,
        .aiValue = 5,
        .prices = {500, 500, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .maxCountToSpawnInTract = 1,
        .uiOrder = 0.5F,
        .inButtonGroups = {button_group::Storehouse},
        .shadowSprite = picture::None,
    });
    types[kind::BigBank] = Bank({
        .technicalName = "bank_l2",
        .name = "Big Bank",
        .description = "Generates gold",
        .hp = 1'200'000,
        .armor = 5,
        .passiveIncomes = {0, 0, 12},
        .xpToNextLevel = 1'000'000,
        .nextLevelThingType = &types[kind::HugeBank],
        .periodicXpGain = 1000,
        .aiValue = 10,
        .shadowSprite = picture::None,
    });
    types[kind::HugeBank] = Bank({
        .technicalName = "bank_l3",
        .name = "Huge Bank",
        .description = "Generates gold",
        .hp = 2'000'000,
        .armor = 5,
        .passiveIncomes = {0, 0, 25},
        .aiValue = 30,
        .shadowSprite = picture::ShadowWide,
    });
}

// None of these has a next level. The life control and the camp own a button group and have no
// earlier level, which is what OpensNewButtons looks for.
void DefineTractBuildings(std::span<ThingType> types) {
    types[kind::AltarOfExperience] = TractBuilding({
        .technicalName = "altar_of_experience",
        .name = "Altar of Experience",
        .description = "When ever something is destroyed in the tract, friendly creatures get xp.",
        .hp = 50'000'000,
        .altarType = AltarType::Experience,
        .richnessValue = 60,
        .prices = {3000, 0, 0},
        .maxCountToSpawnInTract = 3,
        .inButtonGroups = {button_group::MasterHealer},
        .shadowSprite = picture::None,
    });
    types[kind::AltarOfGold] = TractBuilding({
        .technicalName = "altar_of_gold",
        .name = "Altar of Gold",
        .description = "Gives it's owner some gold when ever something is destroyed in this tract.",
        .hp = 50'000'000,
        .altarType = AltarType::Gold,
        .richnessValue = 60,
        .prices = {5000, 0, 0},
        .maxCountToSpawnInTract = 3,
        .uiOrder = 1,
        .inButtonGroups = {button_group::MasterHealer},
        .shadowSprite = picture::None,
    });
    types[kind::LifeControl] = TractBuilding({
        .technicalName = "life_control",
        .name = "Life Control",
        .description = "Sells extra lives which can keep your important units alive longer",
        .hp = 50'000'000,
        .richnessValue = 10,
        .prices = {1000, 0, 0},
        .uiOrder = 2,
        .inButtonGroups = {button_group::MasterWorker},
        .ownsButtonGroup = button_group::LifeControl,
        .pivot = {0.5F, 0.1F},
        .shadowSprite = picture::ShadowWide,
    });
    types[kind::Camp] = TractBuilding({
        .technicalName = "camp",
        .name = "Camp",
        .description = "You can buy various creatures and mushrooms here.",
        .hp = 50'000'000,
        .richnessValue = 50,
        .prices = {1000, 0, 0},
        .uiOrder = 1,
        .inButtonGroups = {button_group::MasterWorker},
        .ownsButtonGroup = button_group::Camp,
        .shadowSprite = picture::None,
        .soundSet = DeathSound::Explosion,
    });
}

}  // namespace

// The banks take the address of the storehouse slot, not its contents, so they do not depend on
// the call before.
void DefineBuildings(std::span<ThingType> types) {
    DefineStorehouses(types);
    DefineBanks(types);
    DefineTractBuildings(types);
}

}  // namespace tl::thingtypes
