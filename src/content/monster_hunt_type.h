#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/dlc_type.h"

namespace tl {

struct TerrainType;
struct ThingType;

// A named boss to find and defeat. Winning one hunt unlocks the next by id.
struct MonsterHuntType {
    int id = 0;
    std::string name;
    std::string technicalName;
    std::string description;
    const ThingType* thingType = nullptr;
    int mapSizeNr = 0;
    bool locked = false;
    const TerrainType* terrainType = nullptr;  // of the boss's tract; none leaves it to the map generator
    std::vector<const DLCType*> inDLCs;
    std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
};

}  // namespace tl
