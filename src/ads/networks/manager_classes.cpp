/*
 * Keeps one constant table that links each manager's class name, SDK type, display name and style
 * to functions that create it or fetch its instance. Both lookups go through FindBy, and NameOf
 * builds on the lookup by type. The table is fixed at compile time, so a new manager can be found
 * only after a row has been added for it.
 */
#include "ads/networks/manager_classes.h"

#include <algorithm>

#include "ads/networks/managers.h"

namespace tl {
namespace {

// The SDK type comes from the class itself, so a row cannot disagree with it. The lambdas capture
// nothing, which lets them convert to the plain function pointers of ManagerClass.
template <typename T>
constexpr ManagerClass Class(std::string_view name, std::string_view sdkTypeName, EADStyle style) {
    return {
        .name = name,
        .sdkType = T::kSDKType,
        .sdkTypeName = sdkTypeName,
        .style = style,
        .create = [](AdScene& scene) -> NetworkManager& { return scene.Create<T>(); },
        .instance = [](AdScene& scene) -> NetworkManager& { return T::GetInstance(scene); },
    };
}

using enum EADStyle;

// The class name and the type name often differ: OndraAdFullscreenADMgr goes with OndraAdInter.
// Interstitial managers are listed with the style FullScreenVideo, and no row has the style
// Interstitial.
constexpr ManagerClass kManagerClasses[] = {
    Class<GADReward>("GADReward", "GADReward", RewardVideo),
    Class<GADInterstitial>("GADInterstitial", "GADInterstitial", FullScreenVideo),
    Class<GADBanner>("GADBanner", "GADBanner", Banner),
    Class<LGRewardADMgr>("LGRewardADMgr", "LGReward", RewardVideo),
    Class<LGFullscreenADMgr>("LGFullscreenADMgr", "LGFullscreen", FullScreenVideo),
    Class<FBReward>("FBReward", "FBReward", RewardVideo),
    Class<FBInterstitial>("FBInterstitial", "FBInterstitial", FullScreenVideo),
    Class<FBBanner>("FBBanner", "FBBanner", Banner),
    Class<CSJRewardADMgr>("CSJRewardADMgr", "CSJReward", RewardVideo),
    Class<CSJFullscreenADMgr>("CSJFullscreenADMgr", "CSJFullscreen", FullScreenVideo),
    Class<CSJBannerADMgr>("CSJBannerADMgr", "CSJBanner", Banner),
    Class<ADUnionInterstitialADMgr>("ADUnionInterstitialADMgr", "ADUnionInter", FullScreenVideo),
    Class<ADUnionVideoADMgr>("ADUnionVideoADMgr", "ADUnionVideo", RewardVideo),
    Class<ADUnionBannerADMgr>("ADUnionBannerADMgr", "ADUnionBanner", Banner),
    Class<IronSourceInterstitialADMgr>("IronSourceInterstitialADMgr", "IronSourceInterstitial", FullScreenVideo),
    Class<IronSourceVideoADMgr>("IronSourceVideoADMgr", "IronSourceVideo", RewardVideo),
    Class<GDTRewardADMgr>("GDTRewardADMgr", "GDTReward", RewardVideo),
    Class<GDTInterADMgr>("GDTInterADMgr", "GDTInter", FullScreenVideo),
    Class<GDTBannerADMgr>("GDTBannerADMgr", "GDTBanner", Banner),
    Class<OndraAdFullscreenADMgr>("OndraAdFullscreenADMgr", "OndraAdInter", FullScreenVideo),
    Class<OndraAdVideoADMgr>("OndraAdVideoADMgr", "OndraAdVideo", RewardVideo),
};

// Scans the table in order and returns the first row whose field equals the wanted value. The
// pointer leads into the static table, so callers neither own it nor need to copy the row.
template <typename Field>
const ManagerClass* FindBy(Field ManagerClass::*field, Field wanted) {
    const auto* found = std::ranges::find(kManagerClasses, wanted, field);
    return found == std::end(kManagerClasses) ? nullptr : found;
}

}  // namespace

// The match is exact and uses the class name: LGRewardADMgr is found, but LGReward, its type name,
// gives null.
const ManagerClass* FindManagerClass(std::string_view name) {
    return FindBy(&ManagerClass::name, name);
}

const ManagerClass* FindManagerClass(EADSDKType sdkType) {
    return FindBy(&ManagerClass::sdkType, sdkType);
}

// LGReward gives its type name, while OndraAdBanner, which has no row, gives 803.
std::string NameOf(EADSDKType sdkType) {
    const ManagerClass* managerClass = FindManagerClass(sdkType);
    return managerClass ? std::string(managerClass->sdkTypeName) : std::to_string(static_cast<int>(sdkType));
}

}  // namespace tl
