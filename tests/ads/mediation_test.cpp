/*
 * Tests how the core spreads requests over several configured managers, and how the listener
 * passes on rewards. A JSON document registers managers, whose order decides who is asked first; a
 * show request walks them, loads if none shows, and leaves one timed retry. The tests observe this
 * through the bridge calls recorded after Configure, and move time by the driver. Requests empties
 * that recording, so a bare call to it marks a new starting point.
 */
#include "ads/mediation/ad_manager.h"
#include "ads/mediation/ad_mgr.h"
#include "ads/mediation/ad_mgr_listener.h"
#include "ads/networks/managers.h"
#include "ads/spare_adverts.h"
#include "test_ad_scene.h"

namespace tl {
namespace {

struct Mediation : TestAdScene, testing::Test {
    // Two networks' rewarded videos with a banner between them, in an order that is not the alphabet's.
    void Configure() {
        // An unknown class name is passed over, and the number 7 is accepted as an id and sent as
        // "7". The calls made while binding are thrown away.
        core.InitSDK(R"({"LGRewardADMgr": {"SetPOSID": "lg"}, "NoSuchClass": 1, "GDTBannerADMgr": {"SetPOSID": "b"},
                         "GDTRewardADMgr": {"SetPOSID": 7}})");
        java.TakeCalls();
    }

    // Without the ready tests.
    std::vector<std::string> Requests() {
        // Ready tests are left out because how often they are asked is not what these tests fix.
        std::vector<std::string> calls = java.TakeCalls();
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("has"); });
        return calls;
    }

    ADMgr& core = *ADMgr::Place(scene);
    ADMgrListener& listener = *ADMgrListener::Place(scene);
    const std::string loadLG = R"(loadVideoAd("lg", 2, "UUID"))";
    const std::string loadGDT = R"(loadRewardAd("7", "UUID"))";
};

TEST_F(Mediation, AShowThatFindsNothingLoadsAndIsTriedOnceMore) {
    Configure();
    core.ADShowReward();
    EXPECT_THAT(Requests(), ElementsAre(loadLG, loadGDT));
    driver.Seconds(0.9);
    EXPECT_THAT(Requests(), IsEmpty());
    // In all of these five seconds there is one retry, and it only loads again; no further one
    // follows.
    driver.Seconds(5);
    EXPECT_THAT(Requests(), ElementsAre(loadLG, loadGDT));

    core.ADShowReward();
    // The banner request takes the place of the reward retry still waiting, so only the banner is
    // tried again.
    core.ADShowBanner();
    Requests();
    driver.Seconds(5);
    EXPECT_THAT(Requests(), ElementsAre(R"(loadBanner("b"))"));
}

TEST_F(Mediation, TheFirstThatShowsEndsTheRequest) {
    Configure();
    // Both say they are ready, but showVideoAd does not answer true, so the walk goes on to the
    // second network.
    java.answerTrue = {"hasVideoCachedFinished", "hasCachedFinished"};
    EXPECT_TRUE(core.HasCached(EADStyle::RewardVideo));
    EXPECT_FALSE(core.HasCached(EADStyle::Banner));
    core.ADShowReward();
    EXPECT_THAT(Requests(), ElementsAre("showVideoAd()", "showRewardAd()"));

    java.answerTrue.insert("showVideoAd");
    core.ADShowReward();
    // Long enough for a retry to fire, had the successful show left one.
    driver.Seconds(2);
    EXPECT_THAT(Requests(), ElementsAre("showVideoAd()"));
}

TEST_F(Mediation, UnconfiguredItServesOnlyRequestsThatNameAType) {
    core.InitSDKByType(EADSDKType::OndraAdVideo);
    EXPECT_THAT(log.lines, ElementsAre("other ad sdk"));
    core.InitSDKByType(EADSDKType::GDTBanner);
    java.TakeCalls();
    java.answerTrue = {"hasBannerCachedFinished"};

    // Without a document neither of these two does anything, although ADLoad is handed a type.
    core.ADShowBanner();
    core.ADLoad(EADSDKType::GDTBanner);
    EXPECT_FALSE(core.HasCached(EADStyle::Banner));
    EXPECT_TRUE(core.HasCachedByType(EADSDKType::GDTBanner));
    // The manager exists and is ready, but a style that does not fit its type finds nothing.
    EXPECT_FALSE(core.HasCahced(EADSDKType::GDTBanner, EADStyle::RewardVideo));
    // No banner of this type has been registered, and the answer is then RewardVideo.
    EXPECT_EQ(core.GetADStyle(EADSDKType::FBBanner), EADStyle::RewardVideo);
    EXPECT_TRUE(core.ShowADByADType(EADSDKType::GDTBanner));
    core.ADForceClose(EADSDKType::GDTBanner);
    EXPECT_THAT(Requests(), ElementsAre("showBanner()", "closeBanner()"));
}

TEST_F(Mediation, ADocumentCanCallTheTwoSettersAndNothingElse) {
    for (const char* document : {"", "{", "[]", R"({"LGRewardADMgr": 3})", R"({"LGRewardADMgr": {"ADLoad": "x"}})",
                                 R"({"LGRewardADMgr": {"SetPOSID": []}})", R"({"FBBanner": {"SetPOSID": "x"}})",
                                 R"({"IronSourceVideoADMgr": {"SetAPPKEY": "x"}, "LGRewardADMgr": {}})"}) {
        core.InitSDK(document);
        EXPECT_FALSE(core.IsConfigAD()) << document;
    }
    // Eight documents give seven errors, so one of them is turned down without a line in the log.
    EXPECT_EQ(log.errors.size(), 7U);
    EXPECT_THAT(java.TakeCalls(), IsEmpty());

    Configure();
    // A core whose configuration went through ignores any later document: no CSJ load appears
    // below. None as the type asks all managers, in document order.
    core.InitSDK(R"({"CSJRewardADMgr": {}})");
    core.ADLoad(EADSDKType::None);
    EXPECT_THAT(Requests(), ElementsAre(loadLG, R"(loadBanner("b"))", loadGDT));
}

