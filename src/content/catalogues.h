#pragma once

#include <span>
#include <vector>

#include "content/game_mode.h"
#include "content/match_levels.h"
#include "content/monster_hunt_type.h"
#include "content/player_type.h"
#include "content/prop_type.h"
#include "content/race.h"
#include "content/resource_type.h"
#include "content/tech_type.h"
#include "content/terrain_type.h"
#include "content/tutorial_tip.h"

// Each makes one catalogue, indexed by id, whose records point into the catalogues that it is given.

namespace tl {

std::vector<ResourceType> CreateResourceTypes();
std::vector<TechType> CreateTechTypes();
std::vector<GameMode> CreateGameModes();
std::vector<PlayerType> CreatePlayerTypes();
std::vector<DifficultyLevel> CreateDifficultyLevels();
std::vector<AiDifficultyLevel> CreateAiDifficultyLevels(std::span<const DifficultyLevel> difficultyLevels);
std::vector<MapSize> CreateMapSizes();
std::vector<TutorialTip> CreateTips();

// The seasonal recruits are those of `now`.
std::vector<Race> CreateRaces(std::span<const ThingType> thingTypes, const DateTime& now, Log& log);

std::vector<TerrainType> CreateTerrainTypes(std::span<const ThingType> thingTypes, Log& log);
std::vector<PropType> CreatePropTypes(std::span<const TerrainType> terrainTypes);

// Enters each prop in the lists of the terrains that it decorates.
void UpdateTerrainTypeMiscAutomaticValues(std::span<TerrainType> terrainTypes, std::span<const PropType> propTypes);

std::vector<MonsterHuntType> CreateMonsterHunts(std::span<const ThingType> thingTypes,
                                                std::span<const TerrainType> terrainTypes);

}  // namespace tl
