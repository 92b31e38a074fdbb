/*
 * Builds the list of treasure kinds and gives each its id and pictures. Small helpers fill in what
 * the chunks, valuables and crowns have in common; ids then follow from the place in the list.
 * That order is relied on elsewhere: stored vaults refer to the ids, and the treasury picks
 * valuables by walking the list from the back.
 */
#include "menus/vault/treasure_type.h"

#include <fmt/core.h>

#include "content/match_levels.h"
#include "view/sprite_loading.h"

namespace tl {
namespace {

TreasureType Valuable(std::string_view name, int value, int rarity) {
    return {.technicalName = name, .value = value, .rarity = rarity};
}

TreasureType Chunk(std::string_view name, int value, int rarity) {
    return {.technicalName = name, .value = value, .rarity = rarity, .minScale = 0.7F, .maxScale = 0.8F};
}

// The level is what sets a crown apart: it keeps the crown out of the pick for valuables and lets
// it be found for a victory.
TreasureType Crown(std::string_view name, int level) {
    return {.technicalName = name, .value = 1, .isVictoryAtDifficultyLevel = level};
}

void LoadTreasureImages(SpriteLibrary& library, std::vector<TreasureType>& types) {
    for (TreasureType& type : types) {
        type.sprites = LoadImgResourcesAll(library, fmt::format("treasury/{}/", type.technicalName));
        // A kind without pictures gets one default sprite, so that picking a random one always has
        // something to pick from.
        if (type.sprites.empty()) type.sprites.emplace_back();
    }
}

}  // namespace

std::vector<TreasureType> CreateTreasureTypes(SpriteLibrary& library) {
    // Putting a kind in the middle would shift the ids after it and turn stored pieces into other
    // ones. The first entry is also what the pick falls back on, so it has to be a cheap valuable.
    std::vector<TreasureType> types{
        Chunk("copper_chunk", 50, 1),
        Chunk("silver_chunk", 100, 2),
        Chunk("gold_chunk", 150, 3),
        Crown("crown_1", difficulty_level::Easy),
        Crown("crown_2", difficulty_level::Normal),
        Crown("crown_3", difficulty_level::Hard),
        Crown("crown_4", difficulty_level::Extreme),
        Crown("crown_5", difficulty_level::Nightmare),
        Crown("crown_6", difficulty_level::Impossible),
        Valuable("goblet_1", 100, 500),
        Valuable("goblet_2", 100, 750),
        Valuable("goblet_3", 100, 500),
        Valuable("gem_semi_1", 200, 1000),
        Valuable("gem_semi_2", 200, 1000),
        Valuable("gem_semi_3", 200, 1000),
        Valuable("gem_semi_4", 200, 1000),
        Valuable("gem_semi_5", 200, 1000),
        Valuable("gem_1", 500, 1500),
        Valuable("gem_2", 200, 1000),
        Valuable("gem_3", 500, 1500),
        Valuable("gem_4", 500, 1500),
        Valuable("shield_1", 500, 1500),
        Valuable("shield_2", 500, 1500),
    };
    int id = 0;
    for (TreasureType& type : types) type.id = id++;
    LoadTreasureImages(library, types);
    return types;
}

}  // namespace tl