TEST_F(Mediation, AWalkThatFailedLeavesItsEarlierManagersUntilTheyAreReplaced) {
    core.InitSDK(R"({"GDTInterADMgr": {"SetPOSID": "old"}, "GADReward": {"SetPOSID": "x"}})");
    // The second entry failed, but the first had already been registered and stays, so the core
    // counts as configured and still accepts the next document.
    EXPECT_TRUE(core.IsConfigAD());
    core.InitSDK(R"({"GDTInterADMgr": {"SetPOSID": "new"}})");
    java.TakeCalls();
    core.ADShowFullScreen();
    // The core's list now names the class twice, and both entries reach the newer manager, hence
    // the same load two times.
    EXPECT_THAT(Requests(), ElementsAre(R"(loadInter("new"))", R"(loadInter("new"))"));
}

TEST_F(Mediation, OnlyLoadingThemAllGoesOnPastAFailure) {
    Configure();
    java.failing = {"loadVideoAd"};
    // The first network's failure ends this walk, so the other two are not asked.
    core.ADLoad(EADSDKType::None);
    EXPECT_THAT(Requests(), ElementsAre(loadLG));
    core.LoadADAutoAll();
    EXPECT_THAT(Requests(),
                ElementsAre(R"(loadVideoAd("lg", 2, "2"))", R"(loadBanner("b"))", R"(loadRewardAd("7", "4"))"));
    EXPECT_THAT(log.errors, ElementsAre("boom"));
}

TEST_F(Mediation, RewardNoticesLeaveTheQueueOneByOne) {
    // Idle time must not count toward the first removal: half a second after the requests all
    // three are still there.
    driver.Seconds(5);
    // Equal types are not merged; each request takes its own place in the queue.
    for (int i = 0; i < 3; ++i) listener.RequestReward(EADSDKType::LGReward);
    driver.Seconds(0.5);
    for (std::size_t left = 3; left > 0; --left) {
        EXPECT_EQ(listener.RequestQueue().size(), left);
        // Checks fall at 0.5, 1.2 and 1.9 seconds with 3, 2 and 1 left, and at 2.6 seconds the
        // queue is empty.
        driver.Seconds(0.7);
    }
    EXPECT_THAT(listener.RequestQueue(), IsEmpty());
}

TEST_F(Mediation, ThereIsOneCoreAndOneListenerAndEitherMayGo) {
    EXPECT_EQ(ADMgr::Place(scene), nullptr);
    Configure();
    core.ADShowReward();
    // The retry left by the failed show has to go with the core, or it would fire into a destroyed
    // object. The fixture's reference must not be used from here on.
    scene.Destroy(core);
    Requests();
    driver.Seconds(2);
    EXPECT_THAT(Requests(), IsEmpty());
    // The manager records completion and close by itself, with the core gone and later the
    // listener too.
    CallBack("LGRewardADMgr", "OnADComplete");
    EXPECT_TRUE(LGRewardADMgr::GetInstance(scene).m_IsCompleted);

    scene.Destroy(listener);
    EXPECT_EQ(ADMgrListener::Instance(scene), nullptr);
    CallBack("LGRewardADMgr", "OnADClose");
    EXPECT_FALSE(LGRewardADMgr::GetInstance(scene).m_IsCompleted);
}

TEST_F(Mediation, TheStartUpRoutineConfiguresAndLoadsTheGamesOwnAccount) {
    scene.Create<ADManager>().StartUp();
    // The start-up work is spread over time, so the calls are complete only after a short wait.
    driver.Seconds(0.2);
    const std::string debug = "enableDebug(false, false)";
    const std::string bind = R"(bind(activity, "5901782465"))";
    EXPECT_THAT(Requests(),
                ElementsAre(debug, bind, debug, bind, R"(adLoadFullAd("381472517"))", R"(adLoadVideoAd("381472516"))"));

    java.answerTrue = {"hasFullAdCachedFinished", "hasVideoAdCachedFinished"};
    ShowQuanPingAD(scene);
    ShowOrvikChaPing(scene);
    // Both adverts say they are ready, yet loads are requested again around each show.
    EXPECT_THAT(Requests(),
                ElementsAre(R"(adLoadFullAd("381472517"))", R"(adLoadVideoAd("381472516"))", "adShowFullAd()",
                            R"(adLoadVideoAd("381472516"))", R"(adLoadFullAd("381472517"))", "adShowVideoAd()"));
}

TEST_F(Mediation, TheSpareRequestsShowWhatIsReadyAndLoadWhatIsNot) {
    for (const EADSDKType type : {EADSDKType::CSJReward, EADSDKType::CSJFullscreen, EADSDKType::CSJBanner}) {
        core.InitSDKByType(type);
    }
    java.TakeCalls();
    // Only the full-screen advert is ready, so the others are loaded instead of shown; the five
    // requests make three calls in all.
    java.answerTrue = {"hasFullScreenCachedFinished"};
    for (const auto request : {ShowCsjAD, ShowAdvsting, ShowBannerAD, ShowFullAD, ShowOrvikAD}) request(scene);
    EXPECT_THAT(Requests(), ElementsAre(R"(loadAd("", 2, "2"))", "showFullScreenAd()", R"(loadBanner(""))"));
    EXPECT_THAT(log.lines, Contains("显示banner广告 222"));
}

}  // namespace
}  // namespace tl
