#include "ads/ad_settings.h"
#include "ads/cjs.h"
#include "ads/game_date.h"
#include "ads/onder_ad_mangger.h"
#include "test_ad_scene.h"

namespace tl {
namespace {

struct Facade : TestAdScene, testing::Test {
    OnderADMangger& Get() { return OnderADMangger::GetInstance(scene); }

    // Taking the calls also empties the recording, so each result holds just what this round of
    // four requests caused.
    std::vector<std::string> RequestEveryKind() {
        for (const ADType kind : {ADType::FullAD, ADType::StimulateAD, ADType::ChaPingAD, ADType::BBannerAD}) {
            Get().PlayVideoAds(kind);
        }
        return java.TakeCalls();
    }
};

TEST_F(Facade, FullScreenAdvertsAndInterstitialsCoolDownEachByItself) {
    const std::string full = R"(PlayVideoAds("381472517"))";
    const std::string rewarded = R"(PlayVideoAds("381472516"))";
    const std::string interstitial = R"(PlayInterstitialAds("381472519"))";
    const std::string banner = R"(PlayerBannerAD("381472518"))";

    EXPECT_THAT(RequestEveryKind(),
                ElementsAre(R"(bind(activity, "5901782465"))", full, rewarded, interstitial, banner));
    // After 89 seconds both gates are still shut; the rewarded video and the banner have none.
    driver.Seconds(89);
    EXPECT_THAT(RequestEveryKind(), ElementsAre(rewarded, banner));
    driver.Seconds(2);
    EXPECT_THAT(RequestEveryKind(), ElementsAre(full, rewarded, banner));
    // At 121 seconds the interstitial is due, but the full-screen advert last ran at 91, only 30
    // seconds ago.
    driver.Seconds(30);
    EXPECT_THAT(RequestEveryKind(), ElementsAre(rewarded, interstitial, banner));
}

TEST_F(Facade, TheAccountComesFromTheSettings) {
    store.SetString(ad_setting::AppKey.key, "42");
    store.SetString(ad_setting::StimulateAppPos.key, "7");
    Get().PlayVideoAds(ADType::StimulateAD);
    EXPECT_THAT(java.TakeCalls(), ElementsAre(R"(bind(activity, "42"))", R"(PlayVideoAds("7"))"));
}

TEST_F(Facade, WithoutABridgeRequestsAreDropped) {
    java.failing = {"bind"};
    EXPECT_EQ(RequestEveryKind().size(), 1U);
    // Without this, Get would return the facade whose bind failed, and the missing class would not
    // be looked up.
    scene.Destroy(Get());
    java.hasClasses = false;
    EXPECT_THAT(RequestEveryKind(), IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre("OndraAdVideoADMgr init error: boom", "Can't find OndraAdBridge"));
}

TEST_F(Facade, EachCallbackRaisesItsEventAndThenLogs) {
    const struct {
        std::string method;
        OnderADMangger::Event& event;
        std::string message;
        std::string label;
    } cases[] = {
        {"InitResult", Get().OnADLoadOk, "初始化x", ""},
        {"OndraAdVideoAdComplete", Get().OnADComplete, "x", "播放完成"},
        {"OndraAdVideoAdClosed", Get().OnADClose, "x", "播放点击跳过"},
        {"SendStimulate", Get().OnADSendStimulate, "", "发放激励奖励"},
        {"OndraAdVideoAdShow", Get().OnADShow, "", "播放成功"},
        {"OndraAdVideoAdFailed", Get().OnADLoadFail, "", "播放失败"},
        {"OndraAdVideoAdClick", Get().OnADClicked, "", "点击广告"},
        {"BannerADShow", Get().OnBannerShow, "", "播放成功Banner"},
        {"BannerFiled", Get().OnBannerLoadFail, "", "播放失败Banner"},
        {"BannerClick", Get().OnBannerClicked, "", "Banner点击"},
        {"BannerClose", Get().OnBannerClose, "", "Banner关闭"},
    };
    // The text handed to subscribers is often empty although Java sent "x"; the line logged after
    // the event still carries the raw "x".
    for (const auto& c : cases) {
        log.Clear();
        c.event.Subscribe(this, [this](std::string_view message) { log.Info("heard {}", message); });
        CallBack("OnderADMangger", c.method, "x");
        EXPECT_THAT(log.lines, ElementsAre(c.label + c.message, "heard " + c.message, c.label + "x")) << c.method;
    }
    // A public method that is no callback, and an object that does not exist, each give one
    // warning.
    CallBack("OnderADMangger", "PlayVideoAds");
    CallBack("Nobody", "InitResult");
    EXPECT_EQ(log.warnings.size(), 2U);
}

TEST(StandInAdverts, KnowTheGamesOwnBridgeAndNeverFillALoad) {
    StandInJavaBridge java;
    EXPECT_TRUE(java.FindClass("com.qorv.ondraad.OndraAdBridge").value);
    EXPECT_FALSE(java.FindClass("com.qorv.csjsdk.CSJAdBridge").value);

    StandInAdSdk sdk;
    std::vector<SdkEvent> events;
    const auto ad = sdk.Create({});
    ad->Register([&events](SdkEvent event, std::string_view) { events.push_back(event); });
    ad->Load();
    EXPECT_THAT(events, IsEmpty());
    // Load only queues its failure; subscribers hear of it when events are delivered.
    sdk.DeliverEvents();
    EXPECT_THAT(events, ElementsAre(SdkEvent::Failed));
}

// The first raising still runs all three handlers, "abc". Unsubscribe took away only the owner's
// later handler, so the second gives "bd", and the third just "b" because d was a single-use
// handler.
TEST(AdEvent, ChangesDuringARaisingCountFromTheNext) {
    AdEvent<> event;
    std::string heard;
    const int owner = 0;
    event.SubscribeOnce(nullptr, [&] {
        heard += 'a';
        event.Unsubscribe(&owner);
        event.SubscribeOnce(nullptr, [&] { heard += 'd'; });
    });
    event.Subscribe(&owner, [&] { heard += 'b'; });
    event.Subscribe(&owner, [&] { heard += 'c'; });
    for (int raising = 0; raising < 3; ++raising) event.Raise();
    EXPECT_EQ(heard, "abcbdb");
}

TEST_F(Facade, ASecondOneBindsButDoesNotReplaceTheFirst) {
    OnderADMangger& first = Get();
    scene.Destroy(scene.Create<OnderADMangger>());
    EXPECT_EQ(&Get(), &first);
    EXPECT_EQ(java.TakeCalls().size(), 2U);
}

TEST_F(Facade, AStallCountsTowardTheFullScreenGateOnly) {
    GameDate gameDate(engine.scheduler);
    // The clock jumps with no frame in between, so the 200 seconds arrive in one step.
    platform.clock.AdvanceSeconds(200);
    driver.Frames();
    EXPECT_TRUE(gameDate.IsCanStartFull);
    EXPECT_FALSE(gameDate.FirstChaping);

    gameDate.FullDaoJiShi2();
    EXPECT_TRUE(gameDate.FullTime1);
    EXPECT_TRUE(gameDate.StartFullTime2 && !gameDate.FullTime2);
    driver.Seconds(91);
    EXPECT_TRUE(gameDate.FullTime2 && !gameDate.StartFullTime2);
}

TEST_F(Facade, TheOlderOneForwardsRequestsAndRaisesItsEvents) {
    // Notes one letter per load, so order and number of requests show in a single string.
    struct : ExpressAdLoader {
        void LoadExpressFullScreenVideo() override { asked += 'f'; }
        void LoadExpressRewardedVideo() override { asked += 'r'; }
        void LoadExpressInterstitial() override { asked += 'i'; }
        void LoadExpressBanner() override { asked += 'b'; }
        std::string asked;
    } loader;
    CJS& older = scene.Create<CJS>(loader);
    EXPECT_EQ(CJS::Instance(scene), &older);
    // Six values are tried and four reach the loader; the other two must ask for nothing.
    for (int kind = 0; kind <= 5; ++kind) older.PlayVideoAds(static_cast<CSJADType>(kind));
    EXPECT_EQ(loader.asked, "frib");

    older.FOnAdClose.Subscribe(this, [this](std::string_view message) { log.Info("heard {}", message); });
    for (const char* method : {"CallInit", "CallSOnRewardVerify", "CallFOnAdClose"}) {
        CallBack("CSJADMangger", method, "x");
    }
    EXPECT_THAT(log.lines, ElementsAre("初始化结果 :x", "激励奖励 +x", "全屏关闭 +x", "heard x"));
}

}  // namespace
}  // namespace tl
