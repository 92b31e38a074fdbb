/*
 * Connects the game to a Java class that plays adverts. The constructor reads the key and position
 * ids, binds the class and gives every event a logger. PlayVideoAds then sends requests, the
 * full-screen and interstitial ones behind a cool-down, and Receive turns the callbacks that come
 * back by name into events. If binding fails the facade lives on: requests are dropped, while
 * callbacks are still answered.
 */
#include "ads/onder_ad_mangger.h"

#include <algorithm>

#include "ads/ad_settings.h"
#include "engine/engine.h"

namespace tl {
namespace {

constexpr double kFullScreenCoolDown = 90;
constexpr double kInterstitialCoolDown = 120;

// What an event's subscribers are given: an empty message, the callback's text, or that text with
// kInitialised before it.
enum class Passes { Nothing, Text, InitAndText };

struct BridgeCallback {
    std::string_view method;
    OnderADMangger::Event OnderADMangger::*event;
    std::string_view label;
    Passes passes = Passes::Nothing;
};

constexpr std::string_view kInitialised = "初始化";
constexpr std::string_view kSkipped = "播放点击跳过";

// Each event stands here once. The constructor walks this table to attach the loggers, so a second
// row for an event would give it a second logger.
constexpr BridgeCallback kCallbacks[] = {
    {"InitResult", &OnderADMangger::OnADLoadOk, "", Passes::InitAndText},
    {"OndraAdVideoAdComplete", &OnderADMangger::OnADComplete, "播放完成", Passes::Text},
    {"OndraAdVideoAdClosed", &OnderADMangger::OnADClose, kSkipped, Passes::Text},
    {"SendStimulate", &OnderADMangger::OnADSendStimulate, "发放激励奖励"},
    {"OndraAdVideoAdShow", &OnderADMangger::OnADShow, "播放成功"},
    {"OndraAdVideoAdFailed", &OnderADMangger::OnADLoadFail, "播放失败"},
    {"OndraAdVideoAdClick", &OnderADMangger::OnADClicked, "点击广告"},
    {"BannerADShow", &OnderADMangger::OnBannerShow, "播放成功Banner"},
    {"BannerFiled", &OnderADMangger::OnBannerLoadFail, "播放失败Banner"},
    {"BannerClick", &OnderADMangger::OnBannerClicked, "Banner点击"},
    {"BannerClose", &OnderADMangger::OnBannerClose, "Banner关闭"},
};

// With the text "ok", InitAndText gives "初始化ok", Text gives "ok" and Nothing gives an empty
// message.
std::string EventMessage(Passes passes, std::string_view text) {
    if (passes == Passes::Nothing) return {};
    return fmt::format("{}{}", passes == Passes::InitAndText ? kInitialised : "", text);
}

}  // namespace

OnderADMangger::OnderADMangger(AdScene& scene)
    : SingletonBehavior(scene, kAdFacadeObject),
      AppKey(ad_setting::AppKey.Read(scene.store)),
      StimulateAppPos(ad_setting::StimulateAppPos.Read(scene.store)),
      FullAppPos(ad_setting::FullAppPos.Read(scene.store)),
      ChaPingPos(ad_setting::ChaPingPos.Read(scene.store)),
      BBannerAppPos(ad_setting::BBannerAppPos.Read(scene.store)),
      java_(scene.engine.platform.java),
      routines_(scene.engine.scheduler) {
    scene.log.Info("OndraAdVideoADMgr InitSDK");
    if (const auto binding = Bind(); binding.failure) {
        scene.log.Error("OndraAdVideoADMgr init error: {}", *binding.failure);
    }

    // The logger keeps the label as a view, so a label must outlive the facade, as the literals
    // here do.
    const auto logUnder = [this](Event& event, std::string_view label) {
        event.Subscribe(this, [this, label](std::string_view message) { scene_.log.Info("{}{}", label, message); });
    };
    for (const BridgeCallback& callback : kCallbacks) logUnder(this->*callback.event, callback.label);
    logUnder(OnADSkiped, kSkipped);
}

Fallible<> OnderADMangger::Bind() {
    const auto activity = java_.CurrentActivity();
    if (activity.failure) return {.failure = activity.failure};
    const auto bridge = java_.FindClass(kAdBridgeClass);
    if (bridge.failure) return {.failure = bridge.failure};
    // A class that is not found is no failure: it gets its own line in the log, and plugin_ stays
    // empty.
    if (!bridge.value) {
        scene_.log.Error("Can't find OndraAdBridge");
        return {};
    }
    const auto bound = java_.CallStatic(*bridge.value, "bind", {activity.value.value_or(JavaObject::Null), AppKey});
    if (bound.failure) return {.failure = bound.failure};
    // Set only once "bind" has succeeded, because Request takes a filled plugin_ as leave to call
    // the bridge.
    plugin_ = bridge.value;
    scene_.log.Info("{}", kInitialised);
    return {};
}

void OnderADMangger::PlayVideoAds(ADType kind) {
    switch (kind) {
        case ADType::FullAD:
            if (StartCoolDown(IsStartQuanPing_, kFullScreenCoolDown)) Request("PlayVideoAds", FullAppPos);
            break;
        case ADType::StimulateAD: Request("PlayVideoAds", StimulateAppPos); break;
        case ADType::ChaPingAD:
            if (StartCoolDown(IsStartChaPing_, kInterstitialCoolDown)) Request("PlayInterstitialAds", ChaPingPos);
            break;
        case ADType::BBannerAD: Request("PlayerBannerAD", BBannerAppPos); break;
    }
}

// A dropped request does not prolong the wait. With 90 seconds, a request at 0 goes out, one at 60
// is dropped, and one at 95 goes out again.
bool OnderADMangger::StartCoolDown(bool& running, double seconds) {
    if (running) return false;
    running = true;
    // The routine writes to the flag long after this call has returned, so the caller must pass a
    // member and not a local.
    routines_.After(seconds, [&running] { running = false; });
    return true;
}

void OnderADMangger::Request(std::string_view method, const std::string& positionId) {
    if (plugin_) scene_.Check(java_.CallStatic(*plugin_, method, {positionId}));
}

// The event is raised before this method's own line is written. That line has the raw text, while
// the event's logger writes what EventMessage made of it, so a callback leaves two lines.
bool OnderADMangger::Receive(std::string_view method, std::string_view text) {
    const auto* callback = std::ranges::find(kCallbacks, method, &BridgeCallback::method);
    if (callback == std::end(kCallbacks)) return false;
    (this->*callback->event).Raise(EventMessage(callback->passes, text));
    scene_.log.Info("{}{}", callback->label, text);
    return true;
}

}  // namespace tl
