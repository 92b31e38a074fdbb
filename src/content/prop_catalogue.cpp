/*
 * Turns each look of the size table into six props, one a category, and links props and terrains
 * both ways. CreatePropTypes comes first and stores in each prop the terrains whose technical name
 * is that of its look. UpdateTerrainTypeMiscAutomaticValues then follows those links and enters
 * the prop in the matching list of each terrain. Both sides hold pointers, so neither vector may
 * move afterwards.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "content/catalogues.h"
#include "content/prop_sizes.h"

namespace tl {
namespace {

struct CategoryPlace {
    std::string_view folder;
    std::vector<const PropType*> TerrainType::*list;
};

// Indexed by the value of PropCategory, so the rows must keep the order of that enum and of the
// size rows in PropLook.
constexpr std::array<CategoryPlace, kPropCategoryCount> kCategories = {{
    {"spots", &TerrainType::propTypesSpot},
    {"ultracommon", &TerrainType::propTypesUltraCommon},
    {"common", &TerrainType::propTypesCommon},
    {"common_standing", &TerrainType::propTypesCommonStanding},
    {"rare", &TerrainType::propTypesRare},
    {"rare_standing", &TerrainType::propTypesRareStanding},
}};

// Goes by the longer side and rounds down: 220 by 120 pixels gives 220 * 1000 / 256 = 859.
int SpacingRadius(V2Int pixels) {
    return std::max(pixels.x, pixels.y) * 1000 / 256;
}

PropType CreatePropType(int id, const PropLook& look, int category, std::span<const TerrainType> terrainTypes) {
    PropType prop{.id = id,
                  .mainFolderName = std::string(look.name),
                  .technicalName = std::string(kCategories[category].folder),
                  .category = static_cast<PropCategory>(category),
                  .dimensions = look.sizes[category]};
    for (const TerrainType& terrain : terrainTypes) {
        // A look that matches no terrain still yields its props, so the ids after it do not shift,
        // but they enter no terrain's list.
        if (terrain.technicalName == look.name) prop.terrainTypes.push_back(&terrain);
    }
    for (const V2Int size : prop.dimensions) prop.radiuses.push_back(SpacingRadius(size));
    // One order serves all pictures of the prop and comes from the last size, so a category needs
    // at least one: {200, 110} gives -55.
    prop.sortingOrder = -(prop.dimensions.back().y / 2);
    return prop;
}

// A look is named after the first terrain that has it, and all the terrains of that name share its six props.
void CreatePropTypesForPrimaryTerrainType(const PropLook& look, std::span<const TerrainType> terrainTypes,
                                          std::vector<PropType>& props) {
    for (int category = 0; category < kPropCategoryCount; ++category) {
        // The id is the index that the prop is about to take: the fifth category of the second
        // look gets 6 + 4 = 10.
        props.push_back(CreatePropType(static_cast<int>(props.size()), look, category, terrainTypes));
    }
}

}  // namespace

std::vector<PropType> CreatePropTypes(std::span<const TerrainType> terrainTypes) {
    std::vector<PropType> props;
    for (const PropLook& look : PropLooks()) CreatePropTypesForPrimaryTerrainType(look, terrainTypes, props);
    return props;
}

void UpdateTerrainTypeMiscAutomaticValues(std::span<TerrainType> terrainTypes, std::span<const PropType> propTypes) {
    for (const PropType& prop : propTypes) {
        const auto list = kCategories[static_cast<int>(prop.category)].list;
        // The prop's link is const, so the terrain is reached again through its id, which must be
        // its index. The lists are appended to, so a second run would enter each prop twice.
        for (const TerrainType* terrain : prop.terrainTypes) (terrainTypes[terrain->id].*list).push_back(&prop);
    }
}

}  // namespace tl
