/*
 * Builds the game's catalogues in order of dependence and ties them together by pointer. The
 * levels and tips come with construction. CreateBasicContent makes the rest, from the vocabulary
 * to the composed texts, and UpdateLocalization then completes the phrase table. Records point at
 * elements of the vectors owned here, so no vector may grow or be replaced once something points
 * into it.
 */
#include "content/manage_content.h"

#include "content/advert_keys.h"
#include "content/catalogues.h"
#include "content/thing_catalogue.h"

namespace tl {

// Members are initialised in the order of their declaration, so difficultyLevels has to stay
// declared before aiDifficultyLevels, which is made from it.
ManageContent::ManageContent(Log& log, const Clock& clock, const Files& assets, SettingsStore& settings)
    : localizationManager(*this, assets, log),
      difficultyLevels(CreateDifficultyLevels()),
      aiDifficultyLevels(CreateAiDifficultyLevels(difficultyLevels)),
      mapSizes(CreateMapSizes()),
      tutorialTips(CreateTips()),
      log_(log),
      clock_(clock),
      settings_(settings) {}

// Each builder reads only what those above it have made.
void ManageContent::CreateBasicContent() {
    localizationManager.PopulateLocalizationFromHardCodedPart1();
    resourceTypes = CreateResourceTypes();
    techTypes = CreateTechTypes();
    DefineThingTypes(thingTypes, resourceTypes, kZorvathMonsters);
    gameModes = CreateGameModes();

    recruitingDate_ = clock_.LocalTime();
    races = CreateRaces(thingTypes, recruitingDate_, log_);
    for (const Race& leader : races) {
        // Keeps addresses of elements of `races`, which is one reason why SetRecruitingDate
        // changes the leaders in place.
        if (leader.recommendedForAI) racesRecommendedForAI.push_back(&leader);
    }

    DeriveThingTypeValues();
    thingTypesInUiOrder = AssembleThingTypesInUiOrder(thingTypes);
    techTypesInUiOrder = AssembleTechTypesInUiOrder(techTypes);
    thingTypesForRankOrder = AssembleThingTypesForRank(thingTypes);

    terrainTypes = CreateTerrainTypes(thingTypes, log_);
    propTypes = CreatePropTypes(terrainTypes);
    UpdateTerrainTypeMiscAutomaticValues(terrainTypes, propTypes);
    monsterHuntTypes = CreateMonsterHunts(thingTypes, terrainTypes);
    playerTypes = CreatePlayerTypes();

    CreateAndUpdateTexts();
    CreateAdvtring(settings_);
}

void ManageContent::DeriveThingTypeValues() {
    SetAIValuesForCombatThingsThatDontHaveIt(thingTypes);
    AddApplicableTechsToThingTypes(thingTypes, techTypes);
    UpdateThingTypeMiscAutomaticValues(thingTypes, log_);
    AdjustThingTypesInMystyeryBoxes(thingTypes);
    CalculateThingXps(thingTypes);
    CalculateAttackTimings(thingTypes);
    ValidateThingStats(thingTypes, log_);
}

// Builds a second set of leaders for the date but takes over just the three lists that depend on
// the season, so locks, texts and the leaders' addresses stay as they are. The copied pointers
// lead into thingTypes and so outlast the temporary set.
void ManageContent::SetRecruitingDate(const DateTime& date) {
    recruitingDate_ = date;
    for (const Race& offer : CreateRaces(thingTypes, date, log_)) {
        Race& leader = races[offer.id];
        leader.reqruitList = offer.reqruitList;
        leader.reqruitListWorkers = offer.reqruitListWorkers;
        leader.startsWithRandomRecruitsFromList = offer.startsWithRandomRecruitsFromList;
    }
}

void ManageContent::UpdateLocalization() {
    localizationManager.PopulateLocalizationFromHardCodedPart2();
}

// Each division rounds down. With 100 in total, 20 a harvest and a speed factor of 1000, labour is
// 100 * 100 / 20 = 500; a delay of 60000 then gives 500 * 1000 / 60000 = 8, and no delay gives 500
// / 120 = 4. The amount per harvest and the speed factor must not be zero.
int ManageContent::HarvestEffortOfThingTypeOnTerrainType(const ThingType& thingType, const TerrainType& terrainType) {
    // What never grows back is reckoned as if it did so every two minutes.
    constexpr int kNominalRegrowthSeconds = 120;

    const int tripsInHundredths = thingType.resourceAmountTotal * 100 / thingType.resourceAmountPerHarvest;
    const int labour = tripsInHundredths * 1000 / terrainType.penaltySpeedFactor;
    const int reSpawnDelay = thingType.reSpawnDelay.value_or(0);
    return reSpawnDelay > 0 ? labour * 1000 / reSpawnDelay : labour / kNominalRegrowthSeconds;
}

}  // namespace tl
