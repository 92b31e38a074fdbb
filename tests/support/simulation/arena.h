#pragma once

#include <vector>

#include "content/thing_ids.h"
#include "support/simulation/test_match.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {

// A running match on an empty grid of plain tracts, each joined to its neighbours, for staging scenes.
// Nothing grows there and no computer player gives commands; `you` and `foe` are both human.
// An island beside the grid keeps anyone from winning by conquest.
class Arena : public TestMatch {
public:
    explicit Arena(int columns = 2, int rows = 1);

    // The catalogue is this arena's own, so a scene may bend a kind to its needs.
    ThingType& Kind(int kindId) { return content.thingTypes[kindId]; }
    Tract& TractAt(V2Int point) { return *general.TractWithPoint(point); }

    // On exactly that spot, and without a trait.
    Thing& Spawn(int kindId, Player& player, V2Int pos);
    Thing& SpawnWall(int kindId, Player& player, WallPoint& wallPoint);
    std::vector<Thing*> All(int kindId) const;

    // These select the thing and give the order, which the second step from now carries out.
    void OrderOnto(const Thing& thing, const Thing& target);
    void OrderTo(const Thing& thing, V2Int point, bool attackMove = false);

    TerrainType ground;
    std::vector<Tract*> grid;
    Player& you;
    Player& foe;

private:
    Player& StartMatch();
    void LayOutGrid(int columns, int rows);
    void SelectAlone(const Thing& thing);
};

}  // namespace tl
