/*
 * Tests adverts from the request to the reward, by driving a whole game through clicks, keys and
 * simulated seconds. Calls to the platform's Java side are recorded, and TakeCalls fetches them,
 * so many tests take the calls once beforehand to discard what the setup caused. Rewards are
 * checked through their effect on the match: resources, placed units and the pause. The last test
 * builds its own game, because its settings must be in place before initialisation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ad_settings.h"
#include "ads/mediation/ad_mgr.h"
#include "ads/onder_ad_mangger.h"
#include "ads/stand_in_video_panel.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Adverts : TestGame, testing::Test {
    // The extra tenth of a second carries the clock safely past the end of the video.
    void WatchToTheEnd() { Seconds(StandInVideoPanel::kSeconds + 0.1); }

    void OpenMenu() {
        layers.menus.ShowIngameMenu();
        Frames();
    }

    // The video fails, and the reward stays pending.
    void ClickInVain(std::string_view offer) {
        platform.java.playsVideos = false;
        Click(offer);
        // The failure is posted by hand, and playback is switched on again before the next frames,
        // so a later click gets a working video.
        platform.java.Post(kAdFacadeObject, "OndraAdVideoAdFailed");
        platform.java.playsVideos = true;
        Frames();
    }

    std::ptrdiff_t CountYours(std::string_view technicalName) {
        return std::ranges::count_if(general.allThings, [&](const Thing* thing) {
            return thing->player == &You() && thing->thingType->technicalName == technicalName;
        });
    }

    // Binding to layers here works because the TestGame base is constructed before the members.
    Advertising& advertising = layers.advertising;
};

TEST_F(Adverts, TheStandInPlaysRewardedVideosOnlyAndCompletesEachOnce) {
    OnderADMangger& facade = OnderADMangger::GetInstance(advertising.Scene());
    std::string heard;
    facade.OnADShow.Subscribe(this, [&](auto) { heard += "show "; });
    facade.OnADComplete.Subscribe(this, [&](auto) { heard += "complete "; });
    facade.OnADClose.Subscribe(this, [&](auto) { heard += "closed "; });

    // None of these kinds is a rewarded video, so nothing may appear and no event may be heard.
    for (const ADType kind : {ADType::FullAD, ADType::ChaPingAD, ADType::BBannerAD}) facade.PlayVideoAds(kind);
    Frames();
    EXPECT_FALSE(IsShown("StandInVideo"));
    WatchToTheEnd();

    advertising.PlayRewardedVideo();
    // The repeated request comes before the first has been shown and must not lead to a second
    // video.
    advertising.PlayRewardedVideo();
    // Events arrive with the next frame, not from within the call.
    EXPECT_EQ(heard, "");
    Frames();
    EXPECT_THAT(TextOf("StandInVideo"), HasSubstr("stands in for a rewarded video"));
    EXPECT_EQ(heard, "show ");
    WatchToTheEnd();
    // Waiting a second time shows that completion and closing are not reported again.
    WatchToTheEnd();
    EXPECT_EQ(heard, "show complete closed ");
    EXPECT_FALSE(IsShown("StandInVideo"));
}

TEST_F(Adverts, TheFirstMinutesOfARunAreFreeOfThem) {
    const auto requestsAfter = [this](int seconds) {
        Seconds(seconds);
        // Discards whatever the waiting itself caused, so the result holds the two requests below
        // and nothing else.
        platform.java.TakeCalls();
        advertising.RequestFullScreenIfDue();
        advertising.RequestInterstitialIfDue();
        return platform.java.TakeCalls();
    };
    // The waits add up to 89, 91, 119 and 121 seconds. The full-screen video thus becomes due
    // between 89 and 91, the interstitial between 119 and 121, and the first is not asked for
    // again in between.
    EXPECT_THAT(requestsAfter(89), IsEmpty());
    EXPECT_THAT(requestsAfter(2), ElementsAre(R"(PlayVideoAds("381472517"))"));
    EXPECT_THAT(requestsAfter(28), IsEmpty());
    EXPECT_THAT(requestsAfter(2), ElementsAre(R"(PlayInterstitialAds("381472519"))"));
}

TEST_F(Adverts, LaterOnTheMenusAndTheEndOfAMatchAskForThem) {
    // Past both waiting times, so either kind of advert may be requested from here on.
    Seconds(121);
    platform.java.TakeCalls();
    Click("NewGame");
    EXPECT_THAT(platform.java.TakeCalls(), ElementsAre(R"(PlayInterstitialAds("381472519"))"));

    StartMatch();
    general.QuitLevel();
    // The list also covers the calls since the click on NewGame, so starting the match must not
    // add one.
    EXPECT_THAT(platform.java.TakeCalls(), ElementsAre(R"(PlayVideoAds("381472517"))"));
    EXPECT_TRUE(platform.log.Mentions("GameOVer界面"));
}

TEST_F(Adverts, TheDialogPlaysTheVideoOnYesAndKeepsTheKeysFromTheMenus) {
    int rewards = 0;
    // Refusing comes first, so that its handler is still waiting when the accepted video completes
    // and the count goes from 0 to 2.
    for (const bool yes : {false, true}) {
        advertising.ShowTips(resource::Gold);
        advertising.OnNextCompletion([&rewards] { ++rewards; });
        Frames();
        EXPECT_THAT(TextOf("Tips"), HasSubstr("+5000 Gold"));
        Tap(yes ? Key::Return : Key::Escape);
        // After a refusal this wait proves that no video was running that could still pay out.
        WatchToTheEnd();
        EXPECT_FALSE(IsShown("Tips/bg"));
        // The start menu must still be there, as a key meant for the dialog may not reach it.
        EXPECT_TRUE(IsShown("StartMenu"));
        // A declined offer's handler waits for whichever video completes next.
        EXPECT_EQ(rewards, yes ? 2 : 0);
    }
}

TEST_F(Adverts, EachResourceIsGrantedWhileTheMatchStaysPaused) {
    StartMatch();
    OpenMenu();
    ResourceAmounts expected = You().resources;
    for (const auto& [offer, resourceId] :
         {std::pair{"AddWood", resource::Wood}, {"AddFood", resource::Food}, {"Addquarts", resource::Gold}}) {
        Click(std::string("QuickAddSoldier/") + offer);
        Tap(Key::Return);
        // Escape during the video must neither end the pause nor bring the reward early.
        Tap(Key::Escape);
        EXPECT_EQ(You().resources, expected);
        WatchToTheEnd();
        expected[resourceId] += 1000;
        EXPECT_EQ(You().resources, expected);
        EXPECT_TRUE(general.isPaused);
    }

    // A resource reward left over from a failed video is added to the next one: 1000 from each
    // click makes 2000.
    ClickInVain("QuickAddSoldier/AddWood");
    Click("QuickAddSoldier/AddWood");
    WatchToTheEnd();
    EXPECT_EQ(You().resources[resource::Wood], expected[resource::Wood] + 2000);
}

TEST_F(Adverts, TheLatestChoiceOfFreeUnitsIsPlacedByTheNextPress) {
    StartMatch();
    const auto archers = CountYours("archer");
    OpenMenu();
    // Unlike resources, units do not add up: the later choice of archers replaces the pending
    // dragon.
    ClickInVain("dragon");
    Click("archer");
    WatchToTheEnd();
    // The menus have to be gone and the match running before the map can take the presses below.
    EXPECT_FALSE(general.isPaused || IsShown("QuickAddSoldier") || IsShown("InGameMenu"));

    // The second press must place nothing more, so the count rises by 5 and not by 10.
    for (int press = 0; press < 2; ++press) ClickAt(PixelOf(AtHome(0, -800)));
    EXPECT_EQ(CountYours("archer"), archers + 5);
    EXPECT_EQ(CountYours("dragon"), 0);
}

TEST_F(Adverts, ARewardLeftPendingEndsWithItsMatch) {
    StartMatch();
    OpenMenu();
    ClickInVain("dragon");
    Click("InGameMenu/Quit");
    advertising.PlayRewardedVideo();
    WatchToTheEnd();
    // A unit reward would have ended the pause, as the test before this one shows, so a lasting
    // pause means that the dragon was dropped.
    EXPECT_TRUE(general.isPaused);

    StartMatch();
    OpenMenu();
    ClickInVain("QuickAddSoldier/AddWood");
    Click("InGameMenu/Restart");
    // Paused so that income from play cannot change the amounts while the video runs.
    general.Pause();
    const ResourceAmounts before = You().resources;
    advertising.PlayRewardedVideo();
    WatchToTheEnd();
    EXPECT_EQ(You().resources, before);
}

TEST_F(Adverts, EscapeClosesTheRewardPanelWithThePauseMenu) {
    StartMatch();
    OpenMenu();
    Seconds(1);
    EXPECT_TRUE(IsShown("QuickAddSoldier"));
    Tap(Key::Escape);
    EXPECT_FALSE(IsShown("QuickAddSoldier") || IsShown("InGameMenu"));
}

TEST_F(Adverts, NothingIsOfferedInANetworkMatchOrAReplay) {
    StartMatch();
    general.Pause();
    // Each flag is raised alone and lowered again, so either one must be enough to hide the
    // offers.
    for (bool* kind : {&general.isNetworkGame, &general.isWatchingReplay}) {
        *kind = true;
        OpenMenu();
        EXPECT_TRUE(IsShown("InGameMenu"));
        EXPECT_FALSE(IsShown("QuickAddSoldier"));
        *kind = false;
    }
}

TEST_F(Adverts, TheRewardPanelStaysOnScreenAndBesideTheMenuAtEveryScale) {
    StartMatch();
    OpenMenu();
    Canvas& canvas = game.engine.canvas;
    for (const float scale : {0.8F, 1.0F, 1.2F, 1.5F}) {
        canvas.uiScale = scale;
        // The layout has to be computed again at the new scale before the bounds are read.
        Frames();
        const Rect left = canvas.Find("QuickAddSoldierLeft")->Bounds();
        const Rect right = canvas.Find("QuickAddSoldierRight")->Bounds();
        const Rect menu = canvas.Find("InGameMenu")->Children().front()->Bounds();
        // Touching the menu counts as a failure, while touching the edge of the screen is allowed.
        EXPECT_TRUE(left.Min().x >= 0 && left.Max().x < menu.Min().x) << scale;
        EXPECT_TRUE(right.Min().x > menu.Max().x && right.Max().x <= canvas.Size().x) << scale;
        EXPECT_LE(std::max(left.Max().y, right.Max().y), canvas.Size().y) << scale;
    }
}

// How often the starts of two matches make a configured core load a full-screen video.
std::ptrdiff_t CoreRequestsOfTwoStarts(const std::string& serverReply) {
    BakedPlatform platform;
    platform.http.replies["http://config/cfg_1.json"] = serverReply;
    Game game(platform.Bundle());
    // Set before the first update, so that initialisation already finds the server and its reply.
    game.store.SetString(ad_setting::ConfigServer.key, "http://config");
    UiDriver driver(platform, game.engine, [&game] { game.Update(); });
    while (!game.AppInitializationDone()) driver.Frames();
    driver.Frames();

    ADMgr::Instance(game.layers->advertising.Scene())->InitSDK(R"({"GDTInterADMgr": {"SetPOSID": "p"}})");
    // Both starts happen in the same game, since what is tested is the difference between the
    // first and the second.
    for (int start = 0; start < 2; ++start) StartMatch(game.general, {});
    return std::ranges::count(platform.java.TakeCalls(), R"(loadInter("p"))");
}

TEST(MatchStartAdvert, ComesFromTheSecondMatchOnWhileTheRemoteSwitchIsOn) {
    // One request from two starts means that the first match begins without an advert.
    EXPECT_EQ(CoreRequestsOfTwoStarts(R"({"cfg_ad": true})"), 1);
    EXPECT_EQ(CoreRequestsOfTwoStarts(R"({"cfg_ad": false})"), 0);
}

}  // namespace
}  // namespace tl
