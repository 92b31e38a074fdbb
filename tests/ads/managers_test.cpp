/*
 * Holds every network manager to one table of expected calls and callbacks, then tests their
 * peculiarities one at a time. A manager is registered through the core's JSON configuration,
 * asked to load and show, and answered by a Java callback or an SDK event; the core's events are
 * collected by name. Differences between networks are written as Quirk bits, from which the shared
 * tests derive what to expect. Reading the recorded calls, loads or events also consumes them, so
 * the order of the checks matters.
 */
#include "ads/networks/managers.h"

#include "ads/mediation/ad_mgr.h"
#include "ads/mediation/ad_mgr_listener.h"
#include "test_ad_scene.h"

namespace tl {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;
using enum EADStyle;

// What a network calls when it has loaded, has failed to, shows, completes and closes.
struct Callbacks {
    // The table fills these by position. An empty failed means that the network has no such
    // callback, and the failure test then skips its reload part.
    std::string loaded, failed, show, complete, close;
};

// Powers of two, so that a row can join several with | in its int; the enum is unscoped to convert
// without a cast.
enum Quirk {
    // A failing bridge call in ADLoad or ADShow is returned to the caller as a failure; the other
    // managers return none.
    Unguarded = 1,
    // ADShow with nothing ready asks for a load and answers false.
    ShowsOrLoads = 2,
    // The network's loaded callback is passed on as the core's loaded event.
    ReportsLoad = 4,
    // Closing after a completion puts no reward notice in the listener's queue.
    Rewardless = 8,
    // The close callback raises no close event in the core.
    KeepsCloseToItself = 16,
    // Loads go to the ad SDK object instead of Java, and its events drive the manager.
    InProcess = 32,
};

struct ManagerCase {
    // Serves as the key in the configuration, the object that callbacks are addressed to, and the
    // suffix of the test's name.
    std::string name;
    // The number behind EADSDKType, cast back in EveryManager.
    int sdkType;
    EADStyle style;
    int quirks;
    Callbacks callbacks;
    std::string bind;  // this and the rest are empty without a Java bridge
    // The whole call with its arguments, compared as text; the failure test cuts it at the
    // parenthesis to get the method name.
    std::string load;
    std::string readyTest;
    // The bare method name, since it is also used to script answers and failures; the test adds
    // "()" to compare the call.
    std::string show;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test
// name from it. Names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const ManagerCase& managerCase, std::ostream* out) {
    *out << managerCase.name;
}

const Callbacks kUsual{"OnADLoadOk", "OnADLoadFail", "OnADShow", "OnADComplete", "OnADClose"};
const std::string kBindPlain = R"(bind(activity, "9317"))";
const std::string kBindGDT = R"(bind(activity, "6348927316", "TEST"))";
const std::string kBindIronSource = R"(bind(activity, "e81f27d3", "fcxn860"))";
// This and the next stop inside the argument list, so they can only be matched as a prefix, with
// StartsWith.
const std::string kBindLG = R"(bind(activity, "Hq2Wv7Lm0Ps)";
const std::string kBindCSJ = R"(bind(activity, "", "Tractlords)";

