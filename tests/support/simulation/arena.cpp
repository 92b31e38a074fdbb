/*
 * Turns a freshly started match into a bare grid of joined tracts, and gives tests short ways to
 * put things on it and command them. The constructor starts the match, strips it, lays the grid
 * and only then points the players and the AI at the new tracts. A command is two queued orders, a
 * selection and then the deed, which acts on whatever is selected by then.
 */
#include "support/simulation/arena.h"

#include <algorithm>
#include <array>
#include <limits>

#include "ai/ai.h"
#include "things/object_factory.h"
#include "world/a_star.h"
#include "world/generate_map.h"

namespace tl {

// `you` is declared before `foe`, so StartMatch has run by the time Slot looks up the second
// player.
Arena::Arena(int columns, int rows) : you(StartMatch()), foe(Slot(slot::Invaders)) {
    general.factory.RemoveAllMatchObjects();
    general.tractsGrid = {};
    general.mapSize = std::max(columns, rows);
    LayOutGrid(columns, rows);

    for (Player* player : general.players) {
        player->race = &content.races[race::Ghost];
        player->startTract = general.tracts[0];
        player->resources = {};
    }
    foe.isHumanPlayer = true;
    general.ai.CleanLastGameAI();
    general.ai.StartAIs(false);
    // This follows StartAIs so that no timer value set there survives.
    std::ranges::fill(general.ai.aiUpdateTimers, std::numeric_limits<int>::max());
    general.RefreshPlayerTracts();

    // Past the opening moments, in which deaths go unnoticed and everything counts as asleep.
    general.levelDuration = 3000;
}

Player& Arena::StartMatch() {
    StartEmpty({.mapSize = 2, .activePlayers = 2});
    return You();
}

void Arena::LayOutGrid(int columns, int rows) {
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            Tract& tract = general.generateMap.CreateTract(x * rows + y, V2Int{x, y} * kTractPitch, ground, 0, 0);
            tract.contentIsCreated = true;
            // Ids run column by column, so the left neighbour is `rows` ids back and the lower one
            // is 1 back. With 3 rows, x = 1 and y = 2 give id 5, which joins 2 and 4.
            if (x > 0) general.generateMap.CreateConnection(*general.tracts[tract.id - rows], tract);
            if (y > 0) general.generateMap.CreateConnection(*general.tracts[tract.id - 1], tract);
        }
    }
    // Copied before the island is made, so `grid` holds the joined tracts alone.
    grid = general.tracts.All();
    general.generateMap.CreateTract(columns * rows, {columns * kTractPitch, 0}, ground, 0, 0);
    general.generateMap.ConfigureConnectionsForAllTracts();
    for (Tract* tract : grid) tract->ResetReservations();
    general.aStar.Reset();
}

Thing& Arena::Spawn(int kindId, Player& player, V2Int pos) {
    Thing& thing = TestMatch::Spawn(kindId, player.id, pos);
    // Traits carry a factor for hpMax, so hp is filled up after they are reset.
    thing.ResetTraits();
    thing.hp = thing.hpMax;
    return thing;
}

Thing& Arena::SpawnWall(int kindId, Player& player, WallPoint& wallPoint) {
    return general.factory.CreateThing(wallPoint.currentPos, Kind(kindId), *wallPoint.tract, player, {&wallPoint});
}

std::vector<Thing*> Arena::All(int kindId) const {
    std::vector<Thing*> things = general.allThings;
    std::erase_if(things, [&](const Thing* thing) { return thing->thingType->id != kindId; });
    return things;
}

void Arena::SelectAlone(const Thing& thing) {
    general.AddOrderSelect(std::array{thing.handle}, *thing.player, false);
}

void Arena::OrderOnto(const Thing& thing, const Thing& target) {
    SelectAlone(thing);
    general.AddOrderRightClickAThing(target, *thing.player);
}

void Arena::OrderTo(const Thing& thing, V2Int point, bool attackMove) {
    SelectAlone(thing);
    general.AddOrderMoveAllSelected(point, *thing.player, attackMove);
}

}  // namespace tl
