#include "monkey/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/saves/saving.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

using testing::Contains;
using testing::StartsWith;

TEST(Monkey, RandomInputGetsIntoMatchesAndBreaksNothing) {
    Monkey monkey(1);
    monkey.PlayUntil(5 * 60);

    EXPECT_THAT(monkey.record.faults, testing::IsEmpty());
    EXPECT_GT(monkey.record.matchSeconds, 30);
    EXPECT_GT(monkey.record.presses.size(), 30);
}

// A network match may save, but no load may take its place, so its saves are no fault of theirs. Any other match's
// save is tried, and one that will not load is a fault.
TEST(Monkey, TriesTheSavesOfEveryMatchButANetworkOne) {
    for (const bool isNetworkGame : {false, true}) {
        SCOPED_TRACE(isNetworkGame ? "network match" : "single-player match");
        Monkey monkey(1);
        TestGame& game = monkey.Game();
        game.StartMatch();
        game.general.isNetworkGame = isNetworkGame;
        game.Tap(Key::F5);
        ASSERT_TRUE(game.platform.dataFolder.Write(Saving::PathOf(Saving::kQuickSaveGameName), "no save"));
        monkey.PlayUntil(monkey.record.seconds + 0.01);

        EXPECT_EQ(monkey.record.events["levelSaved"], 1);
        const auto fault = testing::Key(StartsWith("Will not load"));
        if (isNetworkGame) {
            EXPECT_THAT(monkey.record.faults, testing::Not(Contains(fault)));
        } else {
            EXPECT_THAT(monkey.record.faults, Contains(fault));
        }
    }
}

}  // namespace
}  // namespace tl
