/*
 * Checks the waypoints that a search returns on drawn maps of two by two tracts, and how the
 * searching player changes the way. The ring offers two equally long ways between opposite
 * corners, of which the one through tract 2 wins the tie. Tests then give a tract or a gate a
 * drawback or an advantage and see which way is taken. A chain and a pair of islands cover the
 * longest way and the missing one. Tract 1 lies at 0, 11000 and tract 2 at 11000, 0.
 */
#include "world/a_star.h"

#include <gtest/gtest.h>

#include "support/simulation/drawn_map.h"
#include "world/generate_map.h"

namespace tl {
namespace {

using Points = std::vector<V2Int>;

Points Path(DrawnMap& map, V2Int start, V2Int target, int slotId = slot::Bandits) {
    Points points;
    for (const Waypoint& waypoint : map.general.aStar.Search(start, target, map.Slot(slotId)))
        points.push_back(waypoint.pos);
    return points;
}

// A ring of four tracts: from the lower left to the upper right, one way leads through 1 and the other through 2.
struct PathFinder : testing::Test, DrawnMap {
    PathFinder() : DrawnMap(2, {{0, 1}, {0, 2}, {1, 3}, {2, 3}}) {}

    // A way between opposite corners has a start, four points for each of two corridors and a
    // target, ten in all. Index 5 is the first point of the second corridor, which still lies in
    // the tract passed through.
    int TractOnTheWay(int slotId) {
        const Points path = Path(*this, At(0).currentPos, At(3).currentPos, slotId);
        return general.TractWithPoint(path.at(path.size() / 2))->id;
    }
};

TEST_F(PathFinder, WithinOneAreaTheWayIsStraight) {
    EXPECT_EQ(Path(*this, {-3000, 0}, {0, 4000}), (Points{{0, 4000}}));
    EXPECT_EQ(Path(*this, {100, 100}, {100, 100}), (Points{{100, 100}}));
}

TEST_F(PathFinder, AWayLeadsThroughTheGatesAndOnlyBeginsAtAStartInTheDisc) {
    // The corridor's points lie 1150 and 250 to either side of its middle at 5500.
    EXPECT_EQ(Path(*this, {0, 0}, {11000, 0}),
              (Points{{0, 0}, {4350, 0}, {5250, 0}, {5750, 0}, {6650, 0}, {11000, 0}}));
    // This start is already inside the corridor, so the way leaves out the start itself and the
    // points behind it.
    EXPECT_EQ(Path(*this, {5400, 300}, {11000, 0}), (Points{{5750, 0}, {6650, 0}, {11000, 0}}));
    EXPECT_EQ(Path(*this, {0, 0}, {5400, 300}), (Points{{0, 0}, {4350, 0}, {5250, 0}, {5400, 300}}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PathFinder, ASearchLeavesNoTraceInTheGraph) {
    const Points first = Path(*this, {0, 0}, {11000, 11000});
    Path(*this, {11000, 11000}, {300, 300});
    Path(*this, {11000, 0}, {200, 5400});
    // Costs or links left on the nodes by the searches in between could show up here as a
    // different way.
    EXPECT_EQ(Path(*this, {0, 0}, {11000, 11000}), first);
}

TEST_F(PathFinder, OfEqualWaysTheFirstOpenedWins) {
    EXPECT_EQ(TractOnTheWay(slot::Bandits), 2);
}

TEST_F(PathFinder, TheComputerGoesAroundAStrongGarrison) {
    // The limit is exact: 30 is still walked through and 31 is avoided, but by the Bandits alone
    // among the slots tried here.
    At(2).ownerCombinedAIValue = 30;
    EXPECT_EQ(TractOnTheWay(slot::Bandits), 2);
    At(2).ownerCombinedAIValue = 31;
    EXPECT_EQ(TractOnTheWay(slot::Bandits), 1);
    EXPECT_EQ(TractOnTheWay(slot::Monsters), 2);
    EXPECT_EQ(TractOnTheWay(slot::You), 2);
}

TEST_F(PathFinder, APersonKeepsToHomeGround) {
    At(1).owner = &You();
    EXPECT_EQ(TractOnTheWay(slot::You), 1);
}

TEST_F(PathFinder, OnlyAForeignGateIsInTheWay) {
    // A strong garrison turns the computer away too, so the wall is made worthless to leave the
    // gate as the one obstacle. It stands on the way to tract 2: the Kingdom passes its own gate,
    // the Bandits turn to tract 1.
    Kind(kind::WoodWall).aiValue = 0;
    BuildWall(slot::Kingdom, At(0), direction::Right);
    EXPECT_EQ(TractOnTheWay(slot::Kingdom), 2);
    EXPECT_EQ(TractOnTheWay(slot::Bandits), 1);
}

TEST_F(PathFinder, PoisonousGroundIsAvoided) {
    // Works on a copy, because poison on a terrain type that tract 1 shares would not tell the two
    // ways apart.
    TerrainType swamp = *At(2).terrainType;
    swamp.poisonDuration = 1000;
    At(2).ChangeTerrain(swamp);
    EXPECT_EQ(TractOnTheWay(slot::Bandits), 1);
}

TEST_F(PathFinder, PointsOffTheMapAreReported) {
    EXPECT_TRUE(Path(*this, {0, 0}, {5500, 5500}).empty());
    EXPECT_TRUE(log.Mentions("Astar targetpoint tract null. point: 5500 ; 5500"));

    // A start off the map is reported, yet this one still finds a way. The target above and the
    // start at -5200 below do not.
    EXPECT_FALSE(Path(*this, {5200, 2000}, {11000, 0}).empty());
    EXPECT_TRUE(log.Mentions("Astar startpoint tract null. point: 5200 ; 2000"));

    EXPECT_TRUE(Path(*this, {-5200, 0}, {11000, 0}).empty());
    EXPECT_TRUE(log.Mentions("P = null."));
}

TEST(PathFinderLimits, AWayMayUseEveryNode) {
    DrawnMap chain(2, {{0, 1}, {1, 3}, {3, 2}});
    // Three corridors with four points each, plus the start and the target.
    EXPECT_EQ(Path(chain, {0, 0}, {11000, 0}).size(), 12U + 2);
    EXPECT_TRUE(chain.general.generateMap.ValidatePathing());
}

TEST(PathFinderLimits, ThereIsNoWayToAnIsland) {
    DrawnMap islands(2, {{0, 1}, {2, 3}});
    EXPECT_TRUE(Path(islands, {0, 0}, {11000, 0}).empty());
    EXPECT_TRUE(islands.log.Mentions("Didnt find path because openlist is empty"));
    EXPECT_FALSE(islands.general.generateMap.ValidatePathing());
}

}  // namespace
}  // namespace tl
