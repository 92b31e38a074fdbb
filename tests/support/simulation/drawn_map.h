#pragma once

#include <initializer_list>
#include <utility>

#include "support/simulation/test_match.h"

namespace tl {

// A running match on an empty map of sunny forest whose corridors the test chooses. Tract ids go column by column
// from the lower left, and every tract belongs to the Monsters.
struct DrawnMap : TestMatch {
    using Corridors = std::initializer_list<std::pair<int, int>>;

    DrawnMap(int mapSize, Corridors corridors);

    Tract& At(int tractId) { return *general.tracts[tractId]; }
    ThingType& Kind(int kindId) { return content.thingTypes[kindId]; }
    Thing& BuildWall(int slotId, Tract& tract, int side, int kindId = kind::WoodWall);
    void Remove(Thing& thing) { thing.DestroySimple(nullptr, true); }

    // How many numbers the action takes from the match's generator.
    int DrawsOf(const std::function<void()>& action);
};

}  // namespace tl
