#pragma once

#include <optional>
#include <string>

#include "ads/networks/bridge_profiles.h"
#include "platform/java_bridge.h"

namespace tl {

// A manager whose network lies behind a Java class. Whether an advert is ready is the bridge's to know. While the
// class has not been found the manager is unbound: it loads nothing, shows nothing and has nothing ready.
class BridgeManager : public NetworkManager {
public:
    // Takes effect with the next InitSDK.
    Fallible<> SetAPPKEY(std::string_view key) override;
    Fallible<> SetPOSID(std::string_view key) override;
    Fallible<> InitSDK() override;
    Fallible<> ADLoad(std::string_view userId) override;
    Fallible<bool> ADShow() override;
    void ADClose() override;
    bool HasCached() override;

protected:
    BridgeManager(AdScene& scene, EADSDKType sdkType, const BridgeProfile& profile);

private:
    Fallible<> Bind(JavaObject activity);
    std::vector<JavaArgument> LoadArguments(std::string_view userId) const;
    bool IsGuarded() const { return profile_.calls.showManner != ShowManner::Unguarded; }
    bool ReadyOrLoading();
    // None after a failure, which is logged with the line.
    std::optional<bool> CallGuarded(std::string_view method, std::string_view failureLine);

    const BridgeProfile profile_;
    JavaBridge& java_;
    std::string appId_;
    std::string posId_;
    std::optional<JavaClass> plugin_;
};

}  // namespace tl
