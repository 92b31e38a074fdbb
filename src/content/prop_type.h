#pragma once

#include <string>
#include <vector>

#include "content/thing_codes.h"
#include "geometry/v2int.h"

namespace tl {

struct TerrainType;

enum class PropCategory { Spot, UltraCommon, Common, CommonStanding, Rare, RareStanding };

// A kind of decoration, with a few pictures to choose from.
struct PropType {
    // Standing props are drawn among the things, nearer ones in front; the others lie flat on the ground.
    bool IsStanding() const {
        return category == PropCategory::CommonStanding || category == PropCategory::RareStanding;
    }

    // Below "img/". Its pictures, in name order, have the sizes of `dimensions`.
    std::string Folder() const { return "terrain/props/" + mainFolderName + "/" + technicalName; }

    int id = 0;
    std::string mainFolderName;  // the look of its terrains
    std::string technicalName;   // its category
    PropCategory category = PropCategory::Spot;
    std::vector<const TerrainType*> terrainTypes;
    int sortingOrder = 0;
    PicturePoint pivot{0.5F, 0.5F};

    // One entry a picture: its size in pixels, and the room that it keeps in map units.
    std::vector<V2Int> dimensions;
    std::vector<int> radiuses;
};

}  // namespace tl
