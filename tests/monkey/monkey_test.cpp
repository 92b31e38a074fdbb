#include "monkey/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

// A network match may save, but no load may take its place, so its saves are no fault of theirs.
TEST(Monkey, LeavesTheSavesOfANetworkMatchUntried) {
    Monkey monkey(1);
    TestGame& game = monkey.Game();
    game.StartMatch();
    game.general.isNetworkGame = true;
    game.Tap(Key::F5);
    monkey.PlayUntil(monkey.record.seconds + 0.01);

    EXPECT_EQ(monkey.record.events["levelSaved"], 1);
    EXPECT_THAT(monkey.record.faults, testing::Not(Contains(testing::Key(StartsWith("Will not load")))));
}

}  // namespace
}  // namespace tl
