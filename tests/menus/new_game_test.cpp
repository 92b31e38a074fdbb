/*
 * Walks through the screens that set up a new game and checks what each choice leaves in general,
 * from the leader to the start of the match. Most tests click by widget name, and a name is found
 * only while its screen is open, so the order of the clicks is the order of the screens. Some
 * tests look below the widgets, at the quads of the last frame, to tell a chosen or locked tile by
 * its colours. The last test opens the screens directly and measures their controls against the
 * canvas.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/advert_keys.h"
#include "menus/menu_screens.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

using testing::HasSubstr;

struct NewGame : testing::Test, TestGame {
    // Only for a name that is on screen at that moment, because the result of the search is
    // dereferenced at once.
    Widget& Shown(std::string_view name) { return *game.engine.canvas.FindShown(name); }

    // The colours of the last frame's quads that lie wholly on the widget.
    std::vector<Pixel> ColoursOn(const Widget& widget) {
        const Canvas& canvas = game.engine.canvas;
        const Rect bounds = widget.Bounds();
        // Widgets are measured in canvas units but the recorded corners are in screen pixels, so
        // both ends of the bounds are converted before they are compared.
        const Rect pixels = Rect::Between(canvas.CanvasToScreen(bounds.Min()), canvas.CanvasToScreen(bounds.Max()));
        std::vector<Pixel> colours;
        for (const MemoryRenderer::Batch& batch : platform.renderer.batches) {
            // Four corners in a row make one quad: a batch of eight gives the quads at 0 and 4.
            // The bound also keeps subspan within the batch.
            for (std::size_t quad = 0; quad + 4 <= batch.corners.size(); quad += 4) {
                const auto corners = std::span(batch.corners).subspan(quad, 4);
                // All four corners must lie inside, which leaves out larger quads that merely pass
                // behind the widget. The extra pixel allows for corners that are rounded outwards.
                if (std::ranges::all_of(corners,
                                        [&](const Vertex& v) { return pixels.Grown(1).Contains(v.position); })) {
                    colours.push_back(corners.front().color);
                }
            }
        }
        return colours;
    }
};

// Searches depth first, the widget itself before its children, and returns the first label found
// or null if there is none. The widget tree keeps ownership of the label.
const Label* CaptionOf(const Widget& widget) {
    if (const auto* label = dynamic_cast<const Label*>(&widget)) return label;
    for (const Widget* child : widget.Children()) {
        if (const Label* caption = CaptionOf(*child)) return caption;
    }
    return nullptr;
}

TEST_F(NewGame, AHuntStartsWithTheChosenLeaderQuarryAndDifficulty) {
    general.progress.SetLastUnlockedMonsterHunt(2);
    // A size from elsewhere is left in place, so that the check of mapSize after the start shows
    // that the hunt brings its own.
    general.mapSize = content.mapSizes[map_size::XL].size;

    ClickThrough({"NewGame", "RaceOption2"});
    const Race& mage = content.races[race::Mage];
    EXPECT_EQ(TextOf("RaceNameText"), mage.name);
    EXPECT_THAT(TextOf("RaceDescriptionText"), HasSubstr(mage.perkDescription));

    ClickThrough({"Continue", "GameModeOption0", "Continue"});
    // Nothing has been clicked on this screen yet: hunt 2 is shown because it is the last one
    // unlocked. The next click moves the choice to hunt 1.
    EXPECT_EQ(TextOf("MonsterHuntNameText"), content.monsterHuntTypes[2].name);
    ClickThrough({"MonsterOption1", "DifficultyOption0", "Start"});

    EXPECT_TRUE(IsShown("IntroText"));
    EXPECT_FALSE(general.isInMainMenu);
    EXPECT_EQ(You().race, &mage);
    EXPECT_EQ(general.selectedMonsterHuntType->id, 1);
    EXPECT_EQ(general.mapSize, content.mapSizes[content.monsterHuntTypes[1].mapSizeNr].size);
    EXPECT_EQ(general.difficulty, content.difficultyLevels[difficulty_level::Easy].multiplier);
    EXPECT_EQ(general.activePlayersNr, 1);
    EXPECT_EQ(general.victoryCondition, VictoryCondition::KillBoss);
}

TEST_F(NewGame, BothConquestsAreFoughtAgainstComputers) {
    game.store.SetInt(advert_key::FullConquest, 1);
    ClickThrough({"NewGame", "Continue", "GameModeOption1", "Continue"});
    ASSERT_TRUE(IsShown("NewGameComputers"));
    // The difficulty must already agree with the preselected computer level when the screen opens,
    // before any tile is clicked.
    EXPECT_EQ(general.difficulty, content.difficultyLevels[general.activeAIDifficultyIndex].multiplier);

    ClickThrough({"AiDifficultyOption0", "MapSizeOption1", "Start"});

    const AiDifficultyLevel& friendly = content.aiDifficultyLevels[ai_level::Friendly];
    EXPECT_TRUE(IsShown("IntroText"));
    EXPECT_EQ(general.gameMode->id, mode::FullConquest);
    EXPECT_EQ(general.activePlayersNr, 2);
    EXPECT_EQ(general.activeAIStrength, friendly.multiplier);
    EXPECT_EQ(general.activeAIDifficultyIndex, friendly.id);
    EXPECT_EQ(general.difficulty, friendly.mapDifficulty);
    EXPECT_EQ(general.mapSize, content.mapSizes[map_size::S].size);
}

TEST_F(NewGame, TheLoneConquestScreenStartsAMatchWithoutRivals) {
    layers.menus.screens->fullConquest.NewGameFullConquest();
    // Opening the screen sets Conquest, so the KillBoss expected at the end can only come from the
    // click on VictoryBoss.
    EXPECT_EQ(general.victoryCondition, VictoryCondition::Conquest);
    ClickThrough({"VictoryBoss", "MapSizeOption1", "Start"});

    EXPECT_TRUE(IsShown("IntroText"));
    EXPECT_EQ(general.activePlayersNr, 1);
    EXPECT_EQ(general.victoryCondition, VictoryCondition::KillBoss);
}

TEST_F(NewGame, EnterLeadsOnwardAndEscapeBackOneScreenAtATime) {
    const std::array screens{"StartMenu", "NewGameRaces", "NewGameGameMode", "NewGameMonsterHunt"};
    Frames();
    // Starts at 1 because each step also looks at the screen before it. The first Return leads
    // from screens[0] to screens[1], and after three of them the hunt screen is open.
    for (std::size_t i = 1; i < screens.size(); ++i) {
        Tap(Key::Return);
        EXPECT_TRUE(IsShown(screens[i]) && !IsShown(screens[i - 1])) << screens[i];
    }
    // The index is unsigned, so the loop ends at 0 and screens[i - 1] stays within the array.
    // Three presses of Escape lead from screens[3] back to screens[0].
    for (std::size_t i = screens.size() - 1; i > 0; --i) {
        Tap(Key::Escape);
        EXPECT_TRUE(IsShown(screens[i - 1]) && !IsShown(screens[i])) << screens[i];
    }

    // With Alt held, Return is not to count as the key that leads onward, so the start menu must
    // stay.
    KeyDown(Key::LeftAlt);
    Tap(Key::Return);
    EXPECT_TRUE(IsShown("StartMenu"));
}

TEST_F(NewGame, TheAvatarLeadsBackToTheLeaders) {
    ClickThrough({"NewGame", "Continue", "Continue", "RaceAvatar"});
    EXPECT_TRUE(IsShown("NewGameRaces"));
}

TEST_F(NewGame, ALockedTileSaysHowToOpenItButCannotBePressed) {
    ClickThrough({"NewGame", "Continue", "Continue"});
    const int difficulty = general.difficulty;

    Hover("DifficultyOption5");
    // The tooltip waits a moment under a resting pointer: it is still empty right after the hover
    // and has its text 0.2 seconds later.
    EXPECT_EQ(stage.toolTip.ShownText(), "");
    Seconds(0.2);
    EXPECT_NE(stage.toolTip.ShownText(), "");
    EXPECT_FLOAT_EQ(Shown("DifficultyOption5").scale, 1.05F);
    // Both tiles are locked. The second click also takes the pointer off the first tile, which is
    // why its scale is expected to be back at 1 below.
    ClickThrough({"DifficultyOption5", "MonsterOption3"});

    EXPECT_FLOAT_EQ(Shown("DifficultyOption5").scale, 1);
    EXPECT_TRUE(IsShown("MonsterOption3/LockedOverLay"));
    EXPECT_EQ(general.difficulty, difficulty);
    EXPECT_EQ(general.selectedMonsterHuntType->id, 0);
}

TEST_F(NewGame, TheChosenTileIsAPlainTileInGreenAndALockedLevelIsFaintWithoutAnOutline) {
    constexpr Pixel kHappyGreen{0x82, 0xDC, 0x31, 255};
    // Premultiplied white carries its alpha in every channel: 255 * 50 / 255 = 50.
    constexpr Pixel kFaintWhite{50, 50, 50, 50};  // premultiplied
    ClickThrough({"NewGame", "Continue", "Continue", "DifficultyOption1"});
    ASSERT_TRUE(content.difficultyLevels[5].locked);

    EXPECT_THAT(ColoursOn(Shown("DifficultyOption1")), testing::Contains(kHappyGreen));
    EXPECT_THAT(ColoursOn(Shown("DifficultyOption0")), testing::Not(testing::Contains(kHappyGreen)));
    // No hunt was clicked, yet the first one is the current choice and so has to be green as well.
    EXPECT_THAT(ColoursOn(Shown("MonsterOption0")), testing::Contains(kHappyGreen));
    const Label* caption = CaptionOf(Shown("DifficultyOption5"));
    ASSERT_NE(caption, nullptr);
    std::vector<Pixel> faint = ColoursOn(*caption);
    std::erase_if(faint, [](Pixel colour) { return colour.a == 255; });  // of the tile behind
    // Each holds for an empty list too, so without this check a caption that drew nothing would
    // pass. An outline in any other translucent colour would remain in the list and fail the
    // comparison.
    ASSERT_FALSE(faint.empty());
    EXPECT_THAT(faint, testing::Each(kFaintWhite));
}

// During a match the interface sizes cannot be changed, yet the one in use is still the chosen one.
TEST_F(NewGame, TheChosenTileStaysGreenWhileItCannotBePressed) {
    constexpr Pixel kHappyGreen{0x82, 0xDC, 0x31, 255};
    StartMatch();
    layers.menus.ShowIngameMenu();
    Click("InGameMenu/Settings");
    Frames(1);
    ASSERT_FALSE(Shown("UIScaleOption10").IsEnabled());

    EXPECT_THAT(ColoursOn(Shown("UIScaleOption10")), testing::Contains(kHappyGreen));
    // A tile that is not chosen is checked as well, since green on every disabled tile would
    // satisfy the line above.
    EXPECT_THAT(ColoursOn(Shown("UIScaleOption8")), testing::Not(testing::Contains(kHappyGreen)));
}

TEST_F(NewGame, OnlyTheLeaderShownBarsTheWay) {
    ClickThrough({"NewGame", "RaceOption5"});
    ASSERT_TRUE(IsShown("UNlock"));
    // The first Escape closes just the notice. The leader screen stays open with the locked leader
    // shown, and Continue does not get past it.
    Tap(Key::Escape);
    EXPECT_FALSE(IsShown("UNlock"));
    EXPECT_THAT(TextOf("UnlockHint"), HasSubstr(content.races[race::Barandur].unLockDescription));
    Click("Continue");
    EXPECT_TRUE(IsShown("NewGameRaces"));

    // The next run remembers that tile, but shows the first leader.
    game.store.Save();
    // A second game on the same data folder stands for a relaunch of the first.
    TestGame next({.dataFolder = &platform.dataFolder});
    next.Click("NewGame");
    next.Click("Continue");
    EXPECT_TRUE(next.IsShown("NewGameGameMode"));
}

TEST_F(NewGame, NoControlLeavesTheSmallestCanvas) {
    // A larger interface scale leaves fewer canvas units on the same screen, so 1.5 is the
    // tightest case for the layout.
    general.settings.SetUIScale(1.5F, Persist::No);
    const Rect canvas = Rect::At({}, game.engine.canvas.Size());
    // A std::function, because the lambda calls itself by name for the children and an auto
    // variable could not be used in its own initializer.
    const std::function<void(Widget&)> check = [&](Widget& widget) {
        // A hidden widget is skipped with its whole subtree. So is one that clips its children,
        // since what it holds may reach past its edge and be cut off there.
        if (!widget.visible || widget.clipsChildren) return;
        if (widget.onClick) {
            EXPECT_TRUE(canvas.Contains(widget.Bounds().Min()) && canvas.Contains(widget.Bounds().Max()))
                << widget.name;
        }
        for (Widget* child : widget.Children()) check(*child);
    };
    // Takes the screen and a pointer to its opening method, as these methods have different names.
    // The frames in between lay the screen out before its bounds are read.
    const auto openAndCheck = [&](auto& screen, auto open) {
        (screen.*open)();
        Frames();
        check(stage.layers.menus);
    };

    MenuScreens& all = *layers.menus.screens;
    openAndCheck(all.start, &StartMenu::Open);
    openAndCheck(all.leaders, &LeaderScreen::NewGameRaces);
    openAndCheck(all.gameModes, &GameModeScreen::Open);
    openAndCheck(all.monsterHunts, &MonsterHuntScreen::NewGameMonsterHunt);
    openAndCheck(all.computers, &ComputersScreen::NewGameComputers);
    openAndCheck(all.fullConquest, &FullConquestScreen::NewGameFullConquest);
    openAndCheck(all.settings, &SettingsScreen::SettingsFromMainOrIngameMenu);
    openAndCheck(all.controls, &ControlsScreen::ShowControlsMenu);
    openAndCheck(all.languages, &LanguageScreen::LanguageMenu);
    openAndCheck(all.credits, &CreditsScreen::ShowCreditsMenu);
    // The briefing and the pause menu belong to a running match, so they come last, after one has
    // been started.
    StartMatch();
    openAndCheck(all.briefing, &IntroText::Open);
    openAndCheck(all.pause, &PauseMenu::Open);
}

}  // namespace
}  // namespace tl
