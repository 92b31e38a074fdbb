#pragma once

#include <deque>
#include <functional>

#include "ads/mediation/iad_manager.h"
#include "ads/singletons.h"

namespace tl {

// Logs the core's events, tries a show that found nothing ready once more, and paces the managers' reward notices.
class ADMgrListener final : public SingletonComponent<ADMgrListener> {
public:
    explicit ADMgrListener(AdScene& scene);
    ~ADMgrListener() override;

    // In place of a pass that is still pending.
    void Register(std::function<void()> pass);
    void Clear() { m_ShowADCallback_ = nullptr; }

    void RequestReward(EADSDKType sdkType);
    const std::deque<EADSDKType>& RequestQueue() const { return requestQueue_; }

    void Update() override;

private:
    double Now() const;

    std::deque<EADSDKType> requestQueue_;
    double m_RewardTime_ = 0;
    double m_ShowADTime_ = 0;
    std::function<void()> m_ShowADCallback_;
};

}  // namespace tl
