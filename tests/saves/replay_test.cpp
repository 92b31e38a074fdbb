/*
 * Records matches and watches them in a second, separate match to see that they come out the same.
 * The fixture is itself the match being played, and viewer receives its replay file. The tests
 * cover uneven frame times and leftover settings, what a viewer may not do or gain, when a replay
 * is written, and what happens when there is none to load.
 */
#include "net/saves/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/saves/saved_match.h"
#include "support/simulation/match_digest.h"
#include "support/simulation/random_player.h"

namespace tl {
namespace {

constexpr DateTime kPumpkinSeason{.year = 2024, .month = 10, .day = 31};

bool OffersPumpkins(const ManageContent& content) {
    return std::ranges::count(content.races[race::King].reqruitList, kind::HauntedPumpkin, &ThingType::id) > 0;
}

struct Replays : testing::Test, SavedMatch {
    using TestMatch::Run;

    // With stalls, a pause and a reward of each sort.
    void PlayUnevenly(int steps) {
        RandomPlayer player(general, 5);
        // Fixed seeds here and for the player make the uneven match the same on each run.
        std::mt19937 dice(6);
        for (int step = 0; step < steps; ++step) {
            player.Act();
            // Set anew before each step, so steps 701 to 749 are paused and the reward at step 720
            // falls within the pause.
            general.isPaused = general.levelIsFinished || (step > 700 && step < 750);
            if (step == 720) general.GrantReward(ResourceReward{resource::Gold, 3000});
            if (step == 1500) general.GrantReward(ThingReward{kind::Knight, 3, AtHome(500)});
            // Steps 499, 999 and so on stall for 333; the others take 0 to 59.
            Step(step % 500 == 499 ? 333 : static_cast<int>(dice() % 60));
        }
    }

    // Returns the time that it took.
    int WatchToTheEnd(int frameTime) {
        int elapsed = 0;
        // Also stops when the viewer pauses, since its step count might then never reach the end.
        for (; viewer.general.gameStepId < general.gameStepId && !viewer.general.isPaused; elapsed += frameTime) {
            viewer.Step(frameTime);
        }
        return elapsed;
    }

    SavedMatch viewer;
};

TEST_F(Replays, AMatchWithUnevenFramesComesOutAlikeAtAnyFrameRate) {
    // All that an earlier match, the calendar and the adverts can leave behind.
    content.SetRecruitingDate(kPumpkinSeason);
    general.gameStepsPerLockstep = 3;
    for (const MatchOptions& options :
         {MatchOptions{.seed = 21, .gameMode = mode::MonsterHunt, .race = race::ArcaneAlliance, .hunt = 2},
          {.seed = 22, .gameMode = mode::ImperialConflict, .activePlayers = 3, .aiLevel = ai_level::Brutal}}) {
        // Set again before each match, so that both start with leftovers for the replay to carry.
        general.slowTimer = 3210;
        general.startRewards[resource::Food] = true;
        Start(options);
        PlayUnevenly(6000);
        ASSERT_GT(general.orders.History().size(), 100U);

        for (const int frameTime : {7, 100}) {
            ASSERT_TRUE(viewer.WatchFile(ReplayFile()));
            // Time is counted in whole frames, so it may miss the recorded length by up to one
            // frame.
            EXPECT_NEAR(WatchToTheEnd(frameTime), general.levelDuration, frameTime);
            EXPECT_EQ(FirstDifference(general, viewer.general), "");
        }
    }
}

TEST_F(Replays, TheViewerNeitherActsNorEarnsNorLosesAnything) {
    content.SetRecruitingDate(kPumpkinSeason);
    general.gameStepsPerLockstep = 5;
    Start();
    Play(1000);
    viewer.general.startRewards[resource::Wood] = true;
    ASSERT_TRUE(viewer.WatchFile(ReplayFile()));
    // The date was set only on the recording side, so the viewer's offer comes from the file.
    EXPECT_TRUE(OffersPumpkins(viewer.content));
    EXPECT_TRUE(viewer.log.Mentions("Destroying things. Things count: 0"));

    EXPECT_FALSE(viewer.general.AddOrderMoveAllSelected(viewer.AtHome(), viewer.You(), false));
    EXPECT_FALSE(viewer.general.GrantReward(ResourceReward{resource::Gold, 1}));
    viewer.Run(3000);
    EXPECT_GT(viewer.general.levelDuration, 2900) << "it goes on past the recording";
    viewer.general.DeclareVictory();
    EXPECT_TRUE(viewer.general.progress.recentlyUnlockedItems.empty());
    EXPECT_EQ(viewer.ReplayFile(), ReplayFile());

    // An ordinary start drops what the replay brought, its season and its lockstep of 5, while the
    // wood reward set before watching is still there to be paid out.
    viewer.Start();
    EXPECT_FALSE(OffersPumpkins(viewer.content));
    EXPECT_EQ(viewer.general.gameStepsPerLockstep, 1);
    EXPECT_GT(viewer.You().resources[resource::Wood], 5000);
}

TEST_F(Replays, OneIsWrittenOnlyOnRequestAndOnlyOfAWholeMatch) {
    Start();
    Run(100 * kFrame);
    general.developer.autoSaveReplays = false;
    EXPECT_EQ(ReplayFile(), "");
    EXPECT_TRUE(log.Mentions("Saving replay is turned off atm"));

    general.developer.autoSaveReplays = true;
    const std::string file = ReplayFile();
    const Replay replay = nrbf::Read<Replay>(file).value();
    // A hundred frames leave a hundred check sums, and the step number stands one ahead of them.
    EXPECT_EQ(replay.lastGameStep, 101);
    EXPECT_EQ(replay.gameStepCheckSums.length, 100);

    ASSERT_TRUE(LoadFile(SaveFile()));
    Run(1000);
    // A match resumed from a save lacks its beginning, so the request leaves the earlier file as
    // it was.
    EXPECT_EQ(ReplayFile(), file);
}

TEST_F(Replays, WithoutOneTheMenuStays) {
    // Asked before any file is put in place, so the answer is that none exists, not that one is
    // damaged.
    EXPECT_EQ(replays.LoadReplay(), LoadFailure::Missing);
    EXPECT_FALSE(WatchFile("nonsense"));
    EXPECT_TRUE(general.isInMainMenu);
    EXPECT_EQ(events.mapAttempts, 0);
}

}  // namespace
}  // namespace tl
