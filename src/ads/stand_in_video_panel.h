#pragma once

#include <string>

#include "engine/scheduler.h"
#include "platform/java_bridge.h"

namespace tl {

class Stage;
class Widget;

// What a machine without adverts shows in a rewarded video's place: a panel that says so, for a few seconds.
class StandInVideoPanel : public VideoStandIn {
public:
    static constexpr double kSeconds = 3;

    StandInVideoPanel(Stage& stage, std::string rewardedPositionId);
    StandInVideoPanel(const StandInVideoPanel&) = delete;
    StandInVideoPanel& operator=(const StandInVideoPanel&) = delete;
    ~StandInVideoPanel() override;

    bool StandsInFor(std::string_view positionId) const override { return positionId == rewardedPositionId_; }
    bool IsPlaying() const override;
    void Play(std::function<void()> ended) override;

private:
    Stage& stage_;
    const std::string rewardedPositionId_;
    Widget* shade_ = nullptr;
    Widget* played_ = nullptr;
    TaskId playing_ = TaskId::None;
};

}  // namespace tl