// clang-format off
const ManagerCase kCases[] = {
    {"OndraAdVideoADMgr", 802, RewardVideo, ShowsOrLoads,
     {"OndraAdVideoAdLoaded", "OndraAdVideoAdFailed", "OndraAdVideoAdShow", "OndraAdVideoAdComplete",
      "OndraAdVideoAdClosed"},
     kBindPlain, R"(adLoadVideoAd("9352"))", "hasVideoAdCachedFinished", "adShowVideoAd"},
    {"OndraAdFullscreenADMgr", 801, FullScreenVideo, ShowsOrLoads,
     {"OndraAdFullAdLoaded", "OndraAdFullAdFailed", "OndraAdFullAdShow", "OndraAdVideoAdComplete",
      "OndraAdFullAdClosed"},
     kBindPlain, R"(adLoadFullAd("9352"))", "hasFullAdCachedFinished", "adShowFullAd"},
    {"GDTBannerADMgr", 703, Banner, ReportsLoad | Rewardless, kUsual,
     kBindGDT, R"(loadBanner("7316592467213975"))", "hasBannerCachedFinished", "showBanner"},
    {"GDTInterADMgr", 702, FullScreenVideo, ReportsLoad | Rewardless, kUsual,
     kBindGDT, R"(loadInter("5697134726653170"))", "hasInterCachedFinished", "showInter"},
    {"GDTRewardADMgr", 701, RewardVideo, ReportsLoad | Rewardless, kUsual,
     kBindGDT, R"(loadRewardAd("7613580167745196", "UUID"))", "hasCachedFinished", "showRewardAd"},
    {"ADUnionBannerADMgr", 503, Banner, ReportsLoad | Rewardless | KeepsCloseToItself, kUsual,
     kBindPlain, R"(adLoadBanner("9356"))", "hasBannerCachedFinished", "adShowBanner"},
    {"ADUnionInterstitialADMgr", 501, FullScreenVideo, ShowsOrLoads,
     {"AdInterstitialLoaded", "AdInterstitialLoadFailed", "AdInterstitialShow", "AdInterstitialComplete",
      "AdInterstitialClosed"},
     kBindPlain, R"(adLoadInterstitialAd("9354"))", "hasInterstitialCachedFinished", "adShowInterstitialAd"},
    {"ADUnionVideoADMgr", 502, RewardVideo, ShowsOrLoads,
     {"AdUnionVideoAdLoaded", "AdUnionVideoAdFailed", "AdUnionVideoAdShow", "AdUnionVideoAdComplete",
      "AdUnionVideoAdClosed"},
     kBindPlain, R"(adLoadVideoAd("9352"))", "hasVideoAdCachedFinished", "adShowVideoAd"},
    {"IronSourceInterstitialADMgr", 601, FullScreenVideo, Unguarded,
     {"onInterstitialAdReady", "onInterstitialAdLoadFailed", "onInterstitialAdOpened", "onInterstitialAdShowSucceeded",
      "onInterstitialAdClosed"},
     kBindIronSource, "AdloadInterstitialAd()", "hasInterstitialCachedFinished", "adShowInterstitialAd"},
    {"IronSourceVideoADMgr", 602, RewardVideo, Unguarded,
     {"onRewardedVideoAdLoaded", "", "onRewardedVideoAdOpened", "onRewardedVideoAdRewarded", "onRewardedVideoAdClosed"},
     kBindIronSource, "AdLoadVideoAd()", "hasVideoAdCachedFinished", "adShowVideoAd"},
    {"LGFullscreenADMgr", 202, FullScreenVideo, Unguarded | ReportsLoad, kUsual,
     kBindLG, R"(loadFullScreenAd("471205619", 2))", "hasFullScreenCachedFinished", "showFullScreenAd"},
    {"LGRewardADMgr", 201, RewardVideo, Unguarded | ReportsLoad, kUsual,
     kBindLG, R"(loadVideoAd("472109356", 2, "UUID"))", "hasVideoCachedFinished", "showVideoAd"},
    {"CSJBannerADMgr", 403, Banner, ReportsLoad | Rewardless, kUsual,
     kBindCSJ, R"(loadBanner(""))", "hasBannerCachedFinished", "showBanner"},
    {"CSJFullscreenADMgr", 402, FullScreenVideo, Unguarded,
     {"TTFullADLoadOk", "TTFullADLoadFail", "TTFullADVideoShow", "TTFullADVideoComplete", "TTFullADVideoClose"},
     kBindCSJ, R"(loadFullScreenAd("", 2))", "hasFullScreenCachedFinished", "showFullScreenAd"},
    {"CSJRewardADMgr", 401, RewardVideo, Unguarded,
     {"TTADLoadOk", "TTADLoadFail", "TTADVideoShow", "TTADVideoComplete", "TTADVideoClose"},
     kBindCSJ, R"(loadAd("", 2, "UUID"))", "hasCachedFinished", "showAd"},
    {"FBBanner", 303, Banner, InProcess | ReportsLoad, kUsual},
    {"FBInterstitial", 302, FullScreenVideo, InProcess | ReportsLoad, kUsual},
    {"FBReward", 301, RewardVideo, InProcess, kUsual},
    {"GADBanner", 103, Banner, ReportsLoad, kUsual},
    {"GADInterstitial", 102, FullScreenVideo, 0, kUsual},
    {"GADReward", 101, RewardVideo, ReportsLoad, kUsual},
};
// clang-format on

