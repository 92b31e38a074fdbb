/*
 * Drives a match frame by frame and checks how time turns into steps, what a step does with queued
 * creations, removals and pending loads, and what it leaves in checksums and the local log. A
 * single-player frame is one step of its own length, while a network match cuts time into fixed
 * steps grouped into turns and halts until the link confirms the next turn. A tape can dictate the
 * step length instead. The test loader and tape are declared before the match, which holds bare
 * pointers to them, so they outlive it.
 */
#include <gmock/gmock.h>

#include "core/local_log.h"
#include "support/simulation/test_match.h"
#include "things/create_thing_request.h"

namespace tl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Step, ASinglePlayerFrameIsOneStepOfItsOwnLength) {
    TestMatch match;
    match.StartEmpty();
    match.Step(250);
    match.Step(7);
    EXPECT_EQ(match.general.gameStepId, 2);
    EXPECT_EQ(match.general.levelDuration, 257);
    EXPECT_THAT(match.You().tracts, ElementsAre(&match.Home()));
}

TEST(Step, ANetworkMatchTakesFixedStepsAndStandsStillAtAnUnconfirmedTurn) {
    TestMatch match;
    match.link.confirmed = false;
    match.StartEmpty({.activePlayers = 2, .network = true});
    match.Step(250);
    EXPECT_EQ(match.general.gameStepId, 0);

    for (int frame = 0; frame < 30; ++frame) match.Step(250);
    // Ten steps of 16 make up the turn, so the match halts at step 10 and a duration of 160
    // however many frames go by.
    EXPECT_EQ(match.general.gameStepId, 10);
    EXPECT_EQ(match.general.levelDuration, 160);

    match.link.confirmed = true;
    match.Step();
    // The waiting time is not made up: this frame brings a single step, which opens turn 2.
    EXPECT_EQ(match.general.gameStepId, 11);
    EXPECT_EQ(match.general.currentLockStepId, 2);
}

TEST(Step, OnlyANetworkStepSkipsTheThingBehindOneThatLeaves) {
    for (const bool network : {false, true}) {
        TestMatch match;
        match.content.thingTypes[kind::Guard].unSpawnDelay = 1;
        match.StartEmpty({.network = network});
        match.Spawn(kind::Tower, slot::You, match.AtHome());
        const ThingHandle fleeting = match.Spawn(kind::Guard, slot::You, match.AtHome(2000)).handle;
        const Thing& behind = match.Spawn(kind::Knight, slot::You, match.AtHome(-2000));

        int timerBefore = 0;
        ASSERT_TRUE(match.RunUntil([&] {
            // Keeps the last value seen while the guard was still there. On the step that removes
            // the guard, the knight next in the list either advances its timer or is passed over
            // and still shows this value.
            if (fleeting) timerBefore = behind.timers.slow;
            return !fleeting;
        }));
        // Both outcomes are pinned, since a change to either alters which things act on that step.
        EXPECT_EQ(behind.timers.slow == timerBefore, network);
    }
}

TEST(Step, QueuedCreationsAreCarriedOutInOrderWithThoseTheyCause) {
    TestMatch match;
    match.StartEmpty();
    const auto request = [&](int kindId, int xp) {
        match.general.CreateCreateThingRequest({.pos = match.AtHome(),
                                                .thingType = &match.content.thingTypes[kindId],
                                                .tract = &match.Home(),
                                                .player = &match.You(),
                                                .gainXp = xp});
    };
    const ThingType& guard = match.content.thingTypes[kind::Guard];
    // Enough experience to rise at once. The guard's successor is queued behind the requests
    // already waiting, so it comes last in the list, yet still within the same step.
    request(kind::Guard, guard.xpToNextLevel);
    request(kind::Archer, 0);
    request(kind::Knight, 0);
    match.Step();

    std::vector<int> kinds;
    for (const Thing* thing : match.general.allThings) kinds.push_back(thing->thingType->id);
    EXPECT_THAT(kinds, ElementsAre(kind::Archer, kind::Knight, guard.nextLevelThingType->id));
    EXPECT_TRUE(match.general.createThingRequests.empty());
}

TEST(Step, TheDeadLeaveNothingBehindForLaterStepsToWalk) {
    TestMatch match;
    match.StartEmpty();
    Thing& tower = match.Spawn(kind::Tower, slot::You, match.AtHome());
    const ThingHandle handle = tower.handle;
    // Leaves the tower waiting in a second list, which the step must also clear once the tower is
    // dead.
    match.general.upgradeThings.push_back(handle);
    tower.DestroyDetailed({});
    // Destruction takes effect in two stages: the handle stays valid until the next step clears
    // the tower away.
    ASSERT_TRUE(handle);

    match.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(match.general.thingPool.Size(), match.general.allThings.size());
    EXPECT_TRUE(match.general.destroyThings.empty());
    EXPECT_TRUE(match.general.upgradeThings.empty());
}

TEST(Step, APendingLoadRunsAfterHalfASecondEvenWhilePaused) {
    struct Saves : MatchLoader {
        bool Exists(std::string_view path) const override { return path != "missing"; }
        void Load(std::string_view path) override { loaded.emplace_back(path); }
        std::vector<std::string> loaded;
    } saves;
    TestMatch match;
    match.general.loader = &saves;

    match.general.StartLoading("missing");
    EXPECT_THAT(match.log.warnings, ElementsAre("Trying to load non existing file"));
    match.general.StartLoading("first");
    match.Step(400);
    // Replaces the first request and starts the delay afresh: 400 + 499 is past 500, yet nothing
    // loads until this request is itself 500 old. No match has been started, and the delay runs
    // all the same.
    match.general.StartLoading("second");
    match.Step(499);
    EXPECT_THAT(saves.loaded, ElementsAre());
    match.Step(1);
    // A further second shows that the request was used up by its one load.
    match.Step(1000);
    EXPECT_THAT(saves.loaded, ElementsAre("second"));
}

