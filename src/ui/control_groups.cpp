/*
 * Stores selections on the digit keys and brings them back, as lists of thing handles. Things that
 * die or change hands are dropped only when their group is next recalled. When a thing levels up,
 * its groups are noted under its permaId, and the successor finds them through preLevelUpThingPid.
 * OnThingLevellingUp therefore has to come before OnThingReplaced.
 */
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
        // Storing asks for Held, so digit and modifier may go down in either order, and repeating
        // it each frame just stores the current selection again. Recalling asks for Pressed, since
        // a held digit would otherwise count as a double press.
        if (stores && input.Held(digit)) SaveControlGroup(index);
        if (!stores && input.Pressed(digit)) SelectControlGroup(index);
    }
}

void ControlGrouping::SaveControlGroup(int index) {
    // With nothing selected the group keeps its old content.
    if (selection_.IsEmpty()) {
        stage_.log.Info("Selected things <= 0");
        return;
    }
    groups[index] = selection_.Things();
}

void ControlGrouping::SelectControlGroup(int index) {
    // Comes first because the zoom below dereferences the last handle of the group.
    RemoveNullsFromThingList(groups[index]);
    if (groups[index].empty()) return;
    selection_.SelectOnly(groups[index]);
    ZoomToGroupIfDoublePress(index);
}

void ControlGrouping::ZoomToGroupIfDoublePress(int index) {
    constexpr int kDoublePressDuration = 250;
    const int now = stage_.general.levelDuration;
    // Presses at 1000 and 1200 move the camera, presses at 1000 and 1250 do not.
    if (lastActiveControlGroup_ == index && now - controlGroupLastPressTime_ < kDoublePressDuration) {
        stage_.cameraMoves.CameraToThing(*groups[index].back());
    }
    lastActiveControlGroup_ = index;
    controlGroupLastPressTime_ = now;
}

// A thing that another player has taken is as good as gone.
void ControlGrouping::RemoveNullsFromThingList(std::vector<ThingHandle>& list) const {
    std::erase_if(list, [this](const ThingHandle& thing) {
        return !thing || thing->player != stage_.general.locallyControlledPlayer;
    });
}

void ControlGrouping::OnMatchClearing() {
    groups = {};
    // No index equals -1, so the press time left over from the old match cannot make a double
    // press.
    lastActiveControlGroup_ = -1;
    groupsToInherit_.clear();
}

void ControlGrouping::OnThingLevellingUp(const Thing& thing) {
    std::vector<int> indexes = ListOfControlGroupsWithThing(thing);
    if (!indexes.empty()) groupsToInherit_[thing.permaId] = std::move(indexes);
}

void ControlGrouping::OnThingReplaced(const Thing& successor) {
    // Extracting also deletes the note, so it is used once. The result is empty if the old thing
    // was in no group.
    const auto inherited = groupsToInherit_.extract(successor.preLevelUpThingPid);
    if (inherited) AddThingToControlGroups(successor, inherited.mapped());
}

std::vector<int> ControlGrouping::ListOfControlGroupsWithThing(const Thing& thing) const {
    std::vector<int> indexes;
    for (int index = 0; index < kControlGroupCount; ++index) {
        if (std::ranges::count(groups[index], thing.handle) > 0) indexes.push_back(index);
    }
    return indexes;
}

void ControlGrouping::AddThingToControlGroups(const Thing& thing, const std::vector<int>& indexes) {
    for (const int index : indexes) groups[index].push_back(thing.handle);
}

}  // namespace tl
