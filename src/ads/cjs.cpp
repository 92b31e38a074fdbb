/*
 * Translates between the CSJ network and the game in both directions. Play requests go to the
 * matching loader call, and messages from Java are looked up by method name in one table and
 * raised as events. The constructor subscribes a logging handler to each event in that table, so
 * the log line comes before the handlers that others subscribe later.
 */
#include "ads/cjs.h"

#include <algorithm>

namespace tl {
namespace {

struct NetworkCallback {
    std::string_view method;
    // A pointer to member names the event without an object, so one constant table serves any
    // instance.
    CJS::Event CJS::*event;
    std::string_view label;
};

constexpr NetworkCallback kCallbacks[] = {
    {"CallSOnRewardVerify", &CJS::SOnRewardVerify, "激励奖励 +"},
    {"CallSOnVideoComplete", &CJS::SOnVideoComplete, "激励播放 +"},
    {"CallSOnAdShow", &CJS::SOnAdShow, "激展示 +"},
    {"CallSOnAdClose", &CJS::SOnAdClose, "激励关闭 +"},
    {"CallFOnVideoComplete", &CJS::FOnVideoComplete, "全屏播放完成 +"},
    {"CallFOnAdShow", &CJS::FOnAdShow, "全屏展示 +"},
    {"CallFOnAdClose", &CJS::FOnAdClose, "全屏关闭 +"},
    {"CallDOnAdClicked", &CJS::DOnAdClicked, "插屏点击 +"},
    {"CallDOnAdShow", &CJS::DOnAdShow, "插屏展示 +"},
    {"CallDOnAdDismiss", &CJS::DOnAdDismiss, "插屏关闭 +"},
};

}  // namespace

CJS::CJS(AdScene& scene, ExpressAdLoader& loader) : RegisteredComponent(scene, "CSJADMangger"), loader_(loader) {
    for (const NetworkCallback& callback : kCallbacks) {
        (this->*callback.event).Subscribe(this, [this, &callback](std::string_view message) {
            scene_.log.Info("{}{}", callback.label, message);
        });
    }
}

void CJS::PlayVideoAds(CSJADType kind) {
    switch (kind) {
        case CSJADType::FullAD: loader_.LoadExpressFullScreenVideo(); break;
        case CSJADType::StimulateAD: loader_.LoadExpressRewardedVideo(); break;
        case CSJADType::DialogAD: loader_.LoadExpressInterstitial(); break;
        case CSJADType::BannerAD: loader_.LoadExpressBanner(); break;
    }
}

bool CJS::Receive(std::string_view method, std::string_view text) {
    // This message has no event. Returning true keeps the scene from logging it as one without a
    // receiver.
    if (method == "CallInit") {
        scene_.log.Info("初始化结果 :{}", text);
        return true;
    }
    // CallSOnAdShow, for example, finds the third row and raises SOnAdShow with the text. An
    // unlisted name returns false.
    const auto* callback = std::ranges::find(kCallbacks, method, &NetworkCallback::method);
    if (callback == std::end(kCallbacks)) return false;
    (this->*callback->event).Raise(text);
    return true;
}

}  // namespace tl
