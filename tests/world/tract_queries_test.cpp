/*
 * Checks the lookups that answer questions about a tract without changing it: which things, walls,
 * neighbours and corridors it has. Tests set up tract 0 and its surroundings, then compare the
 * answer with the very object expected, or with null where there is none. A last test covers the
 * lines of sight that AimMap works out from a cell.
 */
#include "world/tract_queries.h"

#include <gtest/gtest.h>

#include "support/simulation/drawn_map.h"
#include "world/aim_map.h"
#include "world/connection.h"

namespace tl {
namespace {

// Tract 0 is joined to tract 1 above it and to tract 2 on its right.
struct TractQueries : testing::Test, DrawnMap {
    // The second pair starts at tract 2, so tract 0 is the far end of connections[1] and lookups
    // have to work from both ends.
    TractQueries() : DrawnMap(2, {{0, 1}, {2, 0}}) {}

    Tract& tract = At(0);
};

TEST_F(TractQueries, ThingsAreFoundByPlayerKindAndNearness) {
    Spawn(kind::Tree, slot::Monsters, {3900, 0});
    Spawn(kind::Guard, slot::Bandits, {3800, 0});
    Thing& tower = Spawn(kind::Tower, slot::Kingdom, {3500, 0});
    const Player& bandits = Slot(slot::Bandits);

    EXPECT_TRUE(ContainsBuilding(tract, Slot(slot::Kingdom)));
    EXPECT_FALSE(ContainsBuilding(tract, bandits));
    EXPECT_TRUE(ContainsPlayerThingsOfType(tract, bandits, Kind(kind::Guard)));
    EXPECT_FALSE(ContainsPlayerThingsOfType(tract, bandits, Kind(kind::Tower)));

    const Connection& corridor = *general.connections[1];
    // The corridor's middle is at 5500, so the tower at 3500 is exactly 2000 away and the limit
    // itself is excluded. The tree and the bandits' own guard are nearer but do not count.
    EXPECT_EQ(HostileMobilesAndBuildingsNearConnection(tract, bandits, corridor, 2001), &tower);
    EXPECT_EQ(HostileMobilesAndBuildingsNearConnection(tract, bandits, corridor, 2000), nullptr);
}

TEST_F(TractQueries, AWallStandsOnlyBetweenTheDiscAndItsSide) {
    Thing& wall = BuildWall(slot::Kingdom, tract, direction::Up);
    EXPECT_EQ(WallBetweenTouchingTractAreas(tract, area::Disc, direction::Up, log), &wall);
    EXPECT_EQ(WallBetweenTouchingTractAreas(tract, direction::Up, area::Disc, log), &wall);
    // A side without a wall is a proper question with an empty answer, so nothing is logged.
    EXPECT_EQ(WallBetweenTouchingTractAreas(tract, direction::Right, area::Disc, log), nullptr);
    EXPECT_TRUE(log.errors.empty());

    // Two sides never touch each other, nor does the disc touch itself; each such question logs an
    // error.
    EXPECT_EQ(WallBetweenTouchingTractAreas(tract, direction::Up, direction::Right, log), nullptr);
    EXPECT_EQ(WallBetweenTouchingTractAreas(tract, area::Disc, area::Disc, log), nullptr);
    EXPECT_EQ(log.errors.size(), 2U);
}

TEST_F(TractQueries, OnlyDiscoveredNeighboursAreFriendOrFoe) {
    At(2).owner = &Slot(slot::Bandits);
    EXPECT_EQ(ConnectedHostileEverDiscoveredTract(tract), nullptr);
    At(1).hasEverBeenDiscovered = At(2).hasEverBeenDiscovered = true;
    EXPECT_EQ(ConnectedHostileEverDiscoveredTract(tract), &At(2));
    // Tract 1 still has the same owner as tract 0, which makes it the friendly one.
    EXPECT_EQ(ConnectedFriendlyEverDiscoveredTract(tract), &At(1));
}

TEST_F(TractQueries, ACorridorIsFoundFromEitherEndAndNeverDugTwice) {
    EXPECT_EQ(ConnectionInDirection(tract, direction::Right), general.connections[1]);
    EXPECT_EQ(ConnectionInDirection(tract, direction::Left), nullptr);
    EXPECT_EQ(ConnectionBetweenTracts(At(1), tract, log), general.connections[0]);
    EXPECT_EQ(ConnectionBetweenTracts(tract, tract, log), nullptr);

    EXPECT_TRUE(ValidForNewConnection(At(1), At(3)));
    // In turn these are the tract itself, a neighbour that already has a corridor, and the
    // diagonal tract.
    for (const int other : {0, 2, 3}) EXPECT_FALSE(ValidForNewConnection(tract, At(other))) << other;
}

TEST(AimMap, ALineOfSightLeadsOnlyThroughACorridor) {
    const AimMap inLine({5, 5});
    // The first index runs to the right and the second upward, so this cell lies straight to the
    // right of {5, 5}.
    EXPECT_TRUE(inLine.ms[direction::Right][8][5]);
    EXPECT_TRUE(inLine.ms[direction::Up][6][8]);
    // This cell lies up and to the left, where no line through the right corridor leads.
    EXPECT_FALSE(inLine.ms[direction::Right][3][9]);
    EXPECT_FALSE(AimMap({5, 9}).ms[direction::Right][5][9]);
}

}  // namespace
}  // namespace tl
