/*
 * Builds a configuration for two managers from the stored settings and, after a tenth of a second,
 * gives it to the mediation core.
 */
#include "ads/mediation/ad_manager.h"

#include <nlohmann/json.hpp>

#include "ads/ad_settings.h"
#include "ads/mediation/ad_mgr.h"
#include "engine/engine.h"

namespace tl {
namespace {

constexpr double kStartUpDelay = 0.1;

std::string BuiltInConfiguration(const SettingsStore& store) {
    using Json = nlohmann::ordered_json;
    const auto account = [&store](const AdSetting& position) {
        return Json{{"SetAPPKEY", ad_setting::AppKey.Read(store)}, {"SetPOSID", position.Read(store)}};
    };
    // The ordered JSON type keeps this sequence, and the core tries its types in the same
    // sequence, full-screen before video.
    const Json document{{"OndraAdFullscreenADMgr", account(ad_setting::FullAppPos)},
                        {"OndraAdVideoADMgr", account(ad_setting::StimulateAppPos)}};
    // Replacing invalid UTF-8 keeps a malformed stored setting from making the dump throw.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

ADManager::ADManager(AdScene& scene) : AdComponent(scene, "ADManager"), routines_(scene.engine.scheduler) {}

void ADManager::StartUp() {
    routines_.After(kStartUpDelay, [this] {
        ADMgr* core = ADMgr::Instance(scene_);
        if (!core) return;
        // Configuration must come first, because ADLoad returns at once while the core is
        // unconfigured.
        core->InitSDK(BuiltInConfiguration(scene_.store));
        core->ADLoad(EADSDKType::None);
    });
}

}  // namespace tl
