/*
 * Turns a network's callbacks, which arrive as a method name and a text, into the core's events.
 * Receive looks the name up in the profile's table; Handle then writes the lines, updates the
 * flags and triggers the matching event on ADMgr, if the scene has one. Two flags carry state from
 * one callback to the next: isLoaded_ for a finished load and m_IsCompleted for a reward still to
 * be requested. A completion has to arrive before its close, since the close is what requests the
 * reward.
 */
#include "ads/networks/network_manager.h"

#include <algorithm>

#include "ads/mediation/ad_mgr.h"
#include "ads/mediation/ad_mgr_listener.h"
#include "ads/networks/manager_classes.h"

namespace tl {

CallbackProfile UsualCallbacks() {
    return {.table = {{"OnADShow", CallbackKind::Show},
                      {"OnADClose", CallbackKind::Close},
                      {"OnADComplete", CallbackKind::Complete},
                      {"OnADLoadFail", CallbackKind::LoadFailure, "from android/ios, {method}: {text}"},
                      {"OnADLoadOk", CallbackKind::LoadSuccess},
                      {"OnADClicked", CallbackKind::Notice}},
            .reportsLoadSuccess = true};
}

// The type must be one that FindManagerClass knows, because the name found there becomes the
// component's name and so the {name} in its lines.
NetworkManager::NetworkManager(AdScene& scene, EADSDKType sdkType, CallbackProfile callbacks)
    : AdComponent(scene, FindManagerClass(sdkType)->name), sdkType_(sdkType), callbacks_(std::move(callbacks)) {}

Fallible<> NetworkManager::SetAPPKEY(std::string_view /*key*/) {
    return {.failure = name + ".SetAPPKEY is not implemented"};
}

Fallible<> NetworkManager::SetPOSID(std::string_view /*key*/) {
    return {.failure = name + ".SetPOSID is not implemented"};
}

EADStyle NetworkManager::ADStyle() const {
    return FindManagerClass(sdkType_)->style;
}

// False means that the table has no such name. The match is exact, and the first entry with the
// name wins.
bool NetworkManager::Receive(std::string_view method, std::string_view text) {
    const auto callback = std::ranges::find(callbacks_.table, method, &Callback::method);
    if (callback == callbacks_.table.end()) return false;
    Handle(*callback, text);
    return true;
}

// Picks the first entry of the kind, so that entry's debug line and lineAfter are written as well.
// A kind that the table lacks does nothing.
void NetworkManager::Handle(CallbackKind kind, std::string_view text) {
    const auto callback = std::ranges::find(callbacks_.table, kind, &Callback::kind);
    if (callback != callbacks_.table.end()) Handle(*callback, text);
}

void NetworkManager::Handle(const Callback& callback, std::string_view text) {
    // Without an ADMgr the event is dropped, but the flags below still change. The message is a
    // pattern too: "ADVIDEO_LOAD_FAIL:{text}" with the text "no fill" reaches the core as
    // "ADVIDEO_LOAD_FAIL:no fill".
    const auto trigger = [&](void (ADMgr::*report)(EADSDKType, std::string_view), std::string_view message) {
        if (ADMgr* core = ADMgr::Instance(scene_)) (core->*report)(sdkType_, Spell(message, text));
    };
    const bool endsALoad = callback.kind == CallbackKind::LoadFailure || callback.kind == CallbackKind::LoadSuccess;

    if (!endsALoad) WriteDebugLine(callback, text);
    switch (callback.kind) {
        case CallbackKind::Show: trigger(&ADMgr::TriggerADShow, callbacks_.showMessage); break;
        case CallbackKind::Close:
            trigger(&ADMgr::TriggerADClose, "ADVIDEO_CLOSE");
            RequestRewardIfEarned();
            break;
        case CallbackKind::Complete:
            trigger(&ADMgr::TriggerADComplete, callbacks_.completeMessage);
            m_IsCompleted = true;
            break;
        case CallbackKind::LoadFailure:
            if (m_WhenLoadFailIsReload) trigger(&ADMgr::TriggerADLoadFail, callbacks_.loadFailureMessage);
            break;
        case CallbackKind::LoadSuccess:
            isLoaded_ = true;
            if (callbacks_.reportsLoadSuccess) trigger(&ADMgr::TriggerADLoadOk, "ADVIDEO_LOAD_SUCCESS");
            break;
        // A skip runs through the table's Complete entry, so it sets m_IsCompleted and the next
        // close requests a reward.
        case CallbackKind::Skip: Handle(CallbackKind::Complete, text); break;
        case CallbackKind::InitResult:
            if (m_IsDebug) scene_.log.Error("{}", text);
            break;
        case CallbackKind::InitError: scene_.log.Error("{}", text); break;
        case CallbackKind::Notice: break;
    }
    if (endsALoad) WriteDebugLine(callback, text);
    WriteInfo(callback.lineAfter);
}

// The flag falls even when there is no listener, so one completion leads to one request at most:
// after complete, close, close, the second close asks for nothing.
void NetworkManager::RequestRewardIfEarned() {
    if (!callbacks_.requestsRewards || !m_IsCompleted) return;
    if (ADMgrListener* listener = ADMgrListener::Instance(scene_)) listener->RequestReward(sdkType_);
    m_IsCompleted = false;
}

void NetworkManager::WriteDebugLine(const Callback& callback, std::string_view text) const {
    if (!m_IsDebug || callback.debugLine.empty()) return;
    scene_.log.Write(LogLevel::Information, Spell(callback.debugLine, text, callback.method));
}

void NetworkManager::WriteLine(LogLevel level, std::string_view line, std::string_view text) const {
    if (!line.empty()) scene_.log.Write(level, Spell(line, text));
}

void NetworkManager::WriteInfo(std::string_view line, std::string_view text) const {
    WriteLine(LogLevel::Information, line, text);
}

// The pattern is parsed at run time, and fmt throws on a placeholder other than these three.
// Braces inside the text are harmless, as it is an argument and not part of the pattern.
std::string NetworkManager::Spell(std::string_view pattern, std::string_view text, std::string_view method) const {
    return fmt::format(fmt::runtime(pattern), fmt::arg("name", name), fmt::arg("method", method),
                       fmt::arg("text", text));
}

}  // namespace tl