// A core and its listener, with the core's events noted by name.
struct Managers : TestAdScene, testing::Test {
    // The members, core among them, are initialised before this body runs, so their events can be
    // subscribed to here. Spelling out the first pair's type lets the other rows be plain braces.
    Managers() {
        for (const auto& [label, event] : {std::pair{"loaded", &core.OnADLoadOk},
                                           {"failed", &core.OnADLoadFail},
                                           {"show", &core.OnADShow},
                                           {"complete", &core.OnADComplete},
                                           {"close", &core.OnADClose}}) {
            event->Subscribe(this, [this, label = label](EADSDKType, std::string_view) { events.push_back(label); });
        }
    }

    // An empty settings object registers the manager with its built-in ids. Registering a name
    // again yields a new manager, so drop references to the earlier one. The cast throws if the
    // object found is no NetworkManager.
    NetworkManager& Register(const std::string& name) {
        EXPECT_TRUE(core.InitSDKByJsonConfig("{\"" + name + "\": {}}"));
        return dynamic_cast<NetworkManager&>(*scene.Find(name));
    }

    // The event is only queued by the post; the frame delivers it.
    void SdkSays(SdkEvent event) {
        sdk.PostToNewest(event, "why");
        driver.Frames();
    }

    // True only if the event came exactly once; a duplicate counts as a failure. The entries are
    // removed, so the next check of the same name starts from nothing.
    bool Heard(const std::string& event) { return std::erase(events, event) == 1; }

    // Place gives null when the scene already has one, so the scene must be new here.
    ADMgr& core = *ADMgr::Place(scene);
    ADMgrListener& listener = *ADMgrListener::Place(scene);
    std::vector<std::string> events;
};

struct EveryManager : Managers, testing::WithParamInterface<ManagerCase> {
    bool Has(Quirk quirk) const { return (row.quirks & quirk) != 0; }
    bool IsBridged() const { return !row.bind.empty(); }

    // Checks both routes: the count on the one this network uses and zero on the other. A manager
    // with neither a bridge nor the SDK expects zero on both. All recorded Java calls are dropped,
    // so look at other calls first.
    void ExpectLoads(std::size_t count) {
        EXPECT_EQ(std::ranges::count(java.TakeCalls(), row.load), IsBridged() ? count : 0);
        EXPECT_EQ(std::exchange(sdk.loads, {}).size(), Has(InProcess) ? count : 0);
    }

    // The method name is used on the Java route and the SDK event on the other; the two must mean
    // the same.
    void NetworkSays(const std::string& method, SdkEvent inProcess) {
        Has(InProcess) ? SdkSays(inProcess) : CallBack(row.name, method, "why");
    }

    const ManagerCase& row = GetParam();
    const EADSDKType type = static_cast<EADSDKType>(row.sdkType);
};

