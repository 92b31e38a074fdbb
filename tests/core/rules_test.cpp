/*
 * Checks the rules of play in small pieces: income, prices, unlocks, tract lookup, level tables,
 * geometry, chance and a few containers. Tests that need a world build a TestMatch, and where a
 * rule depends on content they change that content before starting the match. The level and
 * direction tests get by with a bare TestContent. Many expected figures follow from integer
 * arithmetic, so they also pin the rounding.
 */
#include <gmock/gmock.h>

#include "core/action_rules.h"
#include "core/developer_aids.h"
#include "core/level_lookup.h"
#include "core/map_math.h"
#include "core/rolling_average.h"
#include "core/shuffle.h"
#include "core/thread_safe_list.h"
#include "platform/vec2.h"
#include "support/simulation/test_match.h"

namespace tl {
namespace {

using testing::ElementsAre;

TEST(Income, IsRaisedOnlyForComputersInAnImperialConflictAndWithinBounds) {
    const struct {
        int gameMode, slotId, factor, gained;
    } cases[] = {
        {mode::ImperialConflict, slot::Invaders, 1600, 16}, {mode::ImperialConflict, slot::Invaders, 800, 10},
        {mode::ImperialConflict, slot::Invaders, 6000, 50}, {mode::ImperialConflict, slot::You, 1600, 10},
        {mode::FullConquest, slot::Invaders, 1600, 10},
    };
    TestMatch match;
    for (const auto& expected : cases) {
        // The factor is in thousandths and works as if held between 1000 and 5000: 1600 turns 10
        // into 16, 800 still gives 10 rather than 8, and 6000 gives 50 rather than 60.
        match.content.aiDifficultyLevels[ai_level::Medium].incomeFactor = expected.factor;
        match.Start({.gameMode = expected.gameMode, .activePlayers = 2});
        Player& player = match.Slot(expected.slotId);
        const int before = player.resources[resource::Wood];
        player.GainResource(resource::Wood, 10);
        EXPECT_EQ(player.resources[resource::Wood] - before, expected.gained);
        // The harvest total counts the raised amount, and a new Start sets it back to zero.
        EXPECT_EQ(player.resourcesHarvestedEver[resource::Wood], expected.gained);
    }
}

TEST(Prices, EveryResourceMustSufficeAndFactorsRoundDown) {
    TestMatch match;
    Player player(match.general, slot::You);
    const ThingType type{.prices = {100, 0, 50}};
    EXPECT_FALSE(HasResourcesToBuy(player, type));
    player.resources[resource::Gold] = 50;
    EXPECT_TRUE(HasResourcesToBuy(player, type));
    // Here the factor is a plain multiplier: 2 asks for 100 gold, and the player has 50.
    EXPECT_FALSE(HasResourcesToBuy(player, type, 2));

    // This factor is in thousandths: 101 * 1500 / 1000 is 151.5, of which 151 is taken.
    SpendResourcesList(player, {101, 0, 0}, 1500);
    EXPECT_THAT(player.resources, ElementsAre(650 - 151, 500, 50));
}

TEST(Unlocks, AKindOpensOnceEveryKindItRequiresHasBeenBuilt) {
    TestMatch match;
    auto& kinds = match.content.thingTypes;
    // The empty entry neither blocks the unlock nor ends the list: the Tower behind it still
    // counts.
    kinds[kind::Knight].unlockRequirements = {&kinds[kind::Barracks], nullptr, &kinds[kind::Tower]};
    match.StartEmpty({.activePlayers = 2});

    // The Barracks is gone before the Tower stands, so the unlock rests on what was ever built,
    // not on what the player still owns.
    match.Spawn(kind::Barracks, slot::You, match.AtHome()).DestroyDetailed({});
    EXPECT_TRUE(match.You().thingTypeIsLocked[kind::Knight]);
    match.Spawn(kind::Tower, slot::You, match.AtHome());
    EXPECT_FALSE(match.You().thingTypeIsLocked[kind::Knight]);
    EXPECT_TRUE(match.Slot(slot::Invaders).thingTypeIsLocked[kind::Knight]);
}

TEST(Queries, ThePointsCellIsFoundByTruncation) {
    TestMatch match;
    match.StartEmpty();
    const General& general = match.general;
    // The figures fit cells 11,000 wide with the first one centred on 0: (5500 + 5500) / 11000 is
    // 1. Division towards zero puts -6000 in cell 0 as well, since -500 / 11000 is 0, while -16500
    // gives -1 and so no tract.
    const std::pair<V2Int, Tract*> cases[] = {
        {{5499, 0}, general.tractsGrid[0][0]},  {{5500, 0}, general.tractsGrid[1][0]},
        {{0, 27499}, general.tractsGrid[0][2]}, {{0, 27500}, nullptr},
        {{-6000, 0}, general.tractsGrid[0][0]}, {{-16500, 0}, nullptr},
    };
    for (const auto& [point, tract] : cases) {
        EXPECT_EQ(general.TractWithPointGridOnly(point), tract) << point.ToStringCustom();
    }
    // Unlike the grid lookup, this one also tests the point against the tract's own extent, and
    // the last argument tightens that test by a margin.
    EXPECT_EQ(general.TractWithPoint({-6000, 0}), nullptr);
    EXPECT_EQ(general.TractWithPoint({-4800, 0}), general.tractsGrid[0][0]);
    EXPECT_EQ(general.TractWithPoint({-4800, 0}, 500), nullptr);
}

TEST(Queries, FarTractsOfALargeMapDoNotPassForNearOnes) {
    TestMatch match;
    match.StartEmpty({.mapSize = 7});
    General& general = match.general;
    // 65,536 from the last column: the square of that is 0 in 32 bits.
    const V2Int point{66000 - 65536, 0};
    EXPECT_EQ(&general.ClosestTractToPoint(point), general.tractsGrid[0][0]);
    // Halfway between the first two columns, the lower one wins the tie.
    EXPECT_EQ(&general.ClosestTractToPoint({5500, 0}), general.tractsGrid[0][0]);
    EXPECT_EQ(ClosestTractToPointFromTractList(point, general.tracts.All(), &match.You()), &match.Home());
    // The offset is 65,536 again, so a squared distance kept in 32 bits would come out as 0.
    EXPECT_EQ(general.DistanceToClosestHumanPlayerStartTract(match.AtHome(65536)), 65536);
}

TEST(Queries, LevelsAreFoundByTheirValues) {
    const TestContent built;
    EXPECT_EQ(DifficultyNameFromMultiplier(built.content, 4000), "Extreme");
    EXPECT_EQ(AIDifficultyNameFromMultiplier(built.content, 1001), "Brutal");
    EXPECT_EQ(MapSizeNameFromMultiplier(built.content, 7), "XL");
    // A value has to match an entry exactly: 6 is not taken for the neighbouring 7.
    EXPECT_EQ(MapSizeNameFromMultiplier(built.content, 6), "Not known");
}

TEST(Queries, TheNextLevelStaysInsideItsTable) {
    const TestContent built;
    EXPECT_EQ(EasierDifficulty(built.content, 2200), 1600);
    EXPECT_EQ(HarderDifficulty(built.content, 12000), 12000);
    // The harder level can be lower than the value passed in, as 1000 is here.
    EXPECT_EQ(HarderDifficulty(built.content, 5000), 1000);
    EXPECT_EQ(EasierAIDifficulty(built.content, 750), 750);
    EXPECT_EQ(HarderAIDifficulty(built.content, 1000), 1001);
}

TEST(MapMath, DirectionsAndOffsets) {
    TestContent built;
    EXPECT_EQ(OppositeDirection(direction::Down, built.log), direction::Up);
    // A value that is no direction yields -1 and a log entry, so callers must be ready for -1.
    EXPECT_EQ(OppositeDirection(area::Disc, built.log), -1);
    EXPECT_TRUE(built.log.Mentions("Opposite direction: result = -1"));
    // Rounds towards zero; rounding down would give -2000.
    EXPECT_EQ(ToGrid(-1999), -1000);
    // The result is an offset, not a position: (0, -4) scaled to length 2. Equal points have no
    // direction to scale and give a zero offset.
    EXPECT_EQ(TranslateTowardsPointVector2({1, 1}, {1, -3}, 2), (Vec2{0, -2}));
    EXPECT_EQ(TranslateTowardsPointVector2({1, 1}, {1, 1}, 2), Vec2{});
    EXPECT_EQ(PointDirection({0, 0}, {10, 0}), direction::Right);
    // The larger component does not decide: going right, a rise of 5 over 10 is already Up, while
    // the same slope going left stays Left.
    EXPECT_EQ(PointDirection({0, 0}, {10, 5}), direction::Up);
    EXPECT_EQ(PointDirection({0, 0}, {10, -5}), direction::Down);
    EXPECT_EQ(PointDirection({10, 0}, {0, 5}), direction::Left);
    // (-3000, 4000) is 5000 long, so scaling it to 1000 gives (-600, 800).
    EXPECT_EQ(TranslateTowardsPoint({1000, 0}, {-2000, 4000}, 1000), (V2Int{-600, 800}));
    EXPECT_EQ(TranslateTowardsPoint({5, 5}, {5, 5}, 1000), V2Int{});
}

TEST(Chance, AShuffleDrawsForEveryEntryAndAZeroOffsetNotAtAll) {
    RandomMT rnd;
    RandomMT expected;
    std::vector<int> one{1};
    ShuffleDeterministic(one, rnd);
    TranslateInRandomDirectionDeterministic(rnd, 0);
    // Stands for the shuffle's draw, made although one entry has nothing to swap. One draw more or
    // less would shift what later users of the generator get.
    expected.RandomInt();
    EXPECT_EQ(rnd, expected);
}

TEST(Chance, TheSplittersKeepTheirProportions) {
    Splitters splitters;
    std::vector<int> even;
    std::vector<int> uneven;
    for (int i = 0; i < 6; ++i) {
        even.push_back(splitters.EvenlySplitZeroOrOne());
        uneven.push_back(splitters.UnEvenlySplitZeroOrOne());
    }
    EXPECT_THAT(even, ElementsAre(1, 0, 1, 0, 1, 0));
    EXPECT_THAT(uneven, ElementsAre(1, 1, 0, 1, 1, 0));
}

TEST(RollingAverage, RisesAtOnceAndFallsByATenth) {
    RollingAverage average(2, 100);
    average.Add(50, 0);
    // A lower value moves the average a tenth of the way: 100 - (100 - 50) / 10 is 95. The higher
    // 300 below replaces it at once.
    EXPECT_THAT(average.playerAverages, ElementsAre(95, 100));
    average.Add(300, 0);
    EXPECT_EQ(average.GetMax(), 300);
}

TEST(ThreadSafeList, RefusesAnIndexOutOfRangeAndStaysUsable) {
    ThreadSafeList<int> list;
    for (const int value : {1, 2, 1}) list.Add(value);
    EXPECT_FALSE(list.RemoveAt(3));
    // Two entries from index 2 would run past the three present, so none is removed.
    EXPECT_FALSE(list.RemoveRange(2, 2));
    EXPECT_FALSE(list.Set(-1, 0));
    EXPECT_FALSE(list.Get(3));

    // An index equal to the count is accepted and appends. The list then goes 1 2 1 4, 2 1 4
    // (Remove takes the first match), 1 4, 1 5.
    EXPECT_TRUE(list.Insert(3, 4));
    EXPECT_TRUE(list.Remove(1));
    EXPECT_TRUE(list.RemoveRange(0, 1));
    EXPECT_TRUE(list.Set(1, 5));
    EXPECT_THAT((std::vector{list.Get(0), list.Get(1)}), ElementsAre(1, 5));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(Developers, AnyArgumentThatMentionsDebuggingSwitchesItOn) {
    const std::string_view arguments[] = {"tractlords", "--debug-mode"};
    DeveloperSwitches switches;
    GetCommandLineArguments({arguments, 1}, switches);
    EXPECT_FALSE(switches.debugMode);
    GetCommandLineArguments(arguments, switches);
    EXPECT_TRUE(switches.debugMode);
}

}  // namespace
}  // namespace tl
