#pragma once

#include "ads/networks/bridge_manager.h"
#include "ads/networks/sdk_manager.h"
#include "ads/networks/stub_manager.h"
#include "ads/singletons.h"

namespace tl {

// One network's manager for one format: a family's behaviour with the profile that sets it apart. Each is a class of
// its own, and so has its own instance.
template <EADSDKType kType, typename Family, auto Profile>
class CADManager final : public SingletonBehavior<CADManager<kType, Family, Profile>, Family> {
public:
    static constexpr EADSDKType kSDKType = kType;

    explicit CADManager(AdScene& scene) : SingletonBehavior<CADManager, Family>(scene, kType, Profile()) {}
};

// The network has no type for a full-screen video. Under the video's type one manager would push the other out of
// the core's registry, so this one takes the interstitial's.
using OndraAdFullscreenADMgr = CADManager<EADSDKType::OndraAdInter, BridgeManager, OndraAdFullscreenProfile>;
using OndraAdVideoADMgr = CADManager<EADSDKType::OndraAdVideo, BridgeManager, OndraAdVideoProfile>;

using GDTBannerADMgr = CADManager<EADSDKType::GDTBanner, BridgeManager, GDTBannerProfile>;
using GDTInterADMgr = CADManager<EADSDKType::GDTInter, BridgeManager, GDTInterProfile>;
using GDTRewardADMgr = CADManager<EADSDKType::GDTReward, BridgeManager, GDTRewardProfile>;

using ADUnionBannerADMgr = CADManager<EADSDKType::ADUnionBanner, BridgeManager, ADUnionBannerProfile>;
using ADUnionInterstitialADMgr = CADManager<EADSDKType::ADUnionInter, BridgeManager, ADUnionInterstitialProfile>;
using ADUnionVideoADMgr = CADManager<EADSDKType::ADUnionVideo, BridgeManager, ADUnionVideoProfile>;

using IronSourceInterstitialADMgr =
    CADManager<EADSDKType::IronSourceInterstitial, BridgeManager, IronSourceInterstitialProfile>;
using IronSourceVideoADMgr = CADManager<EADSDKType::IronSourceVideo, BridgeManager, IronSourceVideoProfile>;

using LGFullscreenADMgr = CADManager<EADSDKType::LGFullscreen, BridgeManager, LGFullscreenProfile>;
using LGRewardADMgr = CADManager<EADSDKType::LGReward, BridgeManager, LGRewardProfile>;

using CSJBannerADMgr = CADManager<EADSDKType::CSJBanner, BridgeManager, CSJBannerProfile>;
using CSJFullscreenADMgr = CADManager<EADSDKType::CSJFullscreen, BridgeManager, CSJFullscreenProfile>;
using CSJRewardADMgr = CADManager<EADSDKType::CSJReward, BridgeManager, CSJRewardProfile>;

using FBBanner = CADManager<EADSDKType::FBBanner, SdkBannerManager, FBBannerProfile>;
using FBInterstitial = CADManager<EADSDKType::FBInterstitial, SdkManager, FBInterstitialProfile>;
using FBReward = CADManager<EADSDKType::FBReward, SdkManager, FBRewardProfile>;

using GADBanner = CADManager<EADSDKType::GADBanner, StubManager, GADBannerProfile>;
using GADInterstitial = CADManager<EADSDKType::GADInterstitial, StubManager, GADInterstitialProfile>;
using GADReward = CADManager<EADSDKType::GADReward, StubManager, GADRewardProfile>;

}  // namespace tl
