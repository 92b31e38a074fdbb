/*
 * Pins down the integer arithmetic of points and rectangles: rounding, wrapping on overflow, the
 * far-away value and inclusive edges. Each test calls the functions directly, with values chosen
 * on either side of a limit.
 */
#include <gtest/gtest.h>

#include <climits>

#include "geometry/rect_int.h"
#include "geometry/v2int.h"

namespace tl {
namespace {

TEST(V2Int, RootsRoundDownOnBothSidesOfEverySquare) {
    // 46340 is the largest root whose square fits a 32-bit int.
    for (int root = 1; root <= 46340; ++root) {
        ASSERT_EQ(V2Int::Isqrt(root * root), root);
        ASSERT_EQ(V2Int::Isqrt(root * root - 1), root - 1);
    }
}

TEST(V2Int, LengthsWrapAroundOnceTheirSquaresOverflow) {
    // 46341 squared wraps to a negative number, which yields kFarAway. 65536 squared wraps to
    // exactly 0, so only 12 * 12 is left and the length is 12.
    EXPECT_EQ((V2Int{3, -4}.Magnitude()), 5);
    EXPECT_EQ((V2Int{46341, 0}.Magnitude()), V2Int::kFarAway);
    EXPECT_EQ((V2Int{65536, 12}.Magnitude()), 12);

    EXPECT_EQ(V2Int::Distance({0, 0}, {30000, 40000}), V2Int::kFarAway);
    // Dividing by 100 first gives (300, -400), whose length 500 is multiplied back to 50000.
    EXPECT_EQ(V2Int::DistanceLargeNumbers({0, 0}, {30099, -40099}, 100), 50000);
}

TEST(V2Int, ExactDistancesSpanAWholeMapAndAgreeWithReach) {
    const V2Int from{-30000, 40000};
    const V2Int to{30001, -40000};
    // The differences are 60001 and 80000, so the true length is slightly over 100000 and is
    // rounded down. IsWithin follows the rounded value, which is why a reach of 100000 suffices.
    EXPECT_EQ(V2Int::ExactDistance(from, to), 100'000);
    EXPECT_TRUE(V2Int::IsWithin(from, to, 100'000));
    EXPECT_FALSE(V2Int::IsWithin(from, to, 99'999));
    EXPECT_FALSE(V2Int::IsWithin({0, 0}, {3, 4}, 4));
    // Comparing squares alone would accept this, as (-2) * (-2) is above 0.
    EXPECT_FALSE(V2Int::IsWithin(from, from, -2));
}

TEST(V2Int, SquaredDistancesAreReducedAndCapped) {
    EXPECT_EQ(V2Int::SqrMagnitude({0, 0}, {-250, 0}, 100), 4);
    // 45000 squared still fits an int but is capped, while 50000 squared overflows. Both give the
    // same value.
    EXPECT_EQ(V2Int::SqrMagnitude({0, 0}, {45000, 0}, 1), V2Int::kFarAway);
    EXPECT_EQ(V2Int::SqrMagnitude({0, 0}, {50000, 0}, 1), V2Int::kFarAway);
}

TEST(V2Int, DivisionTruncatesAndTheRestWraps) {
    EXPECT_EQ((V2Int{-7, 7} / 2), (V2Int{-3, 3}));
    EXPECT_EQ((V2Int{-7, 11} / V2Int{2, -4}), (V2Int{-3, -2}));
    V2Int halved{-7, 10};
    halved.DivideBy(2);
    EXPECT_EQ(halved, (V2Int{-3, 5}));

    // Signed overflow is undefined in plain C++, so the operators have to wrap by other means.
    EXPECT_EQ((V2Int{INT_MAX, 1} + V2Int{1, 1}), (V2Int{INT_MIN, 2}));
    EXPECT_EQ((V2Int{INT_MAX, 3} * 2), (V2Int{-2, 6}));
}

TEST(RectInt, ContainsItsEdges) {
    // The last two values are width and height, so the right edge is -10 + 1010 = 1000 and belongs
    // to the rectangle.
    const RectInt rect{-10, 0, 1010, 2000};
    EXPECT_TRUE(rect.Contains({-10, 0}));
    EXPECT_TRUE(rect.Contains({1000, 2000}));
    for (const V2Int outside : {V2Int{-11, 0}, V2Int{1001, 0}, V2Int{0, -1}, V2Int{0, 2001}}) {
        EXPECT_FALSE(rect.Contains(outside)) << outside.ToStringCustom();
    }
    EXPECT_FALSE((RectInt{0, 0, -5, 10}.Contains({0, 5})));
}

}  // namespace
}  // namespace tl
