/*
 * Operates the settings and language menus as a player would and checks that each choice reaches
 * the running game, the screen and the data folder. A relaunch is played by a second TestGame on
 * the first one's folder, so whatever it knows must have been written. The folder lives in memory
 * and can be told to refuse reads or writes, which lets the notices about failed saves be tested.
 * General settings, widgets and stored values are compared with one another, since each can be
 * right while the others are not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/widgets.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Resolution kShotSize{1280, 720};

struct SettingsMenu : testing::Test, TestGame {
    // Presses at the centre and moves sideways by a number of pixels. A drag of 400 either way
    // goes to the end of the slider, so the tests can expect its lowest or highest value.
    void DragSlider(std::string_view name, float pixels) { Drag(CentreOf(name), CentreOf(name) + Vec2{pixels, 0}); }
    // The widget has to be on screen, as the search result is used without a test for null.
    bool IsEnabled(std::string_view name) { return game.engine.canvas.FindShown(name)->IsEnabled(); }
};

TEST_F(SettingsMenu, EveryChangeSurvivesARelaunch) {
    Click("Settings");
    DragSlider("SoundSlider", -400);
    DragSlider("MusicSlider", 400);
    DragSlider("ScrollSpeedSlider", 400);
    DragSlider("ZoomSpeedSlider", -400);
    ClickThrough(
        {"EdgeScrollToggle", "FullScreenToggle", "QualityToggle", "ResolutionDropdown", "Option0", "UIScaleOption15"});

    TestGame next({.dataFolder = &platform.dataFolder});
    // Both games are held to the same values, the one that was changed and the one that read them
    // back. The cast gives the list a single element type, because the fixture's own type differs
    // from that of next.
    for (TestGame* run : {static_cast<TestGame*>(this), &next}) {
        const Settings& settings = run->general.settings;
        EXPECT_EQ(settings.soundSetting, 0);
        EXPECT_EQ(settings.musicSetting, 1000);
        EXPECT_EQ(settings.scrollSpeed, 10);
        EXPECT_EQ(settings.zoomSpeed, 1);
        EXPECT_TRUE(settings.edgeScrollSetting);
        EXPECT_EQ(settings.quality, 1);
        EXPECT_FALSE(run->platform.screen.fullScreen);
        EXPECT_EQ(run->platform.screen.resolution, (Resolution{1600, 900}));  // the lowest that is high enough
        // The number in an option's name is ten times its scale: UIScaleOption15 gives 1.5.
        EXPECT_EQ(run->game.engine.canvas.uiScale, 1.5F);
    }
    next.Click("Settings");
    EXPECT_EQ(next.TextOf("ResolutionDropdown"), "1600x900");
    // The slider shows a tenth of the stored value, so 1000 in the settings is 100 here.
    EXPECT_EQ(next.game.engine.canvas.Find<Slider>("MusicSlider")->value, 100);
    EXPECT_FALSE(next.game.engine.canvas.Find<Toggle>("QualityToggle")->isOn);
}

TEST_F(SettingsMenu, ADragIsWrittenOnceWhenItEnds) {
    Click("Settings");
    const Vec2 start = CentreOf("SoundSlider");
    const std::int64_t writesBefore = platform.dataFolder.nextModified;  // each write is stamped a second later
    // A set keeps distinct values only, so its size tells how many different volumes the drag
    // passed through.
    std::set<int> volumes;
    MoveTo(start);
    Press();
    volumes.insert(general.settings.soundSetting);
    // The press gives one volume and the 29 steps one each, 30 in all. The last step is 87 pixels
    // from the centre; at the end of the slider values would repeat and the set would stay
    // smaller.
    for (int step = 1; step < 30; ++step) {
        MoveTo(start + Vec2{3.0F * static_cast<float>(step), 0});
        volumes.insert(general.settings.soundSetting);
    }
    EXPECT_EQ(platform.dataFolder.nextModified, writesBefore) << "nothing is written while the slider is held";
    Release();
    EXPECT_EQ(volumes.size(), 30U);
    EXPECT_EQ(platform.dataFolder.nextModified - writesBefore, 2) << "the settings and their last good copy, once";
    // A new store reads the folder afresh, so this compares what was written and not what the game
    // holds in memory.
    EXPECT_EQ(SettingsStore(platform.dataFolder, platform.log).GetInt("sound"), general.settings.soundSetting);
}

TEST_F(SettingsMenu, ADragStillHeldAsTheGameClosesIsWritten) {
    Click("Settings");
    MoveTo(CentreOf("SoundSlider"));
    Press();
    MoveTo(CentreOf("SoundSlider") + Vec2{60, 0});
    const int held = general.settings.soundSetting;
    // Quitting is requested before Run and the button is not released, so the value has to be
    // written on the way out.
    platform.system.Quit();
    game.Run();
    EXPECT_EQ(SettingsStore(platform.dataFolder, platform.log).GetInt("sound"), held);
}

TEST_F(SettingsMenu, EveryResolutionCanBeChosenFromAWindowOfAnotherSize) {
    for (const char* option : {"Option0", "Option1"}) {
        // Both are put back in each round. Otherwise the choice made with Option0 would satisfy
        // the check for Option1, and the window would no longer differ from the sizes on offer.
        general.settings.resolution.reset();
        platform.screen.size = {1280, 720};
        ClickThrough({"Settings", "ResolutionDropdown", option, "Back"});
        EXPECT_TRUE(general.settings.resolution) << option;
    }
}

TEST_F(SettingsMenu, AScreenTooLowForEverySizeOnOfferShowsItsOwnAsTheOneChoice) {
    general.settings.resolutionsV2.clear();
    platform.screen.size = {1280, 720};
    Click("Settings");
    EXPECT_EQ(TextOf("ResolutionDropdown"), "1280x720");
    ASSERT_TRUE(IsEnabled("ResolutionDropdown"));

    Click("ResolutionDropdown");
    EXPECT_FALSE(IsShown("Option1"));
    Click("Option0");
    // Picking the screen's own size is no real choice, so the setting stays empty.
    EXPECT_FALSE(general.settings.resolution);
    EXPECT_EQ(TextOf("ResolutionDropdown"), "1280x720");
}

TEST_F(SettingsMenu, LargeScalesNeedAHighScreen) {
    // One pixel row short of 1080, to test the limit from just below.
    platform.screen.size = {1920, 1079};
    Click("Settings");
    EXPECT_TRUE(IsEnabled("UIScaleOption10"));
    EXPECT_FALSE(IsEnabled("UIScaleOption12"));
}

TEST_F(SettingsMenu, ScaleAndResolutionStayAsTheyAreDuringAMatch) {
    StartMatch();
    layers.menus.ShowIngameMenu();
    Click("InGameMenu/Settings");
    EXPECT_FALSE(IsEnabled("ResolutionDropdown"));

    // A click on a disabled option must leave the scale alone, but the pointer then rests on it
    // and brings up the tooltip that gives the reason.
    Click("UIScaleOption8");
    Seconds(0.2);
    EXPECT_EQ(general.settings.uiScale, 1);
    EXPECT_THAT(stage.toolTip.ShownText(), HasSubstr("Can't be changed"));
}

TEST(SettingsNoticesOnScreen, SettingsThatCannotBeReadAreLeftAsTheyAreAndThePlayerIsToldWhereOnce) {
    for (const std::string locale : {"en", "zh"}) {
        MemoryFiles earlier;
        earlier.Put("settings.json", R"({"sound": 100})");
        // The file is there but reading it fails, which is a different case from a first launch
        // without any file.
        earlier.unreadable.emplace("settings.json");
        TestGame game({.offscreenSize = kShotSize, .dataFolder = &earlier, .locale = locale});
        game.Frames();
        EXPECT_THAT(game.TextOf("Failure"), HasSubstr("memory"));
        EXPECT_THAT(game.TextOf("Failure"), HasSubstr(locale == "en" ? "cannot be read" : "无法读取"));
        game.platform.SaveScreenshot(fmt::format("settings_unreadable_{}", locale));

        game.Click("Continue");
        // This change is meant to be kept, yet it must not replace a file whose contents the game
        // could not read.
        game.general.settings.SetSound(300, Persist::Yes);
        game.Click("Settings");
        EXPECT_FALSE(game.IsShown("Failure"));
        // Reading is allowed again so that the test itself can look at the file. It must hold its
        // old text, and no second file may have appeared beside it.
        game.platform.dataFolder.unreadable.clear();
        EXPECT_EQ(game.platform.dataFolder.Read("settings.json"), R"({"sound": 100})");
        EXPECT_EQ(game.platform.dataFolder.List("").size(), 1U);
    }
}

TEST(SettingsNoticesOnScreen, AFailedSaveIsToldOnceAndTriedAgainOnClosing) {
    TestGame game({.offscreenSize = kShotSize});
    MemoryFiles& files = game.platform.dataFolder;
    files.failWrites = true;
    files.location = "/home/a-player-with-a-long-name/.local/share/tractlords";
    game.general.settings.SetSound(300, Persist::Yes);
    game.Frames(2);  // the failure is heard as the first ends, and told in the next
    EXPECT_THAT(game.TextOf("Failure"), AllOf(HasSubstr("could not be saved"), HasSubstr(files.location)));
    game.platform.SaveScreenshot("settings_unsaved");

    game.Click("Continue");
    // A second failed save in the same run: no new notice, but 400 is now the value that closing
    // has to write.
    game.general.settings.SetSound(400, Persist::Yes);
    game.Click("Settings");
    EXPECT_FALSE(game.IsShown("Failure"));
    // Writing works again before the game closes, so the last attempt can succeed without any
    // further change by the player.
    files.failWrites = false;
    game.platform.system.Quit();
    game.game.Run();
    EXPECT_EQ(SettingsStore(files, game.platform.log).GetInt("sound"), 400);
}

TEST(SettingsNoticesOnScreen, EachNewRunOfFailedSavesIsToldOnce) {
    TestGame game({.offscreenSize = kShotSize});
    MemoryFiles& files = game.platform.dataFolder;
    int sound = 100;
    // Saves once and returns whether a notice came up. The notice is dismissed here, so one seen
    // by the next call must be new. Raising the volume by 100 makes every call a real change: 200,
    // then 300, and so on.
    const auto save = [&](bool fails) {
        files.failWrites = fails;
        game.general.settings.SetSound(sound += 100, Persist::Yes);
        game.Frames(2);
        const bool isTold = game.IsShown("Failure");
        if (isTold) game.Click("Continue");
        return isTold;
    };
    EXPECT_TRUE(save(true));
    EXPECT_FALSE(save(true)) << "the same failure goes on";
    EXPECT_FALSE(save(false));
    EXPECT_TRUE(save(true)) << "a save succeeded between";
    EXPECT_FALSE(save(true));

    game.StartMatch();
    // The last save before the match failed. This success ends that run of failures, without which
    // the next one would count as already told.
    EXPECT_FALSE(save(false));
    EXPECT_FALSE(save(true)) << "no notice is shown over a match";
    game.Tap(Key::Escape);
    game.Frames(2);
    EXPECT_TRUE(game.IsShown("Failure")) << "the failures after a success in the match are new";
}

TEST(LanguageMenu, AChoiceAppliesAtOnceAndOutlastsTheLocale) {
    TestGame first({.locale = "zh"});
    first.Click("Language");
    first.Click("English.csv");
    EXPECT_EQ(first.TextOf("SettingsMenu/Title"), "Settings");

    // The locale is still Chinese, so English labels can only come from the stored choice.
    TestGame next({.dataFolder = &first.platform.dataFolder, .locale = "zh"});
    EXPECT_EQ(next.TextOf("Settings"), "Settings");
}

TEST_F(SettingsMenu, TheControlsAndTheCreditsLeadBackToWhereTheyWereOpened) {
    Click("Settings");
    Click("Controls");
    // The text is compared with its colour tags, as the label holds it before they are turned into
    // colours.
    EXPECT_THAT(TextOf("ControlsContentText"), HasSubstr("Quick load - <color=#F6EF0DFF>F7</color>\n\n"));
    Click("Back");
    Click("SettingsMenu/Back");
    Click("Credits");
    EXPECT_THAT(TextOf("CreditsContent"), HasSubstr("Graphics - The Tractlords developers\n\n"));
    Click("Back");
    Click("StartMenu/Quit");
    EXPECT_TRUE(platform.system.QuitRequested());
}

TEST_F(SettingsMenu, OnlyWebAddressesGetAButton) {
    game.store.SetString("link_discord", "https://example.org/chat");
    // An address that is not a web address must get no button, just like link_twitter, for which
    // nothing is stored.
    game.store.SetString("link_store", "file:///etc/passwd");
    game.store.Save();
    Frames();

    TestGame next({.dataFolder = &platform.dataFolder});
    next.Click("link_discord");
    EXPECT_THAT(next.platform.system.openedUrls, ElementsAre("https://example.org/chat"));
    EXPECT_FALSE(next.IsShown("link_store") || next.IsShown("link_twitter"));
}

}  // namespace
}  // namespace tl
