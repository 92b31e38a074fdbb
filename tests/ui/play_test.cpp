/*
 * Runs one Easy match as a single chain of steps: buy, wait for income, research, group an army,
 * take a tract, wall it and quit. Later steps use what earlier ones left in the match, so the
 * waits are fatal assertions and the order matters. Results are checked both in the match state
 * and in the text on the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/app/test_game.h"
#include "ui/selection.h"

namespace tl {
namespace {

// A player who reads the match as they would the screen, and touches it only with the pointer and the keys.
struct PlayTest : testing::Test, TestGame {
    // The patience counts match time from the moment of the call, not from the start of the match.
    // A pause also ends the wait, and the condition is asked once more at the end, so one met in
    // the last frame still counts.
    bool WaitUntil(const std::function<bool()>& isDone) {
        constexpr int kPatience = 5 * 60 * 1000;
        const int deadline = general.levelDuration + kPatience;
        while (!isDone() && general.levelDuration < deadline && !general.isPaused) {
            platform.clock.Advance(30'000);
            Frames();
        }
        return isDone();
    }

    void Buy(const char* button, int count, V2Int place) {
        Click(button);
        for (int i = 0; i < count; ++i) ClickAt(PixelOf(place));
        if (IsShown("CancelButton")) Click("CancelButton");
        Frames(2);
    }

    // Needs at least one connected tract, since std::ranges::min has no answer for an empty range.
    // On a tie the first one wins.
    Tract& WeakestNeighbour() { return *std::ranges::min(Home().connectedTracts, {}, &Tract::difficulty); }

    std::size_t SelectedCount() const { return layers.manageUI.CurrentSelection().Things().size(); }
};

TEST_F(PlayTest, FromTheFirstStorehouseToTheStatistics) {
    StartMatch({.difficulty = difficulty_level::Easy});
    Seconds(2);

    Buy("storehouse", 1, AtHome(0, -1000));
    Buy("worker", 4, AtHome(1000, 0));
    EXPECT_EQ(You().thingsOfType[kind::Storehouse], 1);
    EXPECT_EQ(TextOf("Resources/Workers"), "6");

    ASSERT_TRUE(WaitUntil([&] { return You().resourcesHarvestedEver[resource::Wood] >= 400; }));

    Click("MoreBuildOptions");
    Click("melee_armor_1");
    Seconds(0.2);
    Click("Back");
    EXPECT_TRUE(You().techTypeIsResearched[tech::MeleeArmor1]);

    ASSERT_TRUE(WaitUntil([&] { return You().resources[resource::Food] >= 900; }));
    Buy("guard", 6, AtHome(-1000, 1000));
    // The bought workers may stand inside this box too, but a box prefers fighters, so exactly the
    // six guards are expected.
    Drag(PixelOf(AtHome(-5200, 4000)), PixelOf(AtHome(5200, -4000)));
    ASSERT_EQ(SelectedCount(), 6);
    KeyDown(Key::LeftControl);
    Tap(Key::Digit1);
    KeyUp(Key::LeftControl);
    Tap(Key::Escape);
    ASSERT_EQ(SelectedCount(), 0);

    Tract& prize = WeakestNeighbour();
    for (int i = 0; i < 3; ++i) Click("ZoomMinus");
    Tap(Key::Digit1);
    ASSERT_EQ(SelectedCount(), 6);
    Click("AttackMove");
    // The pixel is worked out after zooming, because the camera decides where a map point lies on
    // the screen.
    ClickAt(PixelOf(prize.currentPos));
    ASSERT_TRUE(WaitUntil([&] { return prize.owner == &You(); }));
    Frames();
    EXPECT_GT(std::ranges::max(You().thingsOfTypeFraggedEver), 0);
    EXPECT_EQ(TextOf("Resources/Tracts"), "2");

    Buy("wall", 1, prize.currentPos + V2Int{3000, 0});
    EXPECT_TRUE(prize.wallPoints[direction::Right].thing);

    Click("MenuButton");
    Click("Quit");
    Frames();
    EXPECT_TRUE(IsShown("StatsMenu"));
    EXPECT_FALSE(IsShown("InGameUI"));
    EXPECT_EQ(platform.log.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace tl
