/*
 * Plays the real game against a data folder with known progress, kills it by SIGKILL at its first
 * write there, then launches it again and looks for what it had. The test does so twice over one
 * folder, first for a save and then for a write beside the settings, so the second round also
 * rests on what the first left.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <future>

#include "support/e2e/real_game.h"

namespace tl {
namespace {

constexpr int kLastHuntUnlocked = 5;
constexpr int kHighScore = 123456;

struct SuddenDeathOnScreen : testing::Test, RealGame {
    SuddenDeathOnScreen() : RealGame({640, 360}) {
        // The doubled braces are fmt's escapes, so the file reads {"monster_hunt": 5, "highScore":
        // 123456}.
        const std::string progress =
            fmt::format(R"({{"monster_hunt": {}, "highScore": {}}})", kLastHuntUnlocked, kHighScore);
        EXPECT_TRUE(dataFolder.Write("settings.json", progress));
    }

    // Kills the program the moment that the gesture makes it write to a file of that folder.
    void KillWhileWriting(std::string_view folder, const std::string& gesture) {
        constexpr int kPatienceMilliseconds = 90'000;
        if (HasFailure()) return;
        pollfd watch{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN};
        inotify_add_watch(watch.fd, fmt::format("{}/{}", dataFolder.Location(), folder).c_str(), IN_CREATE | IN_MODIFY);
        // Runs beside the poll, so that the kill need not wait for the gesture to end; the
        // future's destructor waits for it on return.
        const auto meanwhile = std::async(std::launch::async, [&] { desktop.Operate(gesture); });
        EXPECT_EQ(poll(&watch, 1, kPatienceMilliseconds), 1) << gesture << " wrote nothing";
        process->Stop(SIGKILL);
        close(watch.fd);
    }

    void ExpectNothingLost(std::uint32_t seed) {
        EXPECT_EQ(twin->general.progress.GetLastUnlockedMonsterHunt().id, kLastHuntUnlocked);
        EXPECT_EQ(twin->general.progress.highScore, kHighScore);
        EXPECT_EQ(dataFolder.List(Saving::kSaveGameDirectory).size(), 1);
        // This hunt has a map of its own, so only loading brings the old seed back.
        StartFirstHunt();
        AwaitLogged("Successfully loaded", [&] { Tap(Key::F7); });
        Peek();
        EXPECT_EQ(twin->general.seed, seed);
    }
};

TEST_F(SuddenDeathOnScreen, NeitherTheSaveNorTheProgressIsLost) {
    Launch();
    StartFirstHunt();
    Peek();
    const std::uint32_t seed = twin->general.seed;

    KillWhileWriting(Saving::kSaveGameDirectory, "key F5");
    Launch();
    ExpectNothingLost(seed);

    // A watch on a folder does not reach into its subfolders, so writes among the saves do not
    // count here.
    KillWhileWriting(".", "key alt+Return");
    Launch();
    ExpectNothingLost(seed);
}

}  // namespace
}  // namespace tl
