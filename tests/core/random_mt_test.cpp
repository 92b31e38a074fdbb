/*
 * Pins the generator's exact output for fixed seeds, so a change that shifts a single draw fails
 * here.
 */
#include "core/random_mt.h"

#include <gtest/gtest.h>

#include <vector>

namespace tl {
namespace {

// Indexed from 1, as draws are counted.
std::vector<std::uint32_t> Draws(std::uint64_t seed, int count) {
    RandomMT rnd(seed);
    std::vector<std::uint32_t> draws(1);
    for (int i = 0; i < count; ++i) draws.push_back(rnd.RandomInt());
    return draws;
}

TEST(RandomMT, DrawsTheSequenceThatPeersAndReplaysRelyOn) {
    const auto draws = Draws(12345, 2000);
    EXPECT_EQ(draws[1], 2446895526U);
    EXPECT_EQ(draws[624], 3303240486U);
    EXPECT_EQ(draws[625], 1221581008U);
    EXPECT_EQ(draws[626], draws[625]);
    EXPECT_EQ(draws[627], 347087071U);
    EXPECT_EQ(draws[1249], 1211001438U);
    // From draw 625 on, the output repeats with a period of 625: draw 1250 equals draw 625.
    for (int i = 1250; i <= 2000; ++i) ASSERT_EQ(draws[i], draws[i - 625]);
}

TEST(RandomMT, TheSeedsLowestBitAndUpperHalfPlayNoPart) {
    EXPECT_EQ(Draws(12344, 700), Draws(12345, 700));
    EXPECT_EQ(Draws(12345 + (7ULL << 32), 700), Draws(12345, 700));
}

// Read as signed, this seed's draws begin -1848071770, -1045205710, 801687132, 53508187.
TEST(RandomMT, RangesTakeTheSizeOfTheRemainder) {
    RandomMT rnd(12345);
    // An empty range returns its bound and uses no draw, so the first one goes to the next line:
    // -1848071770 % 1000 is -770, and -1000 + 770 gives -230.
    EXPECT_EQ(rnd.Range(5, 5), 5);
    EXPECT_EQ(rnd.Range(-1000, 0), -230);
    EXPECT_EQ(rnd.Value(), 710.0F * 0.001F);
    EXPECT_EQ(rnd.Range(7, 8), 7);
    // With the bounds reversed, 53508187 % -100 is 87, and 105 + 87 lands above both.
    EXPECT_EQ(rnd.Range(105, 5), 192);
    EXPECT_EQ(RandomMT(12345).ValueInt(), 770.0F);
}

}  // namespace
}  // namespace tl
