/*
 * Chooses among the registered managers for loading and showing adverts. A request by style walks
 * the configured types in order, shows the first cached advert that its manager accepts, and
 * starts loads for matching types with an empty cache on the way. Completions and failed loads
 * feed back into a new load of the same type.
 */
#include "ads/mediation/ad_mgr.h"

#include <algorithm>

#include "ads/mediation/ad_mgr_listener.h"

namespace tl {

ADMgr::ADMgr(AdScene& scene) : SingletonComponent(scene, "ADMgr") {
    const auto reload = [this](EADSDKType sdkType, std::string_view /*message*/) { LoadAD(sdkType, kDefaultUser); };
    OnADComplete.Subscribe(this, reload);
    OnADLoadFail.Subscribe(this, reload);
}

// The pass registered with the listener captures this core, so it must not outlast it.
ADMgr::~ADMgr() {
    if (ADMgrListener* listener = ADMgrListener::Instance(scene_)) listener->Clear();
}

void ADMgr::ADLoad(EADSDKType sdkType) {
    if (!mHasInitSDK_) return;
    if (sdkType == EADSDKType::None) {
        LoadADMultiply();
    } else {
        LoadADBySDKType(sdkType);
    }
}

void ADMgr::LoadADMultiply() {
    for (const EADSDKType sdkType : mAllADType_) {
        if (!LoadADBySDKType(sdkType)) return;
    }
}

bool ADMgr::LoadADBySDKType(EADSDKType sdkType) {
    return HasCachedByType(sdkType) || LoadAD(sdkType, kDefaultUser);
}

bool ADMgr::LoadAD(EADSDKType sdkType, std::string_view userId) {
    const ADMgrInfo* entry = EntryOf(sdkType);
    // A type without a manager counts as success, so it does not stop a pass over several types.
    // Only a reported failure gives false.
    return !entry || scene_.Check(entry->adMgr->ADLoad(userId));
}

bool ADMgr::LoadAD(EADSDKType sdkType) {
    // The counter starts at 1 and is raised before use, so the first generated id is "2".
    return LoadAD(sdkType, NextUserId());
}

void ADMgr::LoadADAutoAll() {
    // One network's trouble must not keep the others from loading.
    for (const ADMgrInfo& entry : mAdMgrDic_) static_cast<void>(entry.adMgr->ADLoad(NextUserId()));
}

void ADMgr::RequestShow(EADStyle style) {
    if (!mHasInitSDK_) return;
    if (ADMgrListener* listener = ADMgrListener::Instance(scene_)) {
        // Registration comes before the pass, because a pass that shows an advert clears the
        // listener. In the other order, a successful show would leave a repeat registered.
        listener->Register([this, style] { RunShowPass(style); });
    }
    RunShowPass(style);
}

void ADMgr::RunShowPass(EADStyle style) {
    for (const EADSDKType sdkType : mAllADType_) {
        const ADMgrInfo* entry = TryGetOneAD(sdkType, style);
        if (!entry) continue;
        if (!entry->adMgr->HasCached()) {
            // With two matching types, the first uncached and the second cached, the first is
            // asked to load and the second is shown. A failed load ends the pass before the second
            // is reached.
            if (!LoadADBySDKType(sdkType)) return;
            continue;
        }
        const Fallible<bool> shown = entry->adMgr->ADShow();
        if (!scene_.Check(shown)) return;
        // False without a failure means that this manager showed nothing, so the next type gets
        // its turn.
        if (shown.value) {
            if (ADMgrListener* listener = ADMgrListener::Instance(scene_)) listener->Clear();
            return;
        }
    }
}

bool ADMgr::ShowADByADType(EADSDKType sdkType) {
    const ADMgrInfo* entry = EntryOf(sdkType);
    if (!entry) return false;
    const Fallible<bool> shown = entry->adMgr->ADShow();
    return scene_.Check(shown) && shown.value;
}

void ADMgr::ADForceClose(EADSDKType sdkType) {
    if (const ADMgrInfo* entry = EntryOf(sdkType)) entry->adMgr->ADClose();
}

bool ADMgr::HasCached(EADStyle style) const {
    return mHasInitSDK_ && std::ranges::any_of(mAllADType_, [&](EADSDKType type) { return HasCahced(type, style); });
}

bool ADMgr::HasCahced(EADSDKType sdkType, EADStyle style) const {
    const ADMgrInfo* entry = style == EADStyle::None ? EntryOf(sdkType) : TryGetOneAD(sdkType, style);
    return entry && entry->adMgr->HasCached();
}

const ADMgrInfo* ADMgr::TryGetOneAD(EADSDKType sdkType, EADStyle style) const {
    const ADMgrInfo* entry = EntryOf(sdkType);
    return entry && entry->adMgr->ADStyle() == style ? entry : nullptr;
}

EADStyle ADMgr::GetADStyle(EADSDKType sdkType) const {
    const ADMgrInfo* entry = EntryOf(sdkType);
    // An unregistered type also reports RewardVideo, so the answer does not prove that a manager
    // exists.
    return entry ? entry->adMgr->ADStyle() : EADStyle::RewardVideo;
}

const ADMgrInfo* ADMgr::EntryOf(EADSDKType sdkType) const {
    const auto entry = std::ranges::find(mAdMgrDic_, sdkType, &ADMgrInfo::SDKType);
    // The pointer leads into the vector, so it must not be kept across a registration, which may
    // move the entries.
    return entry == mAdMgrDic_.end() ? nullptr : &*entry;
}

}  // namespace tl
