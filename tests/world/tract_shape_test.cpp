/*
 * Pins down the geometry of a tract: a disc of radius 5000 with corridors leading out of it, wall
 * points near its rim and a grid of standing places. Tract centres are 11000 apart, and tract 0
 * lies at the origin, so most expected numbers can be read as distances from its centre. The last
 * two tests cover reservations, which carry state from one call to the next until a step clears
 * them.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/simulation/drawn_map.h"
#include "world/connection.h"

namespace tl {
namespace {

// The lower left tract has corridors to the right and upward; the one above it made its own.
struct TractShape : testing::Test, DrawnMap {
    TractShape() : DrawnMap(2, {{0, 2}, {1, 0}}) {}

    Tract& tract = At(0);
};

TEST_F(TractShape, CorridorsAreSplitBetweenTheirTracts) {
    const Connection& rightward = *general.connections[0];
    // Halfway between the centres at 0 and 11000. Each half is 1000 long, the first from 4500 to
    // 5500 and the second on to 6500.
    EXPECT_EQ(rightward.currentPos, (V2Int{5500, 0}));
    EXPECT_EQ(rightward.rectC1, (RectInt{4500, -1000, 1000, 2000}));
    EXPECT_EQ(rightward.rectC2, (RectInt{5500, -1000, 1000, 2000}));
    EXPECT_EQ(rightward.rectC1Narrow, (RectInt{4500, -500, 1000, 1000}));

    const Connection& downward = *general.connections[1];
    // The first rectangle belongs to the tract that made the corridor. Here that is the upper one,
    // so its half starts at 5500 and tract 0 has the second, from 4500.
    EXPECT_EQ(downward.rectC1, (RectInt{-1000, 5500, 2000, 1000}));
    EXPECT_EQ(downward.rectC2, (RectInt{-1000, 4500, 2000, 1000}));
    EXPECT_EQ(downward.rectC2Narrow, (RectInt{-500, 4500, 1000, 1000}));

    EXPECT_EQ(tract.ConnectedTractInDirection(direction::Up), &At(1));
    EXPECT_EQ(At(1).ConnectedTractInDirection(direction::Down), &tract);
    EXPECT_FALSE(tract.wallPoints[direction::Left].HasConnection());
}

TEST_F(TractShape, APointLiesInACorridorBeforeItLiesInTheDisc) {
    // The rim at 5000 and the corridor's borders still belong to their areas. From 4500 on, the
    // corridor wins over the disc, so 4600 is in the corridor although it is within the radius.
    // The square of 65536 is 2 to the power of 32, which would wrap to 0 in 32 bits and pass for
    // the centre.
    const std::pair<V2Int, int> cases[] = {
        {{0, 0}, area::Disc},        {{-5000, 0}, area::Disc},       {{-5001, 0}, area::Outside},
        {{4499, 0}, area::Disc},     {{4600, 0}, direction::Right},  {{5500, 1000}, direction::Right},
        {{5501, 0}, area::Outside},  {{-1000, 5400}, direction::Up}, {{-1001, 5400}, area::Outside},
        {{65536, 0}, area::Outside},
    };
    for (const auto& [point, expected] : cases) {
        EXPECT_EQ(tract.AreaWithPoint(point, IfOutside::StaySilent), expected) << point.ToStringCustom();
    }
    EXPECT_TRUE(log.lines.empty());

    // Without StaySilent, a point outside is reported in the log.
    tract.AreaWithPoint({-5001, 0});
    EXPECT_TRUE(log.Mentions("Tract area not found!"));
    EXPECT_TRUE(log.Mentions("Pointtract null"));
}

TEST_F(TractShape, PaddingShrinksTheDiscButNotTheCorridors) {
    // A padding of 600 leaves a disc of 4400, so a point at 4500 counts only through a corridor.
    // The narrow one reaches 500 to each side and the full one 1000, which decides the cases at
    // height 600.
    EXPECT_TRUE(tract.PointIsInTract({4500, 0}, 600, CorridorWidth::Narrow));
    EXPECT_FALSE(tract.PointIsInTract({4500, 600}, 600, CorridorWidth::Narrow));
    EXPECT_TRUE(tract.PointIsInTract({4500, 600}, 600));
    EXPECT_FALSE(tract.PointIsInTract({-4500, 0}, 600));
    EXPECT_TRUE(tract.PointIsInTractOrConnectedTracts(At(2).currentPos));
    // Tract 3 touches only the neighbours of tract 0, and one corridor is as far as the check
    // goes.
    EXPECT_FALSE(tract.PointIsInTractOrConnectedTracts(At(3).currentPos));
}

TEST_F(TractShape, WallPointsStandOnTheRim) {
    const WallPoint& lower = At(3).wallPoints[direction::Down];
    // The wall stands 4950 from the centre; attackers stand 600 further in or 300 further out.
    EXPECT_EQ(lower.currentPos, (V2Int{11000, 11000 - 4950}));
    EXPECT_EQ(lower.attackPointInside, (V2Int{11000, 11000 - 4350}));
    EXPECT_EQ(lower.attackPointOutside, (V2Int{11000, 11000 - 5250}));

    // The point is on the diagonal, equally far from the upper and right walls. The two lookups
    // settle this tie differently, and one unit further to the left is enough to decide for the
    // left side.
    EXPECT_EQ(tract.WallPointClosestToPoint({3000, 3000}).tractAreaToSplit, direction::Right);
    EXPECT_EQ(tract.WallPointTowardsAPointOutsideOfTheInnerTract({3000, 3000})->tractAreaToSplit, direction::Up);
    EXPECT_EQ(tract.WallPointTowardsAPointOutsideOfTheInnerTract({-3001, 3000})->tractAreaToSplit, direction::Left);
    EXPECT_EQ(tract.WallPointTowardsAPointOutsideOfTheInnerTract({0, 0}), nullptr);
}

TEST_F(TractShape, AGroupSpreadsFromTheTopRowOfEachRingAndKeepsItsPlacesForOneStep) {
    // Places are 500 apart. After the first, the ring around it gives its top row from the left,
    // then the rest column by column, each from below.
    const V2Int expected[] = {{250, 250}, {-250, 750}, {250, 750}, {750, 750}, {-250, -250}, {-250, 250}, {250, -250}};
    for (const V2Int place : expected) EXPECT_EQ(tract.ReserveStandingPlaceNear({0, 0}), place);
    Step();
    EXPECT_EQ(tract.ReserveStandingPlaceNear({0, 0}), expected[0]);
}

TEST_F(TractShape, AFullTractSharesItsPlacesAtRandom) {
    std::set<std::pair<int, int>> places;
    // Asks for as many places as there are valid nodes, so a place given twice before the tract is
    // full would make the set smaller.
    for (std::size_t i = 0; i < tract.reservationsValidNodes.size(); ++i) {
        const V2Int place = tract.ReserveStandingPlaceNear({0, 0});
        EXPECT_TRUE(tract.PointIsInTract(place));
        places.emplace(place.x, place.y);
    }
    EXPECT_EQ(places.size(), tract.reservationsValidNodes.size());
    // No place is free now, and a single draw picks the one to share.
    EXPECT_EQ(DrawsOf([&] { tract.ReserveStandingPlaceNear({0, 0}); }), 1);
}

}  // namespace
}  // namespace tl
