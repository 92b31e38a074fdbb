/*
 * Runs the whole game frame by frame from its start: the front cover stays up for nine frames, and
 * the tenth removes it, completes the initialization and leaves no errors in the log.
 */
#include <gmock/gmock.h>

#include "support/app/test_game.h"

namespace tl {
namespace {

TEST(StartUp, EndsInTheTenthFrameWithoutAComplaint) {
    GameOnMachine run({});
    UiDriver driver(run.platform, run.game.engine, [&] { run.game.Update(); });

    driver.Frames(9);
    EXPECT_TRUE(driver.IsShown("FrontCover"));
    EXPECT_FALSE(run.game.AppInitializationDone());

    driver.Frames();
    EXPECT_FALSE(driver.IsShown("FrontCover"));
    EXPECT_TRUE(run.game.AppInitializationDone());
    EXPECT_THAT(run.platform.log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace tl
