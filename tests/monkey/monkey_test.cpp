#include "monkey/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(Monkey, RandomInputGetsIntoMatchesAndBreaksNothing) {
    Monkey monkey(1);
    monkey.PlayUntil(5 * 60);

    EXPECT_THAT(monkey.record.faults, testing::IsEmpty());
    EXPECT_GT(monkey.record.matchSeconds, 30);
    EXPECT_GT(monkey.record.presses.size(), 30);
}

}  // namespace
}  // namespace tl
