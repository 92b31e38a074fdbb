/*
 * Keeps the local list of selected things and reports changes to the match as select orders.
 * SelectAdd, SelectRemove and SelectRemoveAll send nothing themselves; they keep the list, the
 * highlight, the active button group and the attack-move mode in step, and their callers send the
 * order where one is due. The listener methods carry the selection across level-ups and clear it
 * with the match.
 */
#include "ui/selection.h"

#include <algorithm>

#include "content/thing_type.h"
#include "core/general.h"
#include "things/thing.h"
#include "view/match_view.h"
#include "view/stage.h"

namespace tl {

bool Selection::IsSelected(const Thing& thing) const {
    return std::ranges::count(selectedThings_, thing.handle) > 0;
}

bool Selection::CanAttack() const {
    return std::ranges::any_of(selectedThings_, [](const ThingHandle& thing) { return thing->thingType->canAttack; });
}

void Selection::SelectOne(const Thing& thing) {
    SelectOnly({&thing.handle, 1});
}

void Selection::SelectOneMore(const Thing& thing) {
    PlaySelectSound();
    SelectAdd(thing);
    SendOrder(selectedThings_);
}

void Selection::SelectList(std::span<const ThingHandle> things, bool addToSelection) {
    std::vector<ThingHandle> existing;
    for (const ThingHandle& thing : things) {
        if (!thing || thing->hasBeenDestroyed) continue;
        SelectAdd(*thing);
        existing.push_back(thing);
    }
    // Nothing is sent when no thing in the list still exists.
    if (!existing.empty()) SendOrder(existing, addToSelection);
}

void Selection::SelectOnly(std::span<const ThingHandle> things) {
    PlaySelectSound();
    // things must not point into selectedThings_, which is emptied here before things is read.
    SelectRemoveAll();
    SelectList(things, false);
}

void Selection::SelectRemoveOneOrder(const Thing& thing) {
    SelectRemove(thing);
    SendOrder(selectedThings_);
}

void Selection::SelectRemoveAllOrder() {
    SelectRemoveAll();
    SendOrder({});
}

void Selection::SelectAdd(const Thing& thing) {
    if (thing.hasBeenDestroyed || IsSelected(thing)) return;
    selectedThings_.push_back(thing.handle);
    view_.SetSelected(thing, true);
    const std::optional<int> group = thing.thingType->ownsButtonGroup;
    // The newest owner of another group takes over; one of the same group leaves the earlier owner
    // in place.
    if (group && *group != activeButtonsGroup.id) SwitchToButtonsGroup(*group, thing.handle);
}

void Selection::SelectRemove(const Thing& thing) {
    if (std::erase(selectedThings_, thing.handle) == 0) return;
    view_.SetSelected(thing, false);
    if (thing.thingType->ownsButtonGroup) RefreshButtonsGroupWithSelected();
    RefreshAttackMoveModeWithSelected();
}

void Selection::SelectRemoveAll() {
    for (const ThingHandle& thing : selectedThings_) view_.SetSelected(*thing, false);
    selectedThings_.clear();
    SwitchToButtonsGroup(button_group::Recruits);
    RefreshAttackMoveModeWithSelected();
}

void Selection::DropCapturedThings() {
    // Runs backwards because SelectRemove erases: forwards, removing index 1 would move the thing
    // at 2 into its place and skip it.
    for (std::size_t i = selectedThings_.size(); i-- > 0;) {
        const Thing& thing = *selectedThings_[i];
        if (thing.player != stage_.general.locallyControlledPlayer) SelectRemove(thing);
    }
}

void Selection::RefreshButtonsGroupWithSelected() {
    // The earliest selected owner still in the list provides the group; with none, it falls back
    // to Recruits.
    const auto owner = std::ranges::find_if(
        selectedThings_, [](const ThingHandle& thing) { return thing->thingType->ownsButtonGroup.has_value(); });
    if (owner == selectedThings_.end()) {
        SwitchToButtonsGroup(button_group::Recruits);
    } else {
        SwitchToButtonsGroup(*(*owner)->thingType->ownsButtonGroup, *owner);
    }
}

void Selection::SwitchToButtonsGroup(int groupId, ThingHandle owningThing) {
    activeButtonsGroup = {groupId, owningThing};
}

void Selection::RefreshAttackMoveModeWithSelected() {
    // The mode ends with the last thing that can attack.
    if (!CanAttack()) CancelAttackMoveMode();
}

void Selection::ToggleAttackMode() {
    if (attackMoveModeIsActive) {
        CancelAttackMoveMode();
    } else {
        EnableAttackMoveMode();
    }
}

void Selection::OnMatchClearing() {
    // Emptied first, so that SelectRemoveAll finds no handle to dereference and only resets the
    // buttons and the attack-move mode.
    selectedThings_.clear();
    levellingUp_.clear();
    SelectRemoveAll();
}

void Selection::OnThingSelectedWith(const Thing& thing, const Thing& other) {
    if (IsSelected(other)) SelectOneMore(thing);
}

void Selection::OnThingLevellingUp(const Thing& thing) {
    // A selected thing with permaId 41 leaves 41 here; when a successor with preLevelUpThingPid 41
    // arrives, OnThingReplaced takes the number out and selects the successor.
    if (IsSelected(thing)) levellingUp_.push_back(thing.permaId);
}

void Selection::OnThingReplaced(const Thing& successor) {
    if (std::erase(levellingUp_, successor.preLevelUpThingPid) > 0) SelectOneMore(successor);
}

void Selection::SendOrder(std::span<const ThingHandle> things, bool addToSelection) {
    stage_.general.AddOrderSelect(things, *stage_.general.locallyControlledPlayer, addToSelection);
}

void Selection::PlaySelectSound() {
    stage_.sound.PlaySound(stage_.sound.selectSound);
}

}  // namespace tl
