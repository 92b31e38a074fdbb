#pragma once

#include <string_view>

#include "platform/fallible.h"

namespace tl {

// The hundreds name the network.
enum class EADSDKType {
    None = -1,
    GADReward = 101,
    GADInterstitial,
    GADBanner,
    LGReward = 201,
    LGFullscreen,
    FBReward = 301,
    FBInterstitial,
    FBBanner,
    CSJReward = 401,
    CSJFullscreen,
    CSJBanner,
    ADUnionInter = 501,
    ADUnionVideo,
    ADUnionBanner,
    IronSourceInterstitial = 601,
    IronSourceVideo,
    GDTReward = 701,
    GDTInter,
    GDTBanner,
    OndraAdInter = 801,
    OndraAdVideo,
    OndraAdBanner,
};

enum class EADStyle { None = -1, Banner, Interstitial, RewardVideo, FullScreenVideo };

// What the mediation core asks of one network's manager for one format. A failure that comes back is one that the
// manager has not dealt with.
class IADManager {
public:
    virtual ~IADManager() = default;

    virtual Fallible<> SetAPPKEY(std::string_view key) = 0;
    virtual Fallible<> SetPOSID(std::string_view key) = 0;
    virtual EADStyle ADStyle() const = 0;
    virtual EADSDKType SDKType() const = 0;
    virtual Fallible<> InitSDK() = 0;
    virtual Fallible<> ADLoad(std::string_view userId) = 0;
    // True when the show was started.
    virtual Fallible<bool> ADShow() = 0;
    // Takes a banner down.
    virtual void ADClose() = 0;
    virtual bool HasCached() = 0;
};

}  // namespace tl
