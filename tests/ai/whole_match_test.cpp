/*
 * Plays matches step by step and checks that a computer faction makes progress and that a seed
 * always leads to the same state. Play is the loop for the repeatability test, with a random
 * player giving orders before each step. The last two tests check the digest and the dump
 * themselves, since a comparison that overlooked a field would let differing matches pass.
 */
#include <gmock/gmock.h>

#include "support/simulation/match_digest.h"
#include "support/simulation/random_player.h"
#include "support/simulation/test_match.h"
#include "things/create_thing_request.h"

namespace tl {
namespace {

constexpr int kMinute = 60000;
constexpr MatchOptions kContest{
    .mapSize = 4, .gameMode = mode::ImperialConflict, .activePlayers = 3, .difficulty = difficulty_level::Normal};

void Play(TestMatch& match, const MatchOptions& options, int duration) {
    // Set before the start, so that a human side that is beaten does not cut the match short.
    match.general.developer.ignoreLossCondition = true;
    match.Start(options);
    // The random player gets the match's own seed, so its orders repeat along with everything
    // else.
    RandomPlayer human(match.general, options.seed, Manners::AlsoUnlawful);
    while (match.general.levelDuration < duration && !match.general.levelIsFinished) {
        human.Act();
        match.Step();
    }
}

TEST(WholeMatch, AFactionGathersBuildsRecruitsResearchesAndConquers) {
    TestMatch match;
    match.general.developer.ignoreLossCondition = true;
    match.Start(kContest);
    const Player& rival = match.Slot(slot::Invaders);
    const auto hasRecruited = [&] {
        return std::ranges::count_if(rival.things, [](const Thing* thing) {
                   return thing->thingType->isMobile && !thing->thingType->isWorker;
               }) > 10;
    };

    // The stages share one match, so each wait goes on from the state the one before left.
    EXPECT_TRUE(match.RunUntil([&] { return rival.thingsOfType[kind::Storehouse] > 0; }, kMinute));
    EXPECT_TRUE(match.RunUntil([&] { return rival.resourcesHarvestedEver[resource::Wood] > 500; }, 3 * kMinute));
    EXPECT_TRUE(match.RunUntil(hasRecruited, 10 * kMinute));
    EXPECT_TRUE(match.RunUntil([&] { return rival.tracts.size() > 2; }, 10 * kMinute));
    const auto& researched = rival.techTypeIsResearched;
    EXPECT_TRUE(
        match.RunUntil([&] { return std::count(researched.begin(), researched.end(), true) > 0; }, 10 * kMinute));
    EXPECT_THAT(match.log.errors, testing::IsEmpty());
}

TEST(WholeMatch, ASeedGivesTheSameMatchWhateverWasPlayedBefore) {
    TestMatch veteran;
    // A match with another seed, map size and number of players, so anything the next start fails
    // to reset would show up as a difference.
    Play(veteran, {.seed = 7, .mapSize = 5, .activePlayers = 4}, kMinute / 2);
    TestMatch newcomer;
    // The newcomer takes over this timer before its match, as the veteran enters the contest with
    // a value left from its first one.
    newcomer.general.slowTimer = veteran.general.slowTimer;

    Play(veteran, kContest, 2 * kMinute);
    Play(newcomer, kContest, 2 * kMinute);

    EXPECT_EQ(FirstDifference(veteran.general, newcomer.general), "");
}

TEST(WholeMatch, TheDigestNoticesASingleFieldAndASingleDraw) {
    TestMatch match;
    match.Start();
    const std::uint64_t digest = MatchDigest(match.general);
    const std::string dump = MatchDump(match.general);

    Thing& thing = *match.general.allThings[3];
    --thing.hp;
    EXPECT_NE(MatchDigest(match.general), digest);
    EXPECT_THAT(FirstDifference(dump, MatchDump(match.general)), testing::StartsWith("\"things[3].hp "));

    // Putting the point back must restore the digest, which shows that it depends on the state and
    // not on how often it was taken.
    ++thing.hp;
    EXPECT_EQ(MatchDigest(match.general), digest);
    match.general.rnd.RandomInt();
    EXPECT_NE(MatchDigest(match.general), digest);
}

TEST(WholeMatch, TheDigestCoversAThingThatIsYetToBeMade) {
    TestMatch match;
    match.StartEmpty();
    Thing& guard = match.Spawn(kind::Guard, slot::You, match.AtHome());
    // Enough experience for a promotion leaves a request in the queue, and no step follows to
    // carry it out. Both at(0) and value() below throw if the request or its traits are absent.
    ASSERT_TRUE(guard.GainXp(guard.xpMax));
    const std::string dump = MatchDump(match.general);

    ++match.general.createThingRequests.at(0).traits.value().damageFactor;
    EXPECT_THAT(FirstDifference(dump, MatchDump(match.general)), testing::HasSubstr("traits.damageFactor"));
}

}  // namespace
}  // namespace tl
