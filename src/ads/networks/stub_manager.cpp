/*
 * Sets up managers that have no SDK behind them, and builds their callback profiles, each of them
 * a changed copy of UsualCallbacks.
 */
#include "ads/networks/stub_manager.h"

#include "engine/engine.h"
#include "platform/java_bridge.h"

namespace tl {

Fallible<> StubManager::InitSDK() {
    m_IsDebug = scene_.engine.platform.java.IsDebugBuild();
    return {};
}

CallbackProfile GADBannerProfile() {
    CallbackProfile callbacks = UsualCallbacks();
    callbacks.loadFailureMessage = "ADVIDEO_LOAD_FAIL:{text}";
    return callbacks;
}

// Takes the skip entry over from the reward's profile, but keeps a successful load from the core.
CallbackProfile GADInterstitialProfile() {
    CallbackProfile callbacks = GADRewardProfile();
    callbacks.reportsLoadSuccess = false;
    return callbacks;
}

CallbackProfile GADRewardProfile() {
    CallbackProfile callbacks = UsualCallbacks();
    callbacks.table.push_back({"OnADVideoSkiped", CallbackKind::Skip});
    return callbacks;
}

}  // namespace tl
