/*
 * Follows settings through the device's store from one run to the next. A NextRun built on the
 * same device stands for starting the program again: it reads what was stored there before. The
 * persistence tests therefore write through one run, or straight into the store, and read the
 * result from a later one.
 */
#include <gmock/gmock.h>

#include "next_run.h"

namespace tl {
namespace {

using testing::ElementsAre;

void ExpectDefaults(const Settings& settings) {
    EXPECT_EQ(settings.soundSetting, 700);
    EXPECT_EQ(settings.musicSetting, 700);
    EXPECT_TRUE(settings.fullScreenSetting);
    EXPECT_FALSE(settings.edgeScrollSetting);
    EXPECT_EQ(settings.resolution, std::nullopt);
    EXPECT_EQ(settings.scrollSpeed, 3);
    EXPECT_EQ(settings.zoomSpeed, 4);
    EXPECT_EQ(settings.quality, 0);
    EXPECT_EQ(settings.uiScale, 1);
}

TEST(Settings, AMissingOrUnworkableValueGivesTheDefault) {
    TestContent device;
    // The temporary run lives until the call returns, which is as long as the reference to its
    // settings is used.
    ExpectDefaults(NextRun(device).general.settings);

    SettingsStore& store = device.settings;
    store.SetInt("sound", -1);
    store.SetInt("music", 1001);
    store.SetInt("res_width", 1280);
    // The height alone is unworkable, yet the width is dropped with it and no resolution remains.
    store.SetInt("res_height", 1);
    store.SetInt("quality", -3);
    store.SetFloat("scroll_speed", -2);
    store.SetString("zoom_speed", "fast");
    store.SetFloat("ui_scale", 0);
    store.SetInt("monster_hunt", -5);
    store.SetInt("highScore", 90);
    store.SetInt("totalScore", -1);
    store.Save();

    const NextRun next(device);
    ExpectDefaults(next.general.settings);
    EXPECT_FALSE(next.content.monsterHuntTypes[0].locked);
    // The total cannot be below the best score, so the stored 90 stands in for the -1.
    EXPECT_EQ(next.general.progress.totalScoreEver, 90);
}

TEST(Settings, WhatIsPersistedComesBackInTheNextRun) {
    TestContent device;
    {
        NextRun run(device);
        Settings& settings = run.general.settings;
        // 0 is a valid volume and must not be taken for a missing value, which would bring back
        // 700.
        settings.SetSound(0, Persist::Yes);
        settings.SetMusic(250, Persist::No);
        settings.SetFullScreen(false, Persist::Yes);
        settings.SetResolutionTo({1280, 720}, Persist::Yes);
        settings.SetScrollSpeed(1.5F, Persist::Yes);
        settings.SetZoomSpeed(6, Persist::Yes);
        settings.SetEdgeScroll(true, Persist::Yes);
        settings.SetQuality(2, Persist::Yes);
        settings.SetUIScale(1.25F, Persist::Yes);
    }
    const NextRun next(device);
    const Settings& settings = next.general.settings;
    EXPECT_EQ(settings.soundSetting, 0);
    EXPECT_EQ(settings.musicSetting, 700);
    EXPECT_FALSE(settings.fullScreenSetting);
    EXPECT_EQ(settings.resolution, (Resolution{1280, 720}));
    EXPECT_EQ(settings.scrollSpeed, 1.5F);
    EXPECT_EQ(settings.zoomSpeed, 6);
    EXPECT_TRUE(settings.edgeScrollSetting);
    EXPECT_EQ(settings.quality, 2);
    EXPECT_EQ(settings.uiScale, 1.25F);
}

TEST(Settings, OnlyAChangeIsStoredAndAnnounced) {
    TestMatch match;
    // Clears the record, so that what is compared below comes from the next two calls alone.
    match.events = {};
    match.general.settings.SetSound(700, Persist::Yes);
    match.general.settings.SetMusic(300, Persist::Yes);
    EXPECT_FALSE(match.settings.HasKey("sound"));
    EXPECT_THAT(match.events.changedSettings, ElementsAre(Setting::Music));
}

TEST(Settings, AScreenBeyondFullHdInBothDirectionsEnlargesTheInterfaceForGood) {
    TestContent device;
    EXPECT_EQ(NextRun(device, {2560, 1080}).general.settings.uiScale, 1);
    // The three runs share a store, so their order matters: this one stores 1.5, and the next
    // keeps it on a smaller screen. Before it, 2560 x 1080 exceeded full HD in width alone.
    EXPECT_EQ(NextRun(device, {2560, 1440}).general.settings.uiScale, 1.5F);
    EXPECT_EQ(NextRun(device, {1280, 720}).general.settings.uiScale, 1.5F);
}

TEST(Settings, TheChosenLanguageIsTheOneThatIsAppliedAndKept) {
    TestContent device;
    // The key is in the second column and the translation in the fourth; the leading line break
    // leaves the first row empty.
    device.assets.Put("Localization/Simplified Chinese.csv", "\n,stats_health,Health,生命\n");
    device.assets.Put("Localization/Dutch.csv", "\n,stats_health,Health,Gezondheid\n");
    NextRun first(device);
    EXPECT_EQ(first.content.Text("stats_health"), "生命");

    // Takes no Persist argument: the choice is stored by the call itself.
    first.general.settings.SetLocalization("Dutch.csv");
    EXPECT_EQ(NextRun(device).content.Text("stats_health"), "Gezondheid");
}

}  // namespace
}  // namespace tl
