#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ads/ad_event.h"
#include "ads/mediation/iad_manager.h"
#include "ads/singletons.h"

namespace tl {

// An entry of the core's registry.
struct ADMgrInfo {
    EADSDKType SDKType() const { return adMgr->SDKType(); }

    IADManager* adMgr = nullptr;
};

// The mediation core: several advert networks behind one set of requests, tried in the order of its configuration.
// Until it is configured it ignores whatever does not name a type. A manager's failure is logged and ends the request.
class ADMgr final : public SingletonComponent<ADMgr> {
public:
    using Event = AdEvent<EADSDKType, std::string_view>;

    static constexpr std::string_view kDefaultUser = "UUID";

    explicit ADMgr(AdScene& scene);
    ~ADMgr() override;

    // --- Configuration (ad_mgr_configuration.cpp) ---

    // The document has a member for each manager class, which names that manager's setters and their values.
    void InitSDK(std::string_view jsonConfig);
    bool InitSDKByJsonConfig(std::string_view jsonConfig);
    // Registers the type's manager without making it one of those that a request by style tries.
    void InitSDKByType(EADSDKType sdkType);
    bool IsConfigAD() const { return !mAdMgrDic_.empty(); }

    // --- Loading. These three load only what has nothing cached; None stands for every configured type. ---

    void ADLoad(EADSDKType sdkType);
    void LoadADMultiply();
    bool LoadADBySDKType(EADSDKType sdkType);

    // False after a failure.
    bool LoadAD(EADSDKType sdkType, std::string_view userId);
    bool LoadAD(EADSDKType sdkType);
    void LoadADAutoAll();

    // --- Showing ---

    void ADShowReward() { RequestShow(EADStyle::RewardVideo); }
    void ADShowFullScreen() { RequestShow(EADStyle::FullScreenVideo); }
    void ADShowBanner() { RequestShow(EADStyle::Banner); }
    bool ShowADByADType(EADSDKType sdkType);
    void ADForceClose(EADSDKType sdkType);

    // --- Queries ---

    bool HasCached(EADStyle style) const;
    // The style None stands for any.
    bool HasCahced(EADSDKType sdkType, EADStyle style) const;
    bool HasCachedByType(EADSDKType sdkType) const { return HasCahced(sdkType, EADStyle::None); }
    const ADMgrInfo* TryGetOneAD(EADSDKType sdkType, EADStyle style) const;
    EADStyle GetADStyle(EADSDKType sdkType) const;

    // --- What the managers report. No manager reports a click or a skip. ---

    void TriggerADLoadOk(EADSDKType sdkType, std::string_view message) { OnADLoadOk.Raise(sdkType, message); }
    void TriggerADLoadFail(EADSDKType sdkType, std::string_view message) { OnADLoadFail.Raise(sdkType, message); }
    void TriggerADShow(EADSDKType sdkType, std::string_view message) { OnADShow.Raise(sdkType, message); }
    void TriggerADClose(EADSDKType sdkType, std::string_view message) { OnADClose.Raise(sdkType, message); }
    void TriggerADComplete(EADSDKType sdkType, std::string_view message) { OnADComplete.Raise(sdkType, message); }

    Event OnADLoadOk;
    Event OnADLoadFail;
    Event OnADShow;
    Event OnADClose;
    Event OnADComplete;
    Event OnADClicked;
    Event OnADSkiped;

private:
    bool InitAndRegister(IADManager& manager);
    const ADMgrInfo* EntryOf(EADSDKType sdkType) const;
    std::string NextUserId() { return std::to_string(++id_gen_); }
    void RequestShow(EADStyle style);
    void RunShowPass(EADStyle style);

    std::vector<EADSDKType> mAllADType_;  // in the configuration's order; a type may come twice
    std::vector<ADMgrInfo> mAdMgrDic_;    // one for each type, in the order of first registration
    bool mHasInitSDK_ = false;
    std::int64_t id_gen_ = 1;
};

}  // namespace tl
