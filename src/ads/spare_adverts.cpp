/*
 * Requests adverts straight from the network managers by one of two routes. LoadThenShow ends in a
 * show call in every case, while ShowOrLoad shows only what is cached and otherwise asks the
 * scene's core ADMgr for a load. The public functions just pick the manager, the route and the
 * advert type or log lines.
 */
#include "ads/spare_adverts.h"

#include "ads/ad_settings.h"
#include "ads/mediation/ad_mgr.h"
#include "ads/networks/managers.h"
#include "engine/engine.h"

namespace tl {
namespace {

constexpr int kRequestIdLimit = 10'000'000;

void LoadThenShow(AdScene& scene, IADManager& manager, EADSDKType coreType) {
    ADMgr* core = ADMgr::Instance(scene);
    // The load is skipped only when nothing is cached and the scene has no core. ADShow is called
    // even then.
    if (manager.HasCached() || core) {
        scene.Check(manager.ADLoad(kDefaultAdUser));
        if (core) core->LoadAD(coreType, std::to_string(scene.engine.random.Range(1, kRequestIdLimit)));
    }
    scene.Check(manager.ADShow());
}

void ShowOrLoad(AdScene& scene, IADManager& manager, std::string_view showLine = {}, std::string_view loadLine = {}) {
    // With nothing cached, this function makes no show call itself, and without a core it does
    // nothing at all.
    if (manager.HasCached()) {
        if (!showLine.empty()) scene.log.Info("{}", showLine);
        scene.Check(manager.ADShow());
    } else if (ADMgr* core = ADMgr::Instance(scene)) {
        if (!loadLine.empty()) scene.log.Info("{}", loadLine);
        core->LoadAD(manager.SDKType());
    }
}

}  // namespace

void ShowQuanPingAD(AdScene& scene) {
    LoadThenShow(scene, OndraAdFullscreenADMgr::GetInstance(scene), EADSDKType::OndraAdVideo);
}

void ShowFullAD(AdScene& scene) {
    scene.log.Info("ShowFullAD");
    ShowQuanPingAD(scene);
}

void ShowOrvikAD(AdScene& scene) {
    LoadThenShow(scene, OndraAdVideoADMgr::GetInstance(scene), EADSDKType::OndraAdVideo);
}

void ShowOrvikChaPing(AdScene& scene) {
    LoadThenShow(scene, OndraAdVideoADMgr::GetInstance(scene), EADSDKType::OndraAdInter);
}

void ShowAdvsting(AdScene& scene) {
    ShowOrLoad(scene, CSJFullscreenADMgr::GetInstance(scene));
}

void ShowBannerAD(AdScene& scene) {
    scene.log.Info("显示banner广告");
    ShowOrLoad(scene, CSJBannerADMgr::GetInstance(scene), "显示banner广告 111", "显示banner广告 222");
}

void ShowCsjAD(AdScene& scene) {
    ShowOrLoad(scene, CSJRewardADMgr::GetInstance(scene));
}

}  // namespace tl
