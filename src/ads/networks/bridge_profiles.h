#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ads/ad_settings.h"
#include "ads/networks/network_manager.h"

namespace tl {

enum class BindingShape {
    Guarded,  // always tells the bridge whether to debug; any failure is logged as an error
    Scoped,   // needs an activity; tells the bridge only when debugging; the bridge's failures are warnings
};

// How the managers of one network bind its Java class. Lines are spelled as a Callback's.
struct BridgeBinding {
    BindingShape shape;
    std::string_view javaClass;
    AdSetting key;
    std::optional<AdSetting> thirdArgument;  // of "bind"; one without a key is a fixed text
    std::string_view missingLine;
    std::string_view failureLine = "{name} init error: {text}";
};

enum class LoadArgument { PlacementId, Two, UserId };

enum class ShowManner {
    Guarded,     // true once the call has returned
    ShowOrLoad,  // as above when an advert is ready; otherwise it loads one
    Unguarded,   // gives the bridge's answer, and passes the failures of loading and showing on
};

// The static methods behind a manager's operations.
struct BridgeCalls {
    std::string_view load;
    std::vector<LoadArgument> loadArguments{LoadArgument::PlacementId};
    std::string_view show;
    ShowManner showManner = ShowManner::Guarded;
    std::string_view readyTest;
    std::string_view close;  // banners only
};

// What a manager logs, debugging or not.
struct BridgeLines {
    std::string_view binding;
    std::string_view loading;
    std::string_view loadingPlacement;
    std::vector<std::string_view> showing;
    std::string_view readyAnswer;
    std::string_view showingReady;
    std::string_view loadingInstead;
    std::string_view showAnswer;
    std::string_view readyTest;
    std::string_view readyTestUnbound;

    std::string_view loadFailure = "{name} ADLoad Error: {text}";
    std::string_view showFailure = "{name} ADShow Error:{text}";
    std::string_view readyTestFailure = "{name}[HasCachedAll] error: {text}";
    std::string_view closeFailure = "{name} ADClose Error:{text}";
};

// Everything in which one Java-bridge manager differs from the others.
struct BridgeProfile {
    BridgeBinding binding;
    std::optional<AdSetting> placement;  // a manager without one cannot be configured
    BridgeCalls calls;
    BridgeLines lines;
    CallbackProfile callbacks;
};

BridgeProfile OndraAdVideoProfile();
BridgeProfile OndraAdFullscreenProfile();
BridgeProfile GDTBannerProfile();
BridgeProfile GDTInterProfile();
BridgeProfile GDTRewardProfile();
BridgeProfile ADUnionBannerProfile();
BridgeProfile ADUnionInterstitialProfile();
BridgeProfile ADUnionVideoProfile();
BridgeProfile IronSourceInterstitialProfile();
BridgeProfile IronSourceVideoProfile();
BridgeProfile LGFullscreenProfile();
BridgeProfile LGRewardProfile();
BridgeProfile CSJBannerProfile();
BridgeProfile CSJFullscreenProfile();
BridgeProfile CSJRewardProfile();

}  // namespace tl
