/*
 * Describes, as plain data, how each Java-bridge manager binds its class, which static methods it
 * calls with which arguments, what it logs and which callbacks it expects. A binding is shared by
 * the managers of one network, and the call sets by networks that use the same method names. Each
 * profile function assembles these parts into a new BridgeProfile, which BridgeManager copies and
 * follows. The copy still holds string views, so the texts must live as long as the managers do,
 * as literals and constants do. Binding shape and show manner are chosen separately and govern
 * different steps: the first InitSDK, the second loading and showing.
 */
#include "ads/networks/bridge_profiles.h"

#include <algorithm>

#include "platform/java_bridge.h"

namespace tl {
namespace {

using enum CallbackKind;
using enum LoadArgument;

// A callback entry that names this sets its line explicitly, whereas an entry that stops after its
// kind takes the default line of Callback.
constexpr std::string_view kSilent;
// The braces are placeholders filled in when a line is written; for a failure line, BridgeManager
// passes the failure as the text.
constexpr std::string_view kLoadAd = "{name} loadAd";
constexpr std::string_view kHasCachedError = "{name} HasCached Error:{text}";
constexpr std::string_view kUnspacedLoadError = "{name}ADLoad Error: {text}";

// No third argument is set, so bind receives just the activity and the key. The failure line is
// left at the default of BridgeBinding.
constexpr BridgeBinding kOndraAd{
    .shape = BindingShape::Guarded,
    .javaClass = kAdBridgeClass,
    .key = ad_setting::OndraAdKey,
    .missingLine = "Can't find OndraAdBridge",
};

// Here bind receives three arguments: the activity, the key and the fixed text TEST.
constexpr BridgeBinding kGDT{
    .shape = BindingShape::Guarded,
    .javaClass = "com.vesk.gdtsdkbridge.GDTADBridge",
    .key = ad_setting::GDTKey,
    .thirdArgument = AdSetting{.byDefault = "TEST"},
    .missingLine = "Can't find GDTADBridge",
};

constexpr BridgeBinding kADUnion{
    .shape = BindingShape::Guarded,
    .javaClass = "com.qorv.adunion.AdUnionBridge",
    .key = ad_setting::ADUnionKey,
    .missingLine = "Can't find AdUnionBridge",
};

// The bridge is given the fixed default user when it is bound. The user id passed to ADLoad does
// not reach this network, because both of its profiles load without arguments.
constexpr BridgeBinding kIronSource{
    .shape = BindingShape::Scoped,
    .javaClass = "com.adbridge.ironsourceadbridge.IronSourceAdBridge",
    .key = ad_setting::IronSourceKey,
    .thirdArgument = AdSetting{.byDefault = kDefaultAdUser},
    .missingLine = "[{name}] init sdk fail.",
    .failureLine = "[{name}] init sdk fail: {text}",
};

// The title is a setting that Bind reads from the store each time, so a changed title reaches Java
// with the next InitSDK.
constexpr BridgeBinding kLG{
    .shape = BindingShape::Scoped,
    .javaClass = "com.pellmoor.lgsdkbridge.LGSdkBridge",
    .key = ad_setting::LGKey,
    .thirdArgument = ad_setting::LGTitle,
    .missingLine = "{name} init sdk fail.",
    .failureLine = "{name} init sdk fail: {text}",
};

// The title is the one part that varies by format: the reward profile passes CSJRewardTitle, the
// banner and fullscreen profiles CSJTitle. The log lines carry a fixed tag in place of the {name}
// placeholder, so they read the same for all three.
BridgeBinding CSJBinding(const AdSetting& title) {
    return {
        .shape = BindingShape::Scoped,
        .javaClass = "com.qorv.csjsdk.CSJAdBridge",
        .key = ad_setting::CSJKey,
        .thirdArgument = title,
        .missingLine = "[TTADMgr] init sdk fail.",
        .failureLine = "[TTADMgr] init sdk fail: {text}",
    };
}

// Calls that two networks spell alike.

BridgeCalls BannerCalls() {
    // Load arguments and show manner stay at their defaults: loading passes the placement id, and
    // a show counts as started once the call has returned. Naming a close method is what makes
    // BridgeManager::ADClose call Java.
    return {.load = "loadBanner", .show = "showBanner", .readyTest = "hasBannerCachedFinished", .close = "closeBanner"};
}

// A show first asks hasVideoAdCachedFinished. If the answer is false, adLoadVideoAd is called with
// the placement id and the show reports false; adShowVideoAd is then not called until a later show
// finds an advert ready.
BridgeCalls VideoCalls() {
    return {.load = "adLoadVideoAd",
            .show = "adShowVideoAd",
            .showManner = ShowManner::ShowOrLoad,
            .readyTest = "hasVideoAdCachedFinished"};
}

// The placement id is followed by the number 2, and the user id is left out. Being unguarded, a
// show returns the bridge's own answer, and failures of loading and showing go back to the caller.
BridgeCalls FullScreenCalls() {
    return {.load = "loadFullScreenAd",
            .loadArguments = {PlacementId, Two},
            .show = "showFullScreenAd",
            .showManner = ShowManner::Unguarded,
            .readyTest = "hasFullScreenCachedFinished"};
}

// Changes a local copy of the usual callbacks, so profiles that take UsualCallbacks directly are
// unaffected. The load failure message becomes the bare text, with nothing added around it.
CallbackProfile RewardlessCallbacks() {
    CallbackProfile callbacks = UsualCallbacks();
    callbacks.requestsRewards = false;
    callbacks.showMessage = callbacks.completeMessage = "";
    callbacks.loadFailureMessage = "{text}";
    return callbacks;
}

// Appends the skip callback to a copy of the usual table; both LG profiles use the result.
CallbackProfile LGCallbacks() {
    CallbackProfile callbacks = UsualCallbacks();
    callbacks.table.push_back({"OnADSkiped", Skip});
    return callbacks;
}

}  // namespace

// The outer braces of callbacks build the CallbackProfile and the inner ones its table, so the
// remaining fields, such as requestsRewards, keep their defaults. With no advert ready, a show
// writes both showing lines, then the ready test's line, and ends in a load.
BridgeProfile OndraAdVideoProfile() {
    return {
        .binding = kOndraAd,
        .placement = ad_setting::OndraAdVideo,
        .calls = VideoCalls(),
        .lines = {.binding = "{name} InitSDK",
                  .loading = kLoadAd,
                  .showing = {kLoadAd, "{name} ADShow"},
                  .showingReady = "adShowVideoAd",
                  .loadingInstead = "_userId",
                  .readyTest = "hasVideoAdCachedFinished",
                  .readyTestUnbound = "hasVideoAdCachedFinished    false",
                  .readyTestFailure = kHasCachedError},
        .callbacks = {{
            {"OndraAdInitResult", InitResult, kSilent},
            {"OndraAdVideoAdLoaded", LoadSuccess, "from android/ios, OndraAd Reward LoadOk Msg:{text}"},
            {"OndraAdVideoAdShow", Show, "from android/ios, OndraAd Reward VideoShow"},
            {"OndraAdVideoAdClick", Notice, "from android/ios, OndraAd Reward VideoClicked"},
            {"OndraAdVideoAdClosed", Close, "from android/ios, OndraAd ADVideoClose"},
            {"OndraAdVideoAdComplete", Complete, "from android/ios, OndraAd Reward VideoComplete"},
            {"OndraAdVideoAdShowFail", Notice, kSilent},
            {"OndraAdVideoAdFailed", LoadFailure, kSilent},
        }},
    };
}

// The click, complete and show-failure callbacks have the same method names here as in
// OndraAdVideoProfile, while the others have names of their own. A change to one of the shared
// names has to be considered for both tables.
BridgeProfile OndraAdFullscreenProfile() {
    return {
        .binding = kOndraAd,
        .placement = ad_setting::OndraAdFullscreen,
        .calls = {.load = "adLoadFullAd",
                  .show = "adShowFullAd",
                  .showManner = ShowManner::ShowOrLoad,
                  .readyTest = "hasFullAdCachedFinished"},
        .lines = {.loading = "OndraAdFullVideoADMgr loadAd",
                  .loadingPlacement = "adLoadFullAd: {text}",
                  .showing = {kLoadAd},
                  .readyAnswer = "{text} HasFullCached()",
                  .loadingInstead = " ADLoad(_userId)",
                  .readyTestFailure = kHasCachedError},
        .callbacks = {{
            {"OndraFullAdInitResult", InitResult, kSilent},
            {"OndraAdFullAdLoaded", LoadSuccess},
            {"OndraAdFullAdShow", Show},
            {"OndraAdVideoAdClick", Notice},
            {"OndraAdFullAdClosed", Close},
            {.method = "OndraAdVideoAdComplete", .kind = Complete, .lineAfter = "m_IsCompleted: True"},
            {"OndraAdFullAdSkip", Notice, "跳过广告"},
            {"OndraAdVideoAdShowFail", Notice, kSilent},
            {"OndraAdFullAdFailed", LoadFailure, kSilent},
        }},
    };
}

// Sets no log lines, so BridgeLines supplies its defaults, which give a text to the four failure
// lines only.
BridgeProfile GDTBannerProfile() {
    return {
        .binding = kGDT,
        .placement = ad_setting::GDTBanner,
        .calls = BannerCalls(),
        .callbacks = RewardlessCallbacks(),
    };
}

// The default show manner calls showInter without asking whether an advert is ready. The ready
// test runs only when someone calls HasCached.
BridgeProfile GDTInterProfile() {
    return {
        .binding = kGDT,
        .placement = ad_setting::GDTInter,
        .calls = {.load = "loadInter", .show = "showInter", .readyTest = "hasInterCachedFinished"},
        .callbacks = RewardlessCallbacks(),
    };
}

// Loading passes two arguments, the placement id and then the user id, without the number 2 that
// the LG and CSJ reward profiles put between them.
BridgeProfile GDTRewardProfile() {
    return {
        .binding = kGDT,
        .placement = ad_setting::GDTReward,
        .calls = {.load = "loadRewardAd",
                  .loadArguments = {PlacementId, UserId},
                  .show = "showRewardAd",
                  .readyTest = "hasCachedFinished"},
        .callbacks = RewardlessCallbacks(),
    };
}

BridgeProfile ADUnionBannerProfile() {
    CallbackProfile callbacks = UsualCallbacks();
    // A close is treated as a mere notice for this banner. The result of the search is
    // dereferenced unchecked, so the usual table must contain a Close entry; only the first one is
    // changed, and only in this copy.
    std::ranges::find(callbacks.table, Close, &Callback::kind)->kind = Notice;
    return {
        .binding = kADUnion,
        .placement = ad_setting::ADUnionBanner,
        .calls = {.load = "adLoadBanner", .show = "adShowBanner", .readyTest = "hasBannerCachedFinished"},
        .lines = {.loading = kLoadAd, .showing = {"Adunion adShowBanner"}, .loadFailure = kUnspacedLoadError},
        .callbacks = callbacks,
    };
}

// AdUnionInitResult is handled as InitError here but as InitResult in ADUnionVideoProfile, so the
// two tables cannot simply share that row.
BridgeProfile ADUnionInterstitialProfile() {
    return {
        .binding = kADUnion,
        .placement = ad_setting::ADUnionInter,
        .calls = {.load = "adLoadInterstitialAd",
                  .show = "adShowInterstitialAd",
                  .showManner = ShowManner::ShowOrLoad,
                  .readyTest = "hasInterstitialCachedFinished"},
        .lines = {.loading = kLoadAd, .showing = {"Adunion adShowInterstitialAd"}, .readyTestFailure = kHasCachedError},
        .callbacks = {{
            {"AdUnionInitResult", InitError, kSilent},
            {"AdInterstitialLoaded", LoadSuccess, "from android/ios, ADUnion FullADLoadOk:{text}"},
            {"AdInterstitialShow", Show, "from android/ios, ADUnion FullADVideoShow"},
            {"AdInterstitialClick", Notice, "from android/ios, ADUnion FullADVideoClicked"},
            {"AdInterstitialClosed", Close, "from android/ios, ADUnion FullADVideoClose"},
            {"AdInterstitialComplete", Complete, "from android/ios, ADUnion FullADVideoComplete"},
            {"AdInterstitialShowFail", Notice, kSilent},
            {"AdInterstitialLoadFailed", LoadFailure, kSilent},
        }},
    };
}

// Shares its method names with OndraAdVideoProfile through VideoCalls, yet the calls reach another
// class, because the class comes from the binding. A change to VideoCalls therefore affects two
// networks.
BridgeProfile ADUnionVideoProfile() {
    return {
        .binding = kADUnion,
        .placement = ad_setting::ADUnionVideo,
        .calls = VideoCalls(),
        .lines = {.loading = kLoadAd, .showing = {kLoadAd}, .readyTestFailure = kHasCachedError},
        .callbacks = {{
            {"AdUnionInitResult", InitResult, kSilent},
            {"AdUnionVideoAdLoaded", LoadSuccess, "from android/ios, ADUnion Reward LoadOk Msg:{text}"},
            {"AdUnionVideoAdShow", Show, "from android/ios, ADUnion Reward VideoShow"},
            {"AdUnionVideoAdClick", Notice, "from android/ios, ADUnion Reward VideoClicked"},
            {"AdUnionVideoAdClosed", Close, "from android/ios, ADUnion ADVideoClose"},
            {"AdUnionVideoAdComplete", Complete, "from android/ios, ADUnion Reward VideoComplete"},
            {"AdUnionVideoAdShowFail", Notice, kSilent},
            {"AdUnionVideoAdFailed", LoadFailure, kSilent},
        }},
    };
}

// Without a placement, SetAPPKEY and SetPOSID fall through to NetworkManager. The empty
// loadArguments are needed: left out, the default would pass a placement id to a method that is
// called here with no arguments. Completion is taken from the callback for a successful show.
BridgeProfile IronSourceInterstitialProfile() {
    return {
        .binding = kIronSource,
        .calls = {.load = "AdloadInterstitialAd",
                  .loadArguments = {},
                  .show = "adShowInterstitialAd",
                  .showManner = ShowManner::Unguarded,
                  .readyTest = "hasInterstitialCachedFinished"},
        .lines = {.readyTestFailure = "[{name} HasCachedAll] error: {text}"},
        .callbacks = {{
            {"onInterstitialAdReady", LoadSuccess},
            {"onInterstitialAdOpened", Show},
            {"onInterstitialAdClicked", Notice},
            {"onInterstitialAdClosed", Close},
            {"onInterstitialAdShowSucceeded", Complete},
            {"onInterstitialAdLoadFailed", LoadFailure, "from android/ios, {method}, error msg:{text}"},
        }},
    };
}

// Configured like the interstitial, with no placement and no load arguments, but completion comes
// from the rewarded callback. A failed show is only a notice.
BridgeProfile IronSourceVideoProfile() {
    return {
        .binding = kIronSource,
        .calls = {.load = "AdLoadVideoAd",
                  .loadArguments = {},
                  .show = "adShowVideoAd",
                  .showManner = ShowManner::Unguarded,
                  .readyTest = "hasVideoAdCachedFinished"},
        .lines = {.readyTestFailure = "[{name} HasCachedAll] error: {text}"},
        .callbacks = {{
            {"onRewardedVideoAdLoaded", LoadSuccess},
            {"onRewardedVideoAdOpened", Show},
            {"onRewardedVideoAdClicked", Notice},
            {"onRewardedVideoAdClosed", Close},
            {"onRewardedVideoAdRewarded", Complete},
            {"onRewardedVideoAdShowFailed", Notice},
        }},
    };
}

// Takes its calls from FullScreenCalls, which CSJFullscreenProfile uses too, so a renamed method
// there changes both networks.
BridgeProfile LGFullscreenProfile() {
    return {
        .binding = kLG,
        .placement = ad_setting::LGFullscreen,
        .calls = FullScreenCalls(),
        .lines = {.loading = "{name} ADLoad:", .showing = {"LG Full ADShow"}},
        .callbacks = LGCallbacks(),
    };
}

// With placement p3 and user u9, loading calls loadVideoAd with p3, 2, u9. Unlike the fullscreen
// load, the user id is passed on.
BridgeProfile LGRewardProfile() {
    return {
        .binding = kLG,
        .placement = ad_setting::LGReward,
        .calls = {.load = "loadVideoAd",
                  .loadArguments = {PlacementId, Two, UserId},
                  .show = "showVideoAd",
                  .showManner = ShowManner::Unguarded,
                  .readyTest = "hasVideoCachedFinished"},
        .lines = {.loading = "{name} ADLoad:", .showing = {"LG Reward ADShow:"}},
        .callbacks = LGCallbacks(),
    };
}

// Combines a scoped binding with guarded calls: InitSDK returns the failure to get an activity,
// whereas failures of loading and showing are logged here and not returned.
BridgeProfile CSJBannerProfile() {
    return {
        .binding = CSJBinding(ad_setting::CSJTitle),
        .placement = ad_setting::CSJBanner,
        .calls = BannerCalls(),
        .lines = {.binding = "InitSDK ...", .showing = {"ADShow ..."}, .loadFailure = kUnspacedLoadError},
        .callbacks = RewardlessCallbacks(),
    };
}

// The answer line is the bare text, so after a show call that did not fail the log gets just True
// or False. Skipping has a callback kind of its own here, apart from closing and completing.
BridgeProfile CSJFullscreenProfile() {
    return {
        .binding = CSJBinding(ad_setting::CSJTitle),
        .placement = ad_setting::CSJFullscreen,
        .calls = FullScreenCalls(),
        .lines = {.showAnswer = "{text}", .readyTestFailure = "[CSJ FullScreen HasCachedAll] error: {text}"},
        .callbacks = {{
            {"TTFullADLoadOk", LoadSuccess},
            {"TTFullADVideoShow", Show},
            {"TTFullADVideoClicked", Notice},
            {"TTFullADVideoClose", Close},
            {"TTFullADVideoComplete", Complete},
            {"TTFullADVideoSkip", Skip},
            {"TTFullADLoadFail", LoadFailure, kSilent},
        }},
    };
}

// Binds with the reward title, unlike the other two CSJ profiles. Loading passes the same three
// arguments as LGRewardProfile, but the methods are called loadAd and showAd.
BridgeProfile CSJRewardProfile() {
    return {
        .binding = CSJBinding(ad_setting::CSJRewardTitle),
        .placement = ad_setting::CSJReward,
        .calls = {.load = "loadAd",
                  .loadArguments = {PlacementId, Two, UserId},
                  .show = "showAd",
                  .showManner = ShowManner::Unguarded,
                  .readyTest = "hasCachedFinished"},
        .lines = {.readyTestFailure = "[CSJ Reward HasCachedAll] error: {text}"},
        .callbacks = {{
            {"TTADLoadOk", LoadSuccess},
            {"TTADVideoShow", Show},
            {"TTADClicked", Notice},
            {"TTADVideoClose", Close},
            {"TTADVideoComplete", Complete},
            {"TTADLoadFail", LoadFailure, kSilent},
        }},
    };
}

}  // namespace tl
