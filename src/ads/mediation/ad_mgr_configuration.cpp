/*
 * Reads the JSON configuration and turns its members into registered managers. Each known member
 * creates a manager, applies its settings through a table of permitted setters, initialises it and
 * adds its type to the order in which requests try them. A single type can also be registered
 * without a document, which leaves that order unchanged.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "ads/mediation/ad_mgr.h"
#include "ads/networks/manager_classes.h"
#include "ads/networks/network_manager.h"

namespace tl {
namespace {

using Json = nlohmann::ordered_json;

// All that a document can have a manager do.
struct Setter {
    std::string_view name;
    Fallible<> (IADManager::*operation)(std::string_view);
};

constexpr Setter kSetters[] = {
    {"SetAPPKEY", &IADManager::SetAPPKEY},
    {"SetPOSID", &IADManager::SetPOSID},
};

// Settings are applied in the document's order up to the first failure. Those applied before it
// stay in force.
Fallible<> Configure(IADManager& manager, const Json& settings) {
    if (!settings.is_object()) return {.failure = "An ad manager's configuration is not an object"};
    for (const auto& setting : settings.items()) {
        const auto* setter = std::ranges::find(kSetters, setting.key(), &Setter::name);
        if (setter == std::end(kSetters)) return {.failure = "An ad manager has no operation " + setting.key()};
        const Json& value = setting.value();
        if (value.is_structured()) return {.failure = setting.key() + " takes a text"};
        // Text is taken without its quotes, while other plain values use their JSON spelling: the
        // number 9317 becomes "9317" and true becomes "true".
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        if (auto result = (manager.*setter->operation)(text); result.failure) return result;
    }
    return {};
}

}  // namespace

void ADMgr::InitSDK(std::string_view jsonConfig) {
    // Once a configuration has succeeded, later calls do nothing. After a failure the next call
    // tries again.
    if (!mHasInitSDK_) mHasInitSDK_ = InitSDKByJsonConfig(jsonConfig);
}

bool ADMgr::InitSDKByJsonConfig(std::string_view jsonConfig) {
    if (jsonConfig.empty()) return false;
    const Json document = Json::parse(jsonConfig, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed input parses to a discarded value, which is not an object and
    // so ends here too.
    if (!document.is_object()) {
        scene_.log.Error("The advert configuration is not a JSON object");
        return false;
    }
    for (const auto& member : document.items()) {
        const ManagerClass* managerClass = FindManagerClass(member.key());
        // An unknown manager is skipped, whereas an unknown setter within a known one is a
        // failure.
        if (!managerClass) continue;
        IADManager& manager = managerClass->create(scene_);
        // Settings go in before InitAndRegister, so the manager has its key and position when its
        // SDK starts. Members handled before a failure stay registered.
        if (!scene_.Check(Configure(manager, member.value())) || !InitAndRegister(manager)) return false;
        mAllADType_.push_back(manager.SDKType());
    }
    return true;
}

// The range check depends on the declared order of EADSDKType: types after GDTBanner are never
// looked up here.
void ADMgr::InitSDKByType(EADSDKType sdkType) {
    // The platform's own managers come only through a document.
    const ManagerClass* managerClass = sdkType <= EADSDKType::GDTBanner ? FindManagerClass(sdkType) : nullptr;
    if (!managerClass) {
        scene_.log.Info("other ad sdk");
        return;
    }
    InitAndRegister(managerClass->instance(scene_));
}

bool ADMgr::InitAndRegister(IADManager& manager) {
    if (!scene_.Check(manager.InitSDK())) return false;
    // Registering a type again points its existing entry at the new manager and keeps its place,
    // so the registry holds one entry for each type.
    const auto entry = std::ranges::find(mAdMgrDic_, manager.SDKType(), &ADMgrInfo::SDKType);
    (entry == mAdMgrDic_.end() ? mAdMgrDic_.emplace_back() : *entry).adMgr = &manager;
    return true;
}

}  // namespace tl
