#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/game_mode.h"
#include "content/localization_manager.h"
#include "content/match_levels.h"
#include "content/monster_hunt_type.h"
#include "content/player_type.h"
#include "content/prop_type.h"
#include "content/race.h"
#include "content/resource_type.h"
#include "content/tech_type.h"
#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "content/tutorial_tip.h"
#include "platform/clock.h"

namespace tl {

class Files;
class Log;
class SettingsStore;

// Owns every catalogue, each indexed by id, and the phrase table. The records point at one another and never move.
// Once they are built, only their texts and the player's progress (locks and victories) change.
class ManageContent {
public:
    ManageContent(Log& log, const Clock& clock, const Files& assets, SettingsStore& settings);
    ManageContent(const ManageContent&) = delete;
    ManageContent& operator=(const ManageContent&) = delete;

    // Builds every catalogue, with its texts in English. Once.
    void CreateBasicContent();

    // Completes the phrase table from the catalogues. Once, after they are built and before a language is chosen.
    void UpdateLocalization();

    // The leaders offer the seasonal recruits of this date: that of the launch, except while a replay plays.
    const DateTime& RecruitingDate() const { return recruitingDate_; }
    void SetRecruitingDate(const DateTime& date);

    // Composes the texts of the things, leaders, technologies and levels anew from the phrase table.
    void CreateAndUpdateTexts();

    // "Price: 50 Wood 20 Gold ", with the amounts that `stock` cannot pay in red; empty for what is free.
    std::string PricesString(const ResourceAmounts& prices, const ResourceAmounts* stock = nullptr) const;

    // How much gathering one such resource keeps up on that terrain.
    static int HarvestEffortOfThingTypeOnTerrainType(const ThingType& thingType, const TerrainType& terrainType);

    const std::string& Text(std::string_view key) const { return localizationManager.Text(key); }

    LocalizationManager localizationManager;

    std::vector<ResourceType> resourceTypes;
    std::vector<TechType> techTypes;
    std::vector<ThingType> thingTypes;
    std::vector<GameMode> gameModes;
    std::vector<Race> races;
    std::vector<TerrainType> terrainTypes;
    std::vector<PropType> propTypes;
    std::vector<MonsterHuntType> monsterHuntTypes;
    std::vector<PlayerType> playerTypes;

    // These four are there from construction on.
    std::vector<DifficultyLevel> difficultyLevels;
    std::vector<AiDifficultyLevel> aiDifficultyLevels;
    std::vector<MapSize> mapSizes;
    std::vector<TutorialTip> tutorialTips;

    std::vector<const ThingType*> thingTypesInUiOrder;
    std::vector<const ThingType*> thingTypesForRankOrder;
    std::vector<const TechType*> techTypesInUiOrder;
    std::vector<const Race*> racesRecommendedForAI;

private:
    void DeriveThingTypeValues();

    Log& log_;
    const Clock& clock_;
    SettingsStore& settings_;
    DateTime recruitingDate_;
};

}  // namespace tl
