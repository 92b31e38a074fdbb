#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/stand_in_video_panel.h"
#include "engine/widgets.h"
#include "menus/saves/save_names.h"
#include "support/app/test_game.h"
#include "support/saves/saved_match.h"

namespace tl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uint32_t kSavedSeed = 4242;

struct SaveScreens : testing::Test, TestGame {
    SaveScreens() { layers.menus.BackToMainMenuStart(); }

    // Presses an entry, watches the video that it asks for, and presses it again.
    void Unlock(std::string_view entry) {
        Click(entry);
        Click("Watch");
        WatchVideo();
        Click(entry);
    }

    void WatchVideo() { Seconds(StandInVideoPanel::kSeconds + 0.1); }

    void OpenSaveScreen(const MatchOptions& options = {}) {
        StartMatch(options);
        Click("MenuButton");
        Unlock("SaveGame");
    }

    void TypeName(std::string name) {
        stage.layers.menus.Find<InputField>("SaveFileNameInput")->value.clear();
        Click("SaveFileNameInput");
        Type(std::move(name));
    }

    void PutSave(std::string_view fname) {
        SavedMatch earlier;
        earlier.Start({.seed = kSavedSeed, .race = race::Mage});
        earlier.Play(2000);
        files.Put(Saving::PathOf(fname), earlier.SaveFile());
    }

    std::vector<std::string> SaveNames() const {
        std::vector<std::string> names;
        for (const FileEntry& file : files.List("Saves")) names.push_back(file.name);
        return names;
    }

    MemoryFiles& files = platform.dataFolder;
};

TEST(SaveNames, NoTypedNameLeavesTheFolderAndNoListedNameVanishes) {
    EXPECT_EQ(Clean("../a\\b:c\td\x7F\xC2\x85王"), "..-a-b-c-d--王");
    EXPECT_EQ(ListedName("First war.sav"), "First war");
    EXPECT_EQ(ListedName("ab"), "ab");
    EXPECT_EQ(ListedName(".sav"), ".sav");
    EXPECT_EQ(ListedName("第一场战争"), "第");
}

TEST(SaveFolder, OneThatCannotBeMadeIsReportedByEachWhoNeedsIt) {
    MemoryFiles readOnly;
    readOnly.failWrites = true;
    TestGame game({.dataFolder = &readOnly});
    game.StartMatch();
    game.Tap(Key::F5);
    game.layers.menus.ShowIngameMenu();
    game.Frames();
    EXPECT_THAT(game.TextOf("Failure"), HasSubstr("settings and progress could not be saved"));
    game.Click("Continue");
    for (const char* entry : {"SaveGame", "LoadGame"}) {
        game.layers.menus.ShowIngameMenu();
        game.Frames();
        game.Click(entry);
        game.Click("Watch");
        game.Seconds(StandInVideoPanel::kSeconds + 0.1);
        game.Click(entry);
    }
    EXPECT_TRUE(game.IsShown("LoadGameMenu"));
    for (const char* words : {"Saving awake: Savegame directory not exist", "Saving save: Savegame directory not exist",
                              "MainMenuButton: Savegame directory not exist", "Savegame directory is not created"}) {
        EXPECT_TRUE(game.platform.log.Mentions(words)) << words;
    }
}

TEST_F(SaveScreens, EachEntryOpensAfterAVideoOfItsOwn) {
    Click("LoadGame");
    Click("LoadAdvertisingMenu/No");
    Unlock("LoadGame");
    EXPECT_THAT(TextOf("LoadGameMenu"), HasSubstr("no saved games"));
    Tap(Key::Escape);
    EXPECT_TRUE(IsShown("StartMenu"));

    OpenSaveScreen();
    Click("SaveGameMenu/Back");
    Click("LoadGame");
    Click("LoadAdvertising/Watch");
    EXPECT_TRUE(IsShown("LoadAdvertising"));
    WatchVideo();
    EXPECT_FALSE(IsShown("LoadGameMenu"));
    Click("SaveGame");
    EXPECT_TRUE(IsShown("SaveGameMenu"));
}

TEST_F(SaveScreens, SavesUnderTheProposedATypedOrARandomName) {
    OpenSaveScreen({.gameMode = mode::ImperialConflict, .activePlayers = 2});
    Click("SaveGameTry");
    EXPECT_FALSE(general.isPaused || IsShown("SaveGameMenu"));
    EXPECT_EQ(TextOf("InGameOverLay"), "Saved!");

    for (const char* name : {"../../up", ""}) {
        Click("MenuButton");
        Click("SaveGame");
        TypeName(name);
        Tap(Key::Return);
        EXPECT_FALSE(general.isPaused);
    }
    EXPECT_THAT(SaveNames(), ElementsAre("..-..-up.sav", "Imperial Conflict Medium S.sav",
                                         testing::MatchesRegex("savegame [0-9]{1,5}\\.sav")));
}

TEST_F(SaveScreens, ANameTakesOnlyLettersThatTheFontsCanDraw) {
    OpenSaveScreen();
    TypeName("Keep 😀 城! Señor Öß 42");
    EXPECT_EQ(stage.layers.menus.Find<InputField>("SaveFileNameInput")->value, "Keep  城! Señor Öß 42");
    Tap(Key::Return);
    EXPECT_THAT(SaveNames(), ElementsAre("Keep  城! Señor Öß 42.sav"));
}

