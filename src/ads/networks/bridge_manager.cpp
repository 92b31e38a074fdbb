/*
 * Turns the operations of an advert manager into static calls on a Java class, with a
 * BridgeProfile supplying the method names, arguments and log lines. InitSDK has to come first:
 * through Bind it finds the class and keeps it in plugin_, which loading, showing, closing and the
 * ready test check before they call Java. The profile's show manner decides who deals with a
 * failure: guarded managers log it and carry on, while unguarded ones return it from ADLoad and
 * ADShow.
 */
#include "ads/networks/bridge_manager.h"

#include "engine/engine.h"

namespace tl {
namespace {

std::string_view TrueOrFalse(bool answer) {
    return answer ? "True" : "False";
}

}  // namespace

BridgeManager::BridgeManager(AdScene& scene, EADSDKType sdkType, const BridgeProfile& profile)
    : NetworkManager(scene, sdkType, profile.callbacks),
      profile_(profile),
      java_(scene.engine.platform.java),
      appId_(profile.binding.key.Read(scene.store)),
      posId_(profile.placement ? profile.placement->Read(scene.store) : "") {}

Fallible<> BridgeManager::SetAPPKEY(std::string_view key) {
    if (!profile_.placement) return NetworkManager::SetAPPKEY(key);
    appId_ = key;
    return {};
}

// Unlike the app key, which Bind sends, the placement id is read by LoadArguments, so a new one
// counts from the next ADLoad.
Fallible<> BridgeManager::SetPOSID(std::string_view key) {
    if (!profile_.placement) return NetworkManager::SetPOSID(key);
    posId_ = key;
    return {};
}

// A scoped binding stops without an activity and hands that result to the caller. A guarded one
// goes on with a null Java object, provided that asking for the activity did not fail. Failures of
// Bind are logged and not returned, so a result without a failure does not prove that the manager
// is bound.
Fallible<> BridgeManager::InitSDK() {
    WriteInfo(profile_.lines.binding);
    m_IsDebug = java_.IsDebugBuild();
    const bool scoped = profile_.binding.shape == BindingShape::Scoped;
    const auto activity = java_.CurrentActivity();
    if (scoped && !activity.value) return {.failure = activity.failure};

    const auto failure = activity.failure ? activity.failure : Bind(activity.value.value_or(JavaObject::Null)).failure;
    if (failure) WriteLine(scoped ? LogLevel::Warning : LogLevel::Error, profile_.binding.failureLine, *failure);
    return {};
}

Fallible<> BridgeManager::Bind(JavaObject activity) {
    const BridgeBinding& binding = profile_.binding;
    const auto found = java_.FindClass(binding.javaClass);
    if (found.failure) return {.failure = found.failure};
    plugin_ = found.value;
    // A missing class is logged here and returned as no failure, which keeps InitSDK from writing
    // its failure line as well.
    if (!plugin_) {
        WriteLine(LogLevel::Error, binding.missingLine);
        return {};
    }
    if (m_IsDebug || binding.shape == BindingShape::Guarded) {
        const auto told = java_.CallStatic(*plugin_, "enableDebug", {m_IsDebug, m_IsDebug});
        if (told.failure) return {.failure = told.failure};
    }
    // The order is that of the Java parameters: activity, app key, then the third argument if the
    // profile has one.
    std::vector<JavaArgument> arguments{activity, appId_};
    if (binding.thirdArgument) arguments.emplace_back(binding.thirdArgument->Read(scene_.store));
    return {.failure = java_.CallStatic(*plugin_, "bind", arguments).failure};
}

Fallible<> BridgeManager::ADLoad(std::string_view userId) {
    WriteInfo(profile_.lines.loading);
    if (!plugin_) return {};
    WriteInfo(profile_.lines.loadingPlacement, posId_);
    const auto failure = java_.CallStatic(*plugin_, profile_.calls.load, LoadArguments(userId)).failure;
    if (!IsGuarded()) return {.failure = failure};
    if (failure) WriteInfo(profile_.lines.loadFailure, *failure);
    return {};
}

// Java takes these by position, so the profile's order is kept: PlacementId, Two, UserId with
// placement p7 and user u1 gives p7, 2, u1.
std::vector<JavaArgument> BridgeManager::LoadArguments(std::string_view userId) const {
    std::vector<JavaArgument> arguments;
    for (const LoadArgument argument : profile_.calls.loadArguments) {
        switch (argument) {
            case LoadArgument::PlacementId: arguments.emplace_back(posId_); break;
            case LoadArgument::Two: arguments.emplace_back(2); break;
            case LoadArgument::UserId: arguments.emplace_back(std::string(userId)); break;
        }
    }
    return arguments;
}

Fallible<bool> BridgeManager::ADShow() {
    for (const std::string_view line : profile_.lines.showing) WriteInfo(line);
    if (IsGuarded()) m_IsCompleted = false;
    if (!plugin_) return {false};
    if (!IsGuarded()) {
        Fallible<bool> shown = java_.CallStatic(*plugin_, profile_.calls.show, {});
        if (!shown.failure) WriteInfo(profile_.lines.showAnswer, TrueOrFalse(shown.value));
        return shown;
    }
    if (profile_.calls.showManner == ShowManner::ShowOrLoad && !ReadyOrLoading()) return {false};
    // This asks whether the call went through, not what it answered: an answer of false from the
    // bridge still gives true.
    return {CallGuarded(profile_.calls.show, profile_.lines.showFailure).has_value()};
}

bool BridgeManager::ReadyOrLoading() {
    const bool ready = HasCached();
    WriteInfo(profile_.lines.readyAnswer, TrueOrFalse(ready));
    WriteInfo(ready ? profile_.lines.showingReady : profile_.lines.loadingInstead);
    // ADShow receives no user id, so the load it falls back on uses the default user.
    if (!ready) scene_.Check(ADLoad(kDefaultAdUser));
    return ready;
}

void BridgeManager::ADClose() {
    if (plugin_ && !profile_.calls.close.empty()) CallGuarded(profile_.calls.close, profile_.lines.closeFailure);
}

bool BridgeManager::HasCached() {
    WriteInfo(plugin_ ? profile_.lines.readyTest : profile_.lines.readyTestUnbound);
    // A failed query counts as not ready, so a ShowOrLoad manager then loads instead of showing.
    return plugin_ && CallGuarded(profile_.calls.readyTest, profile_.lines.readyTestFailure).value_or(false);
}

// Dereferences plugin_ without a test, so a caller must have checked that the manager is bound.
std::optional<bool> BridgeManager::CallGuarded(std::string_view method, std::string_view failureLine) {
    const Fallible<bool> answer = java_.CallStatic(*plugin_, method, {});
    if (!answer.failure) return answer.value;
    WriteLine(LogLevel::Error, failureLine, *answer.failure);
    return std::nullopt;
}

}  // namespace tl
