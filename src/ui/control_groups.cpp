#include "ui/control_groups.h"

#include <algorithm>

#include "core/general.h"
#include "engine/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "things/thing.h"
#include "ui/selection.h"
#include "view/stage.h"

namespace tl {

void ControlGrouping::ReadKeys() {
    const Input& input = stage_.engine.platform.input;
    const bool stores =
        input.ControlHeld() || input.Held(Key::LeftCommand) || input.Held(Key::RightCommand) || input.Held(Key::G);
    for (int index = 0; index < kControlGroupCount; ++index) {
        const Key digit = KeyAfter(Key::Digit0, index);
        if (stores && input.Held(digit)) SaveControlGroup(index);
        if (!stores && input.Pressed(digit)) SelectControlGroup(index);
    }
}

void ControlGrouping::SaveControlGroup(int index) {
    if (selection_.IsEmpty()) {
        stage_.log.Info("Selected things <= 0");
        return;
    }
    groups[index] = selection_.Things();
}

void ControlGrouping::SelectControlGroup(int index) {
    std::erase_if(groups[index], [this](const ThingHandle& thing) {
        return !thing || thing->player != stage_.general.locallyControlledPlayer;
    });
    if (groups[index].empty()) return;
    selection_.SelectOnly(groups[index]);
    ZoomToGroupIfDoublePress(index);
}

void ControlGrouping::ZoomToGroupIfDoublePress(int index) {
    constexpr int kDoublePressDuration = 250;
    const int now = stage_.general.levelDuration;
    if (lastRecall_ && lastRecall_->index == index && now - lastRecall_->time < kDoublePressDuration) {
        stage_.cameraMoves.ToV2Int(groups[index].back()->currentPos);
    }
    lastRecall_ = {index, now};
}

void ControlGrouping::OnMatchClearing() {
    groups = {};
    lastRecall_.reset();
    groupsToInherit_.clear();
}

void ControlGrouping::OnThingLevellingUp(const Thing& thing) {
    for (int index = 0; index < kControlGroupCount; ++index) {
        if (std::ranges::count(groups[index], thing.handle) > 0) groupsToInherit_[thing.permaId].push_back(index);
    }
}

void ControlGrouping::OnThingReplaced(const Thing& successor) {
    const auto inherited = groupsToInherit_.extract(successor.preLevelUpThingPid);
    if (!inherited) return;
    for (const int index : inherited.mapped()) groups[index].push_back(successor.handle);
}

}  // namespace tl
