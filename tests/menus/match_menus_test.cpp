/*
 * Plays the menus around a match with simulated clicks and keys, then compares the widgets on
 * screen with the state in general. Tests about the briefing begin with StartBriefedMatch, the
 * others with StartMatch, after which no briefing has to be dismissed. Both helpers of the fixture
 * end with Frames, because a menu opened by a direct call has to be drawn before its widgets are
 * looked up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/app/test_game.h"

namespace tl {
namespace {

using testing::HasSubstr;

struct MatchMenus : testing::Test, TestGame {
    void StartBriefedMatch() {
        general.noMoreIntro = false;
        general.mapSize = 2;
        general.activePlayersNr = 1;
        general.StartGame();
        Frames();
    }

    void OpenPauseMenu() {
        layers.menus.ShowIngameMenu();
        Frames();
    }
};

TEST_F(MatchMenus, TheMatchWaitsForTheBriefing) {
    StartBriefedMatch();
    Seconds(1);
    // A whole second has passed and the match clock still reads zero, so the briefing holds the
    // match itself and not just the view of it.
    EXPECT_EQ(general.levelDuration, 0);
    EXPECT_EQ(TextOf("IntroText/Title"), general.gameMode->name);
    EXPECT_EQ(TextOf("IntroText/Text"), general.gameMode->description);

    // The same press must not go on to open the pause menu.
    KeyDown(Key::Escape);
    // Escape stays down for five frames, so reading the same press again in a later frame would
    // show up as an open pause menu.
    Frames(5);
    KeyUp(Key::Escape);
    EXPECT_FALSE(IsShown("IntroText"));
    EXPECT_FALSE(IsShown("InGameMenu"));
    EXPECT_GT(general.levelDuration, 0);
}

TEST_F(MatchMenus, BriefingsGiveTheFirstTipAndTheOthersInTurn) {
    // Tip 0 stands in every briefing while the second tip runs from 1 to 7. The eighth briefing
    // expects 1 again: the turn wraps past 0, which would repeat the standing tip.
    for (int tip : {1, 2, 3, 4, 5, 6, 7, 1}) {
        StartBriefedMatch();
        EXPECT_EQ(TextOf("StandingTip"), content.tutorialTips[0].text);
        EXPECT_EQ(TextOf("NextTip"), content.tutorialTips[tip].text);
        Click("IntroText/Continue");
        EXPECT_FALSE(general.isPaused);
    }
}

TEST_F(MatchMenus, ThePauseMenuNamesTheLevelAndHoldsTheMatch) {
    StartMatch({.activePlayers = 1, .difficulty = difficulty_level::Hard});
    OpenPauseMenu();
    EXPECT_TRUE(general.isPaused);
    EXPECT_TRUE(IsShown("MenuBackDarken") && !IsShown("MenuBackImage"));
    EXPECT_EQ(TextOf("InGameMenuUnderTitleText"), "Hard Difficulty\nFull Conquest");
    Click("Continue");
    EXPECT_FALSE(general.isPaused);
    EXPECT_FALSE(IsShown("InGameMenu") || IsShown("MenuBackDarken"));

    StartMatch({.activePlayers = 2, .aiLevel = ai_level::Friendly});
    OpenPauseMenu();
    EXPECT_THAT(TextOf("InGameMenuUnderTitleText"), HasSubstr("Friendly"));
}

TEST_F(MatchMenus, EscapeLeavesTheSettingsForThePauseMenuAndOnlyThenTheMenu) {
    StartMatch();
    Tap(Key::Escape);
    Click("InGameMenu/Settings");
    Seconds(0.3);

    Tap(Key::Escape);
    EXPECT_TRUE(IsShown("InGameMenu"));
    EXPECT_TRUE(general.isPaused);

    Seconds(0.3);
    Tap(Key::Escape);
    EXPECT_FALSE(IsShown("InGameMenu"));
    EXPECT_FALSE(general.isPaused);
}

TEST_F(MatchMenus, ARestartPlaysANewMapAtOnce) {
    StartMatch();
    Seconds(1);
    const std::uint32_t seed = general.seed;
    OpenPauseMenu();
    Click("Restart");

    EXPECT_NE(general.seed, seed);
    EXPECT_LT(general.levelDuration, 100);
    EXPECT_FALSE(general.isPaused || IsShown("InGameMenu") || IsShown("IntroText"));
}

TEST_F(MatchMenus, QuittingEndsTheMatchButKeepsAVictory) {
    for (const MatchResult result : {MatchResult::Quit, MatchResult::Won}) {
        StartMatch();
        // The victory is set before the menu opens, so quitting must leave a result that is
        // already there and write Quit only in the other round.
        if (result == MatchResult::Won) general.levelFinishResult = result;
        OpenPauseMenu();
        Click("Quit");

        EXPECT_EQ(general.levelFinishResult, result);
        EXPECT_TRUE(general.isInMainMenu && IsShown("MenuBackImage"));
        EXPECT_FALSE(IsShown("InGameMenu") || platform.system.QuitRequested());
    }
}

TEST_F(MatchMenus, ANetworkMatchRunsOnAndQuittingItEndsTheGame) {
    StartMatch();
    // Set after the start, so the match begins as a local one and the menu alone meets the network
    // flag.
    general.isNetworkGame = true;
    layers.menus.ShowIngameMenu();
    EXPECT_FALSE(general.isPaused);

    general.Pause();  // there is no peer to take turns with
    Click("Quit");
    EXPECT_TRUE(platform.system.QuitRequested());
}

}  // namespace
}  // namespace tl
