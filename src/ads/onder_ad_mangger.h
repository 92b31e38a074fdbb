#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_event.h"
#include "ads/singletons.h"
#include "platform/java_bridge.h"

namespace tl {

enum class ADType {
    FullAD = 1,
    StimulateAD,  // a rewarded video
    ChaPingAD,    // an interstitial
    BBannerAD,
};

// The facade through which the game asks the platform's ad bridge for adverts. It keeps the cool-downs, and turns the
// bridge's callbacks into events. Rewards wait on OnADComplete, which any video's completion raises.
class OnderADMangger final : public SingletonBehavior<OnderADMangger> {
public:
    using Event = AdEvent<std::string_view>;

    explicit OnderADMangger(AdScene& scene);

    void PlayVideoAds(ADType kind);
    bool Receive(std::string_view method, std::string_view text) override;

    Event OnADLoadOk;
    Event OnADLoadFail;
    Event OnADShow;
    Event OnADClose;
    Event OnADComplete;
    Event OnADClicked;
    Event OnADSkiped;
    Event OnADSendStimulate;
    Event OnBannerLoadFail;
    Event OnBannerShow;
    Event OnBannerClose;
    Event OnBannerClicked;

    const std::string AppKey;
    const std::string StimulateAppPos;
    const std::string FullAppPos;
    const std::string ChaPingPos;
    const std::string BBannerAppPos;

private:
    Fallible<> Bind();
    // False while it is still running from an earlier request.
    bool StartCoolDown(bool& running, double seconds);
    void Request(std::string_view method, const std::string& positionId);

    JavaBridge& java_;
    std::optional<JavaClass> plugin_;
    // The cool-downs that are running: a request of that kind is dropped until they end.
    bool IsStartChaPing_ = false;
    bool IsStartQuanPing_ = false;
    Routines routines_;
};

}  // namespace tl