TEST_P(EveryManager, LoadsShowsAndReportsToTheCore) {
    NetworkManager& manager = Register(row.name);
    // Type and style must both match for the core to return a manager.
    ASSERT_NE(core.TryGetOneAD(type, row.style), nullptr);
    if (IsBridged()) {
        // The bind is looked for at the end because some networks call enableDebug before it.
        EXPECT_THAT(java.TakeCalls().back(), StartsWith(row.bind));
    }

    EXPECT_FALSE(manager.HasCached());
    core.LoadADBySDKType(type);
    ExpectLoads(1);
    NetworkSays(row.callbacks.loaded, SdkEvent::Loaded);
    EXPECT_EQ(Heard("loaded"), Has(ReportsLoad));
    // Both the ready test and the show must answer true, or the show would not count. Without a
    // bridge the names are empty and play no part.
    java.answerTrue = {row.readyTest, row.show};
    EXPECT_TRUE(manager.HasCached());

    EXPECT_TRUE(core.ShowADByADType(type));
    if (IsBridged()) {
        // Ready tests may come before the show, so only the last call is compared.
        EXPECT_EQ(java.TakeCalls().back(), row.show + "()");
    }
    // The in-process SDK needs no callback here: its manager raises the show event by itself.
    if (!Has(InProcess)) CallBack(row.name, row.callbacks.show);
    EXPECT_TRUE(Heard("show"));

    // The in-process SDK's close is also its completion, and its banner has none.
    if (Has(InProcess) && row.style != Banner) {
        SdkSays(SdkEvent::Closed);
    } else {
        CallBack(row.name, row.callbacks.complete);
        CallBack(row.name, row.callbacks.close);
    }
    EXPECT_TRUE(Heard("complete"));
    // One further load has gone out although nobody asked, so the next advert is on its way once
    // this one is over.
    ExpectLoads(1);
    EXPECT_EQ(Heard("close"), !Has(KeepsCloseToItself));

    // A second close for the same completion must not add a second reward notice.
    CallBack(row.name, row.callbacks.close);
    EXPECT_EQ(listener.RequestQueue().size(), Has(Rewardless) ? 0U : 1U);
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_P(EveryManager, DealsWithFailure) {
    NetworkManager& manager = Register(row.name);
    // Nothing has been loaded yet. The guarded bridged managers that do not load instead answer
    // true even so, while the rest answer false.
    EXPECT_EQ(manager.ADShow().value, IsBridged() && !Has(Unguarded) && !Has(ShowsOrLoads));
    ExpectLoads(Has(ShowsOrLoads) ? 1 : 0);

    // With reloading off, a failed load raises no event and ends there. With it on, the event is
    // raised and a second load follows, which gives 2 instead of 1.
    for (const bool reloads : {false, true}) {
        if (row.callbacks.failed.empty()) break;
        manager.m_WhenLoadFailIsReload = reloads;
        core.LoadADBySDKType(type);
        NetworkSays(row.callbacks.failed, SdkEvent::Failed);
        EXPECT_EQ(Heard("failed"), reloads);
        ExpectLoads(reloads ? 2 : 1);
    }
    // What follows scripts Java failures, which only bridged managers can meet.
    if (!IsBridged()) return;

    java.answerTrue = {row.readyTest};
    // Failures are scripted by method name, so a load such as adLoadVideoAd("9352") is cut to
    // adLoadVideoAd.
    java.failing = {row.load.substr(0, row.load.find('(')), row.show};
    EXPECT_EQ(manager.ADLoad("u").failure.has_value(), Has(Unguarded));
    const Fallible<bool> shown = manager.ADShow();
    EXPECT_FALSE(shown.value);
    EXPECT_EQ(shown.failure.has_value(), Has(Unguarded));
    // Replaces the earlier list, so now only the ready test fails; that counts as not ready.
    java.failing = {row.readyTest};
    EXPECT_FALSE(manager.HasCached());
    EXPECT_THAT(log.errors, testing::Each(EndsWith("boom")));
    // Across the three failing steps an unguarded manager logs one error and the others two, as
    // part of its failures went to the caller instead.
    EXPECT_EQ(log.errors.size(), Has(Unguarded) ? 1U : 2U);

    log.Clear();
    java.TakeCalls();
    // With no class to call, the new manager must accept every request and do nothing. The only
    // error comes from this one registration and not from the requests.
    java.hasClasses = false;
    NetworkManager& unbound = Register(row.name);
    EXPECT_FALSE(unbound.ADLoad("u").failure || unbound.ADShow().value || unbound.HasCached());
    unbound.ADClose();
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
    EXPECT_EQ(log.errors.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Networks, EveryManager, testing::ValuesIn(kCases), testing::PrintToStringParamName());

// One shape logs a failed bind as an error under its own name, the other as a warning with a
// shared prefix. The second also made no enableDebug call at registration, though it makes one in
// a debug build.
TEST_F(Managers, TheTwoShapesOfBindingDiffer) {
    java.failing = {"bind"};
    Register("GDTInterADMgr");
    NetworkManager& scoped = Register("CSJRewardADMgr");
    EXPECT_THAT(java.TakeCalls(), ElementsAre("enableDebug(false, false)", kBindGDT, StartsWith(kBindCSJ)));
    EXPECT_EQ(java.lastClassCalled, "com.qorv.csjsdk.CSJAdBridge");
    EXPECT_THAT(log.errors, ElementsAre("GDTInterADMgr init error: boom"));
    EXPECT_THAT(log.warnings, ElementsAre("[TTADMgr] init sdk fail: boom"));

    // The class was found, so calls still reach it.
    EXPECT_FALSE(scoped.SetPOSID("late").failure || scoped.ADLoad("u").failure);
    EXPECT_THAT(java.TakeCalls(), ElementsAre(R"(loadAd("late", 2, "u"))"));

    java.debugBuild = true;
    EXPECT_FALSE(scoped.InitSDK().failure);
    EXPECT_THAT(java.TakeCalls(), Contains("enableDebug(true, true)"));
    // Having no activity ends the set-up quietly, whereas an activity lookup that fails, below, is
    // returned to the caller.
    java.hasActivity = false;
    EXPECT_FALSE(scoped.InitSDK().failure);
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
    java.failing = {"activity"};
    EXPECT_EQ(scoped.InitSDK().failure, "boom");
}

TEST_F(Managers, SomeSkipsCountAsCompletionsAndOnlyAGuardedShowForgetsOne) {
    const struct {
        std::string name, skip;
        // The first tells whether a skip raises the completion event, the second whether
        // m_IsCompleted is still set after the next ADShow.
        bool completes, survivesShow;
    } cases[] = {{"LGRewardADMgr", "OnADSkiped", true, true},
                 {"CSJFullscreenADMgr", "TTFullADVideoSkip", true, true},
                 {"GADReward", "OnADVideoSkiped", true, true},
                 {"OndraAdFullscreenADMgr", "OndraAdFullAdSkip", false, false}};
    for (const auto& c : cases) {
        NetworkManager& manager = Register(c.name);
        CallBack(c.name, c.skip);
        EXPECT_EQ(Heard("complete"), c.completes) << c.name;
        // Set by hand so that the effect of ADShow is tested apart from that of the skip.
        manager.m_IsCompleted = true;
        EXPECT_FALSE(manager.ADShow().failure);
        EXPECT_EQ(manager.m_IsCompleted, c.survivesShow) << c.name;
    }
}

TEST_F(Managers, LinesAndMessagesAreTheNetworksOwn) {
    // The debug build adds the "from android/ios" lines, which are part of what is compared.
    java.debugBuild = true;
    const auto linesOf = [this](const std::string& name, const std::string& method) {
        // Reloading is switched on because a failed load is otherwise not passed on. The log is
        // cleared after registering, so only the callback's lines are left.
        Register(name).m_WhenLoadFailIsReload = true;
        log.Clear();
        // Braces would be taken for a placeholder if the message were ever used as a format
        // string; it has to come through unchanged.
        CallBack(name, method, "{7}");
        return log.lines;
    };
    EXPECT_THAT(linesOf("GDTInterADMgr", "OnADShow"),
                ElementsAre("from android/ios, OnADShow", "OnADShow:GDTInter Msg:"));
    EXPECT_THAT(linesOf("GDTInterADMgr", "OnADLoadFail"), Contains("OnADLoadFail:GDTInter Msg:{7}"));
    EXPECT_THAT(linesOf("GADBanner", "OnADLoadFail"), Contains("OnADLoadFail:GADBanner Msg:ADVIDEO_LOAD_FAIL:{7}"));
    EXPECT_THAT(linesOf("ADUnionVideoADMgr", "AdUnionVideoAdLoaded"),
                ElementsAre("from android/ios, ADUnion Reward LoadOk Msg:{7}"));
    EXPECT_THAT(linesOf("ADUnionVideoADMgr", "AdUnionInitResult"), ElementsAre("{7}"));

    java.debugBuild = false;
    EXPECT_THAT(linesOf("LGRewardADMgr", "OnADShow"), ElementsAre("OnADShow:LGReward Msg:ADVIDEO_SHOW"));
    // The init result of the video manager is logged only in a debug build, that of the
    // interstitial even outside one.
    EXPECT_THAT(linesOf("ADUnionVideoADMgr", "AdUnionInitResult"), IsEmpty());
    EXPECT_THAT(linesOf("ADUnionInterstitialADMgr", "AdUnionInitResult"), ElementsAre("{7}"));
}

TEST_F(Managers, AnInProcessAdvertIsDisposedOfOnceAndTakesItsEventsAlong) {
    NetworkManager& manager = Register("FBReward");
    core.LoadAD(EADSDKType::FBReward, "me");
    EXPECT_EQ(sdk.loads.at(0).placementId, "613072486135742_274619350821406");
    // The user id is sent as reward user and as currency alike, so "me" joined with "me" gives
    // "meme".
    EXPECT_EQ(sdk.loads.at(0).rewardUserId + sdk.loads.at(0).rewardCurrency, "meme");
    SdkSays(SdkEvent::Loaded);

    // This event is still queued when the second load replaces the advert it belongs to. It must
    // vanish with that advert, or the manager would take the new one for ready.
    sdk.PostToNewest(SdkEvent::Loaded);
    core.LoadAD(EADSDKType::FBReward);
    driver.Frames();
    EXPECT_EQ(sdk.alive.size(), 1U);
    EXPECT_FALSE(manager.HasCached());

    SdkSays(SdkEvent::Loaded);
    EXPECT_TRUE(manager.ADShow().value);
    // An advert can be shown once; the second attempt finds it used up.
    EXPECT_FALSE(manager.ADShow().value);
    SdkSays(SdkEvent::ActivityDestroyed);
    EXPECT_THAT(log.lines, Contains("Game should resume. User should not get a reward."));

    // Two closes wait for the same frame, yet completion and close are each raised a single time.
    sdk.PostToNewest(SdkEvent::Closed);
    SdkSays(SdkEvent::Closed);
    EXPECT_THAT(events, ElementsAre("show", "complete", "close"));
    EXPECT_EQ(sdk.alive.size(), 1U);  // the core has loaded the next
    scene.Destroy(manager);
    EXPECT_THAT(sdk.alive, IsEmpty());
}

TEST_F(Managers, TheInProcessBannerMustBeValidAndMovesWhenTheScreenTurns) {
    Register("FBInterstitial");
    NetworkManager& banner = Register("FBBanner");
    // Two managers share the SDK, which is started once for both.
    EXPECT_EQ(sdk.initializations, 1);
    core.LoadAD(EADSDKType::FBBanner);
    // A loaded event alone is not enough: the advert must also say that it is valid.
    sdk.adsAreValid = false;
    SdkSays(SdkEvent::Loaded);
    EXPECT_FALSE(banner.ADShow().value);
    sdk.adsAreValid = true;
    SdkSays(SdkEvent::Loaded);
    EXPECT_TRUE(banner.ADShow().value);

    // The last size is only narrower and still upright, so it adds no third placement.
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{600, 1280}}) {
        platform.screen.size = size;
        driver.Frames();
    }
    EXPECT_THAT(sdk.shows, ElementsAre(BannerPlace{.verticalOffset = 100}, BannerPlace{BannerPlace::Edge::Top}));
}

}  // namespace
}  // namespace tl
