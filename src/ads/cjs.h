#pragma once

#include <string_view>

#include "ads/ad_event.h"
#include "ads/singletons.h"

namespace tl {

enum class CSJADType { FullAD = 1, StimulateAD, DialogAD, BannerAD };

// The CSJ network's demonstration component.
class ExpressAdLoader {
public:
    virtual ~ExpressAdLoader() = default;

    virtual void LoadExpressFullScreenVideo() = 0;
    virtual void LoadExpressRewardedVideo() = 0;
    virtual void LoadExpressInterstitial() = 0;
    virtual void LoadExpressBanner() = 0;
};

// The earlier facade, for the CSJ network alone. The game does not use it. Its events are those of the rewarded
// video (S), the full-screen video (F) and the interstitial dialog (D).
class CJS final : public RegisteredComponent<CJS, AdComponent> {
public:
    using Event = AdEvent<std::string_view>;

    CJS(AdScene& scene, ExpressAdLoader& loader);

    static CJS* Instance(AdScene& scene) { return Registered(scene); }

    void PlayVideoAds(CSJADType kind);
    bool Receive(std::string_view method, std::string_view text) override;

    Event SOnRewardVerify;
    Event SOnVideoComplete;
    Event SOnAdShow;
    Event SOnAdClose;
    Event FOnVideoComplete;
    Event FOnAdShow;
    Event FOnAdClose;
    Event DOnAdClicked;
    Event DOnAdShow;
    Event DOnAdDismiss;

private:
    ExpressAdLoader& loader_;
};

}  // namespace tl
