/*
 * Starts a match, replaces its land with a square of forest tracts joined as the test asks, and
 * can count how many random numbers an action uses.
 */
#include "support/simulation/drawn_map.h"

#include "ai/ai.h"
#include "things/object_factory.h"
#include "world/a_star.h"
#include "world/generate_map.h"

namespace tl {

DrawnMap::DrawnMap(int mapSize, Corridors corridors) {
    StartEmpty({.mapSize = mapSize});
    Step();
    general.factory.RemoveAllMatchObjects();
    // Dividing gives the column and the remainder the row: with mapSize 3, id 5 lies in column 1,
    // row 2.
    for (int id = 0; id < mapSize * mapSize; ++id) {
        const V2Int centre = V2Int{id / mapSize, id % mapSize} * kTractPitch;
        Tract& tract =
            general.generateMap.CreateTract(id, centre, content.terrainTypes[terrain::SunnyForest], 300, 300);
        tract.contentIsCreated = true;
        tract.CreateProps();
    }
    // Corridors wait until every tract exists, since either end may have any id.
    for (const auto& [first, second] : corridors) general.generateMap.CreateConnection(At(first), At(second));
    general.generateMap.ConfigureConnectionsForAllTracts();
    general.aStar.Reset();

    You().startTract = &At(0);
    content.races[race::King].newTractThings.clear();
    general.RefreshPlayerTracts();
    general.ai.CleanLastGameAI();
    general.ai.StartAIs(false);
    log.Clear();
}

Thing& DrawnMap::BuildWall(int slotId, Tract& tract, int side, int kindId) {
    return general.factory.CreateThing({}, Kind(kindId), tract, Slot(slotId), {.wallPoint = &tract.wallPoints[side]});
}

// A fresh generator, because an old one repeats itself.
int DrawnMap::DrawsOf(const std::function<void()>& action) {
    constexpr int kPeriod = 625;
    // Both generators start out equal. The copy is then advanced until it matches the match's own,
    // so an action that drew 3 numbers is met after 3 draws. A result of 1250 means that they
    // never met.
    RandomMT counter = general.rnd = RandomMT();
    action();
    int draws = 0;
    for (; !(counter == general.rnd) && draws < 2 * kPeriod; ++draws) counter.RandomInt();
    return draws;
}

}  // namespace tl
