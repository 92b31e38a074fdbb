#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_scene.h"
#include "ads/mediation/iad_manager.h"

namespace tl {

enum class CallbackKind {
    Show,
    Close,
    Complete,
    LoadFailure,
    LoadSuccess,
    Skip,        // counts as a completion
    Notice,      // nothing follows from it but its debug line
    InitResult,  // an error's text, logged only while debugging
    InitError,   // the same, always logged
};

// In a manager's lines and messages {name} stands for its name, {method} for the callback's, and {text} for what the
// callback or the call came with. An empty line is not written.
struct Callback {
    std::string_view method;
    CallbackKind kind;
    std::string_view debugLine = "from android/ios, {method}";
    std::string_view lineAfter;
};

// How one manager answers its network.
struct CallbackProfile {
    std::vector<Callback> table;
    bool requestsRewards = true;
    bool reportsLoadSuccess = false;
    std::string_view showMessage = "ADVIDEO_SHOW";
    std::string_view completeMessage = "ADVideoComplete";
    std::string_view loadFailureMessage = "ADVideoLoadFail";
};

// OnADShow, OnADClose and the others, under the names that most networks use.
CallbackProfile UsualCallbacks();

// What all the networks' managers have in common: they turn their network's callbacks into the core's events.
class NetworkManager : public AdComponent, public IADManager {
public:
    // A manager whose account cannot be configured keeps these two, which fail.
    Fallible<> SetAPPKEY(std::string_view key) override;
    Fallible<> SetPOSID(std::string_view key) override;
    EADStyle ADStyle() const final;
    EADSDKType SDKType() const final { return sdkType_; }
    void ADClose() override {}

    bool Receive(std::string_view method, std::string_view text) final;

    bool m_IsDebug = false;
    bool m_IsCompleted = false;           // and its reward has not been requested yet
    bool m_WhenLoadFailIsReload = false;  // lets the core hear of a failed load, which makes it load again

protected:
    NetworkManager(AdScene& scene, EADSDKType sdkType, CallbackProfile callbacks);

    // As the network's first callback of that kind would.
    void Handle(CallbackKind kind, std::string_view text = {});
    void WriteLine(LogLevel level, std::string_view line, std::string_view text = {}) const;
    void WriteInfo(std::string_view line, std::string_view text = {}) const;

    bool isLoaded_ = false;  // of use to those who have no bridge to ask

private:
    void Handle(const Callback& callback, std::string_view text);
    void WriteDebugLine(const Callback& callback, std::string_view text) const;
    void RequestRewardIfEarned();
    std::string Spell(std::string_view pattern, std::string_view text, std::string_view method = {}) const;

    const EADSDKType sdkType_;
    const CallbackProfile callbacks_;
};

}  // namespace tl
