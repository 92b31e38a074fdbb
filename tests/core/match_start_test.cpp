/*
 * Starts whole matches through TestMatch and checks the state they begin with: seed, turn length,
 * map, players, leaders and resources. Several tests start twice on one General, or compare two of
 * them with FirstDifference, because a start has to clear what an earlier match left behind. That
 * matters most for network games, where peers with different pasts must begin in the same state.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "content/tuning.h"
#include "support/simulation/match_digest.h"
#include "support/simulation/test_match.h"

namespace tl {
namespace {

using testing::ElementsAre;

TEST(MatchStart, ASeedDecidesTheWholeMatch) {
    const MatchOptions options{.mapSize = 4, .gameMode = mode::ImperialConflict, .activePlayers = 4};
    TestMatch first;
    TestMatch second;
    for (TestMatch* match : {&first, &second}) {
        match->Start(options);
        match->Run(60000);
    }
    // FirstDifference gives an empty string when it finds the two states equal.
    EXPECT_EQ(FirstDifference(first.general, second.general), "");
    // Guards against an empty comparison: two matches in which nothing happened would be equal
    // too.
    EXPECT_GT(first.Slot(slot::Invaders).resourcesHarvestedEver[resource::Wood], 0);
    EXPECT_THAT(first.log.errors, ElementsAre());
}

TEST(MatchStart, APeerThatHasPlayedBeforeStartsLikeAFreshOne) {
    TestMatch veteran;
    veteran.Start({.seed = 777, .mapSize = 7, .gameMode = mode::MonsterHunt});
    veteran.Run(3000);
    // Leaves traces of the first match on purpose: a used splitter, a pending victory and an
    // unpaid reward. None of them may show in the comparison below.
    veteran.general.splitters.UnEvenlySplitZeroOrOne();
    veteran.general.DeclareVictoryWithDelay();
    veteran.general.startRewards[resource::Gold] = true;

    TestMatch fresh;
    for (TestMatch* match : {&veteran, &fresh}) {
        // The first match of a run settles this value, and the veteran's was a local one. Without
        // setting it on both sides, the veteran would play with 1 step per lockstep and the fresh
        // peer with 10.
        match->general.gameStepsPerLockstep = 10;
        match->Start({.activePlayers = 2, .network = true});
        match->Run(12000);
    }
    EXPECT_EQ(FirstDifference(veteran.general, fresh.general), "");
    // The lookup must not find a tract that the size 7 map left in the point grid.
    EXPECT_EQ(veteran.general.TractWithPointGridOnly({3 * kTractPitch, 0}), nullptr);
}

TEST(MatchStart, TheRunsFirstMatchSettlesTheTurnLength) {
    for (const bool networkFirst : {false, true}) {
        TestMatch match;
        match.Start({.network = networkFirst});
        match.Start({.network = !networkFirst});
        // The second start has the opposite network flag, yet the value from the first one stays:
        // 10 after a network start, 1 after a local one.
        EXPECT_EQ(match.general.gameStepsPerLockstep, networkFirst ? 10 : 1);
    }
}

TEST(MatchStart, SeedsAreRoundedToSinglePrecisionUnlessTheLobbyGivesOne) {
    TestMatch match;
    General& general = match.general;
    // Near 100 million a float can only hold multiples of 8, so the highest seed that can be drawn
    // ends up as 100000000.
    general.ResetSetSeed(General::kSeedDrawLimit - 1);
    EXPECT_EQ(general.seed, 100000000u);
    EXPECT_EQ(general.multiplayerSeed, 100000000u);

    general.isNetworkGame = true;
    // This number is not a multiple of 8 and would become 99999992 if it were rounded. The lobby's
    // seed also has to win over the 20000 passed in.
    general.multiplayerSeed = 99999991;
    general.ResetSetSeed(20000);
    EXPECT_EQ(general.seed, 99999991u);
    EXPECT_EQ(general.rnd, RandomMT(99999991));
}

TEST(MatchStart, ARejectedMapStartsTheMatchOverButPaysTheRewardOnce) {
    TestMatch match;
    match.general.startRewards[resource::Gold] = true;
    match.Start({.seed = 1483, .mapSize = 5});  // one of the rare seeds whose first map falls apart

    EXPECT_EQ(match.events.mapAttempts, 2);
    EXPECT_TRUE(match.log.Mentions("Map generation failed due to invalid pathing"));
    // The second attempt must neither announce another start nor add to the first one's tracts and
    // players: 5 x 5 tracts are 25, not 50.
    EXPECT_EQ(match.events.starts.size(), 1u);
    EXPECT_EQ(match.general.tracts.size(), 25u);
    EXPECT_EQ(match.general.players.size(), 5u);
    EXPECT_EQ(std::ranges::min(match.general.allThings, {}, &Thing::permaId)->permaId, 2);
    EXPECT_EQ(match.You().resources[resource::Gold], 5000 + match.You().race->startResourceBonuses[resource::Gold]);
    EXPECT_FALSE(match.general.startRewards[resource::Gold]);
}

TEST(MatchStart, FactionsStartWithTheirBonusesAndNeverInDebt) {
    TestMatch match;
    match.content.races[race::King].startResourceBonuses = {-9999, 100, 0};
    match.Start({.gameMode = mode::ImperialConflict, .activePlayers = 2, .aiLevel = ai_level::Brutal});

    // A bonus of -9999 stops at 0, and a bonus of 100 on a base of 500 gives 600.
    EXPECT_THAT(match.You().resources, ElementsAre(0, 600, 0));
    EXPECT_THAT(match.Slot(slot::Monsters).resources, ElementsAre(650, 500, 0));
    const Player& rival = match.Slot(slot::Invaders);
    // Repeats the match's own first draw. The rival's leader must come from the first number after
    // seeding, so a new draw placed ahead of it in the start would pick another leader and fail
    // here.
    RandomMT firstDraw(MatchOptions{}.seed);
    const auto& recommended = match.content.racesRecommendedForAI;
    ASSERT_EQ(rival.race, recommended[firstDraw.Range(0, static_cast<int>(recommended.size()))]);
    EXPECT_EQ(rival.resources[resource::Gold], 2000 + rival.race->startResourceBonuses[resource::Gold]);
}

TEST(MatchStart, TheClientTakesTheSecondSeatAndTheLobbyGivesEveryLeader) {
    TestMatch match;
    match.link.netId = 2;
    match.general.otherPlayerSelectedRaceIds[slot::Invaders] = race::Mage;
    // The race given here must lose to the Mage that the lobby chose for this slot.
    match.Start({.gameMode = mode::MonsterHunt, .activePlayers = 2, .race = race::Barbarian, .network = true});

    EXPECT_EQ(match.You().id, slot::Invaders);
    EXPECT_EQ(match.general.PlayerWithNetId(2), &match.You());
    EXPECT_EQ(match.You().race->id, race::Mage);
    EXPECT_EQ(match.Slot(slot::Monsters).race->id, race::King);
    EXPECT_TRUE(match.Slot(slot::You).isHumanPlayer);
    EXPECT_EQ(match.general.victoryCondition, VictoryCondition::Conquest);
}

TEST(MatchStart, AFreshMatchWaitsForItsBriefingButARestartDoesNot) {
    TestMatch match;
    match.general.StartGame();
    match.Step();
    // The step counter stands still until the briefing is over. RestartLevel skips that wait, so
    // the same single Step then counts.
    EXPECT_EQ(match.general.gameStepId, 0);

    match.general.RestartLevel(54321);
    match.Step();
    EXPECT_EQ(match.general.gameStepId, 1);
    EXPECT_EQ(match.general.seed, 54321u);
    EXPECT_THAT(match.events.starts, ElementsAre(true, false));
}

}  // namespace
}  // namespace tl
