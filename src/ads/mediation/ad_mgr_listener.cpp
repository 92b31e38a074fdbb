/*
 * Writes the mediation core's events to the log and runs two delays from Update. Register holds
 * one show pass, which Update runs once after its delay; RequestReward queues types, which Update
 * removes from the front one at a time. Both delays compare against the same real-time clock
 * through Now, so they advance only as far as Update is called.
 */
#include "ads/mediation/ad_mgr_listener.h"

#include "ads/mediation/ad_mgr.h"
#include "ads/networks/manager_classes.h"
#include "engine/engine.h"

namespace tl {
namespace {

constexpr double kShowRetryDelay = 1.0;
constexpr double kRewardInterval = 0.7;

struct LoggedEvent {
    std::string_view name;
    ADMgr::Event ADMgr::*event;
};

constexpr LoggedEvent kLoggedEvents[] = {
    {"OnADShow", &ADMgr::OnADShow},         {"OnADClose", &ADMgr::OnADClose},   {"OnADComplete", &ADMgr::OnADComplete},
    {"OnADLoadFail", &ADMgr::OnADLoadFail}, {"OnADLoadOk", &ADMgr::OnADLoadOk}, {"OnADClicked", &ADMgr::OnADClicked},
    {"OnADSkiped", &ADMgr::OnADSkiped},
};

}  // namespace

ADMgrListener::ADMgrListener(AdScene& scene) : SingletonComponent(scene, "ADMgrListener") {
    ADMgr* core = ADMgr::Instance(scene);
    if (!core) return;
    // Each handler keeps a reference to its table row, so the rows must outlive the subscriptions;
    // the table's static storage ensures that.
    for (const LoggedEvent& logged : kLoggedEvents) {
        (core->*logged.event).Subscribe(this, [this, &logged](EADSDKType sdkType, std::string_view message) {
            scene_.log.Info("{}:{} Msg:{}", logged.name, NameOf(sdkType), message);
        });
    }
}

ADMgrListener::~ADMgrListener() {
    ADMgr* core = ADMgr::Instance(scene_);
    if (!core) return;
    for (const LoggedEvent& logged : kLoggedEvents) (core->*logged.event).Unsubscribe(this);
}

void ADMgrListener::Register(std::function<void()> pass) {
    m_ShowADCallback_ = std::move(pass);
    m_ShowADTime_ = Now();
}

void ADMgrListener::RequestReward(EADSDKType sdkType) {
    requestQueue_.push_back(sdkType);
    // Only a type that enters an empty queue starts the clock. Two types queued together at 0 s
    // leave just after 0.7 s and 1.4 s.
    if (requestQueue_.size() == 1) m_RewardTime_ = Now();
}

void ADMgrListener::Update() {
    // The member is emptied before the pass runs, so a pass that calls Register again keeps its
    // new entry.
    if (m_ShowADCallback_ && Now() - m_ShowADTime_ > kShowRetryDelay) std::exchange(m_ShowADCallback_, nullptr)();
    if (!requestQueue_.empty() && Now() - m_RewardTime_ > kRewardInterval) {
        requestQueue_.pop_front();
        m_RewardTime_ = Now();
    }
}

double ADMgrListener::Now() const {
    return scene_.engine.time.RealSeconds();
}

}  // namespace tl