TEST_F(SaveScreens, AFileIsOverwrittenOnlyOnAYesAndSurvivesAFailure) {
    files.Put("Saves/old.sav", "precious");
    OpenSaveScreen();
    TypeName("old");
    Tap(Key::Return);
    Tap(Key::Return);
    Click("OverWriteMenu/No");
    EXPECT_EQ(files.Read("Saves/old.sav"), "precious");

    files.failWrites = true;
    Click("old.sav/Save");
    Click("OverWriteMenu/Yes");
    EXPECT_THAT(TextOf("Failure"), HasSubstr("could not be saved"));
    Tap(Key::Escape);
    EXPECT_TRUE(general.isPaused && IsShown("SaveGameMenu"));
    EXPECT_FALSE(IsShown("InGameOverLay"));

    files.failWrites = false;
    Click("SaveGameTry");
    Click("OverWriteMenu/Yes");
    EXPECT_EQ(layers.savedGames.saving.CheckSaveGame("Saves/old.sav"), std::nullopt);
}

TEST_F(SaveScreens, TheStartMenuLoadsAGoodFileAndSpendsNothingOnABadOne) {
    PutSave("good.sav");
    files.Put("Saves/bad", "nonsense");
    general.startRewards[resource::Wood] = true;
    Unlock("LoadGame");
    EXPECT_EQ(TextOf("LoadGameContent"), "bad\ngood");

    Click("bad/Load");
    EXPECT_THAT(TextOf("Failure"), HasSubstr("damaged"));
    Click("Failure/Continue");
    EXPECT_TRUE(general.isInMainMenu && general.startRewards[resource::Wood]);

    files.failWrites = true;
    Click("bad/Delete");
    Click("Failure/Continue");
    files.failWrites = false;
    Click("bad/Delete");
    EXPECT_EQ(TextOf("LoadGameContent"), "good");
    EXPECT_THAT(SaveNames(), ElementsAre("good.sav"));

    Click("good.sav/Load");
    Seconds(1);
    EXPECT_EQ(general.seed, kSavedSeed);
    EXPECT_EQ(general.players.size(), 5U);
    EXPECT_GT(general.levelDuration, 2200);
    EXPECT_TRUE(IsShown("MenuButton"));
    EXPECT_FALSE(IsShown("LoadGameMenu") || layers.menus.IsBriefingShown());
}

TEST_F(SaveScreens, QuickLoadBringsBackTheMatchTheCameraAndTheGroups) {
    StartMatch();
    const Thing& guard = Spawn(kind::Guard, slot::You, AtHome());
    const int guardId = guard.permaId;
    layers.manageUI.RestoreControlGroups({{{}, {guard.handle}}});
    stage.cameraMoves.Restore({4, 5}, 9);
    Tap(Key::F5);
    EXPECT_THAT(SaveNames(), ElementsAre("Quick-Save.sav"));

    stage.cameraMoves.Restore({10, 10}, 20);
    Tap(Key::F7);
    general.LoseLevel();
    Seconds(1);
    EXPECT_FALSE(general.isPaused || general.levelIsFinished || general.isInMainMenu);
    EXPECT_EQ(layers.manageUI.ControlGroups()[1].at(0)->permaId, guardId);
    EXPECT_EQ(stage.cameraMoves.Position(), (Vec2{4, 5}));
    EXPECT_EQ(stage.cameraMoves.CameraDistance(), 9);
    EXPECT_THAT(platform.analytics.Names(), testing::IsSupersetOf({"levelSaved", "levelLoaded"}));

    const int score = general.progress.totalScoreEver;
    general.QuitLevel();
    EXPECT_GT(general.progress.totalScoreEver, score) << "the loaded match has a score of its own";
}

TEST_F(SaveScreens, TheQuickKeysTellOfAFailureAndTheMatchGoesOn) {
    StartMatch();
    const Thing& guard = Spawn(kind::Guard, slot::You, AtHome());
    const ThingHandle handle = guard.handle;
    files.Put("Saves/Quick-Save.sav", "nonsense");
    files.failWrites = true;
    Tap(Key::F5);
    EXPECT_THAT(TextOf("InGameOverLay"), HasSubstr("could not be saved"));
    Tap(Key::F7);
    Seconds(1);
    EXPECT_THAT(TextOf("InGameOverLay"), HasSubstr("damaged"));
    EXPECT_TRUE(handle && !general.isPaused);
    EXPECT_EQ(platform.analytics.Names().back(), "levelStart");
}

TEST_F(SaveScreens, TheReplayButtonPlaysTheLastMatchThatWasQuitForNoScore) {
    Click("Replay");
    EXPECT_THAT(TextOf("Failure"), HasSubstr("no replay"));
    Tap(Key::Escape);
    EXPECT_TRUE(IsShown("StartMenu") && general.isInMainMenu);

    const auto playAndQuit = [this] {
        Seconds(1);
        Click("MenuButton");
        Click("InGameMenu/Quit");
        Seconds(1);
        layers.menus.BackToMainMenuStart();
    };
    general.developer.autoSaveReplays = true;
    StartMatch({.seed = kSavedSeed});
    playAndQuit();
    const int score = general.progress.totalScoreEver;
    general.SetSeed(1);

    Click("Replay");
    EXPECT_TRUE(general.isWatchingReplay);
    EXPECT_EQ(general.seed, kSavedSeed);
    playAndQuit();
    EXPECT_EQ(general.progress.totalScoreEver, score);
}

}  // namespace
}  // namespace tl
