#pragma once

#include <map>
#include <memory>
#include <optional>

#include "ads/ad_settings.h"
#include "ads/networks/network_manager.h"
#include "platform/ad_sdk.h"

namespace tl {

// Everything in which one in-process manager differs from the others.
struct SdkProfile {
    SdkAdFormat format;
    AdSetting placement;
    std::multimap<SdkEvent, std::string_view> lines;  // spelled as a Callback's
    std::string_view destroyedLine;
    bool reportsLoadSuccess = true;
};

SdkProfile FBBannerProfile();
SdkProfile FBInterstitialProfile();
SdkProfile FBRewardProfile();

// A manager over the in-process SDK. It owns one advert at a time, which the next load or its closing disposes of.
class SdkManager : public NetworkManager {
public:
    ~SdkManager() override;

    Fallible<> InitSDK() override;
    Fallible<> ADLoad(std::string_view userId) override;
    Fallible<bool> ADShow() override;
    bool HasCached() override { return ad_ && isLoaded_; }

protected:
    SdkManager(AdScene& scene, EADSDKType sdkType, const SdkProfile& profile);

    virtual void Hear(SdkEvent event, std::string_view text);
    void WriteLines(SdkEvent event, std::string_view text) const;

    AdSdk& sdk_;
    std::unique_ptr<SdkAd> ad_;

private:
    void DisposeOfAd();

    const SdkProfile profile_;
    bool didClose_ = false;
};

// The banner among them, which is never closed and moves to the top edge when the screen turns.
class SdkBannerManager : public SdkManager {
public:
    Fallible<> InitSDK() override;
    Fallible<bool> ADShow() override;
    void ScreenResized() override;

protected:
    using SdkManager::SdkManager;

    void Hear(SdkEvent event, std::string_view text) override;

private:
    enum class Orientation { Landscape, Portrait };

    Orientation ScreenOrientation() const;

    std::optional<Orientation> currentScreenOrientation_;
};

}  // namespace tl
