#pragma once

#include "ads/networks/network_manager.h"

namespace tl {

// A manager of a network for which the game has no SDK. It is ready only if somebody tells it so by name.
class StubManager : public NetworkManager {
public:
    Fallible<> InitSDK() override;
    Fallible<> ADLoad(std::string_view /*userId*/) override { return {}; }
    Fallible<bool> ADShow() override { return {isLoaded_}; }
    bool HasCached() override { return isLoaded_; }

protected:
    using NetworkManager::NetworkManager;
};

CallbackProfile GADBannerProfile();
CallbackProfile GADInterstitialProfile();
CallbackProfile GADRewardProfile();

}  // namespace tl
