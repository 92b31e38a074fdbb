#include <gmock/gmock.h>

#include <algorithm>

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
    EXPECT_EQ(FirstDifference(first.general, second.general), "");
    EXPECT_GT(first.Slot(slot::Invaders).resourcesHarvestedEver[resource::Wood], 0);
    EXPECT_THAT(first.log.errors, ElementsAre());
}

}  // namespace
}  // namespace tl