TEST(Step, ATapeSetsTheStepLengthAndHearsOfTheRewardsThatWereGranted) {
    struct Tape : MatchTape {
        // Answers 40 whatever it is passed, so the frame of 5 below advances the match by 40.
        int NextStepLength(int) override { return 40; }
        void NoteReward(const Reward&) override { ++rewards; }
        int rewards = 0;
    } tape;
    TestMatch match;
    match.general.tape = &tape;
    match.StartEmpty();
    match.Step(5);
    EXPECT_EQ(match.general.levelDuration, 40);

    const Tract& wild = *match.Home().connectedTracts.front();
    const int food = match.You().resources[resource::Food];
    EXPECT_TRUE(match.general.GrantReward(ResourceReward{resource::Food, 1000}));
    EXPECT_TRUE(match.general.GrantReward(ThingReward{kind::Archer, 5, match.AtHome()}));
    // The neighbouring tract is not the player's, so the archers are refused and the tape is not
    // told: it counts two rewards, not three.
    EXPECT_FALSE(match.general.GrantReward(ThingReward{kind::Archer, 5, wild.currentPos}));
    EXPECT_EQ(match.You().resources[resource::Food], food + 1000);
    EXPECT_EQ(match.You().thingsOfType[kind::Archer], 5);
    EXPECT_EQ(tape.rewards, 2);
}

TEST(CheckSum, EachDetailLevelAddsItsTermsAndWraps) {
    TestMatch match;
    match.StartEmpty({.activePlayers = 2, .network = true});
    Thing& knight = match.Spawn(kind::Knight, slot::You, match.AtHome());
    knight.currentPos = {30, 4};
    knight.hp = 21'000'000;
    knight.hpMax = 22'000'000;
    knight.carringResourceAmount = 5;
    // Fixed amounts keep the sums independent of the starting stock.
    for (Player* player : match.general.players) player->resources = {1, 2, 3};
    match.You().netSelectedThings = {&knight};

    const auto sumAt = [&](int detail) {
        match.general.checkSumDetailLevel = detail;
        return CheckSumOfGame(match.general).sum;
    };
    EXPECT_EQ(sumAt(0), 7);
    EXPECT_EQ(sumAt(1), 21'000'052);
    // 4,300,000,000 does not fit in 32 bits; taking off 2^32 leaves 5,032,704. Level 2 builds on
    // the level 1 sum and comes to 26,122,795.
    EXPECT_EQ(sumAt(2), 21'000'052 + 90'039 + (4'300'000'000 - (1LL << 32)));
    match.general.isNetworkGame = false;
    // Outside a network game the sum is 0, even at the highest detail used here.
    EXPECT_EQ(sumAt(2), 0);
}

TEST(CheckSum, OldOnesAreReleasedButNeverThoseAPeerMayAskFor) {
    for (const int stepsPerTurn : {10, 60}) {
        TestMatch match;
        match.general.gameStepsPerLockstep = stepsPerTurn;
        match.StartEmpty({.network = true});
        match.RunUntil([&] { return match.general.gameStepId == 300; });

        const Player& you = match.You();
        // The first sum outlives its near successors, and with nothing before it the result holds
        // two entries instead of three.
        EXPECT_EQ(you.CheckSumsUpToGameStep(1).size(), 2u);
        EXPECT_EQ(you.checkSums[0]->Str(), "gst: 1\n\n");
        EXPECT_FALSE(you.checkSums[2]);
        // Step 280 with 10 steps to a turn, but 180 with 60: what is kept has to reach back by
        // turns, not by a fixed number of steps.
        const int twoTurnsAgo = 300 - 2 * stepsPerTurn;
        const auto window = you.CheckSumsUpToGameStep(twoTurnsAgo);
        ASSERT_EQ(window.size(), 3u);
        EXPECT_THAT(match.log.warnings, ElementsAre());
        // The step asked for is the middle entry of the three.
        EXPECT_EQ(window[1].value().gameStepId, twoTurnsAgo);
    }
}

TEST(Developers, TheLocalLogKeepsTheLastFortyStepsOfTheScriptedOpening) {
    TestMatch match;
    match.general.developer.runPlayerScripts = true;
    match.general.developer.recordLocalLog = true;
    match.StartEmpty();
    match.Run(50 * TestMatch::kFrame);
    EXPECT_EQ(match.You().thingsOfType[kind::Storehouse], 1);
    EXPECT_GT(match.You().thingsOfType[kind::Worker], 0);

    match.general.localLog.SaveLocalLog(match.dataFolder, "data", 42);
    // A file that was not written reads as empty text, so the checks below fail instead of the
    // test breaking off.
    const std::string text = match.dataFolder.Read("locallog_42.txt").value_or("");
    // Fifty steps were run and forty are kept, so the log opens at 50 - 40 + 1 = 11.
    EXPECT_THAT(text, StartsWith("\ngst 11 lst 11\n"));
    EXPECT_THAT(text, HasSubstr("o: O: lstep 17 plrNet: 1 i1: 2; i2: "));
    EXPECT_THAT(match.events.networkLog, ElementsAre("Saving locallog...", "Locallog is saved in data"));
}

}  // namespace
}  // namespace tl
