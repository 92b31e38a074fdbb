#pragma once

#include <span>
#include <vector>

#include "content/thing_codes.h"
#include "core/match_listener.h"
#include "things/handle.h"

namespace tl {

class MatchView;
class Stage;

// The page that the command card shows, and the thing that its actions are for.
struct ButtonsGroup {
    int id = button_group::Recruits;
    ThingHandle owner;
};

// What the player has selected. It changes at once; the match's own copy, on which orders act, follows by order.
class Selection : public MatchListener {
public:
    Selection(Stage& stage, MatchView& view) : stage_(stage), view_(view) {}

    // All exist, in the order in which they were selected.
    const std::vector<ThingHandle>& Things() const { return selectedThings_; }
    bool IsEmpty() const { return selectedThings_.empty(); }
    bool IsSelected(const Thing& thing) const;
    bool CanAttack() const;

    // These send a select order.
    void SelectOne(const Thing& thing);
    void SelectOneMore(const Thing& thing);
    void SelectList(std::span<const ThingHandle> things, bool addToSelection);
    // With the sound, in place of whatever was selected.
    void SelectOnly(std::span<const ThingHandle> things);
    void SelectRemoveOneOrder(const Thing& thing);
    void SelectRemoveAllOrder();

    // These do not.
    void SelectRemoveOneWithoutSendingOrder(const Thing& thing) { SelectRemove(thing); }
    void DropCapturedThings();

    // Opens that page of the command card, with its actions for that thing.
    void SwitchToButtonsGroup(int groupId, ThingHandle owningThing = {});

    void EnableAttackMoveMode() { attackMoveModeIsActive = true; }
    void CancelAttackMoveMode() { attackMoveModeIsActive = false; }
    void ToggleAttackMode();

    void OnMatchClearing() override;
    void OnCargoSelected(const Thing& cargo) override { SelectOne(cargo); }
    void OnThingSelectedWith(const Thing& thing, const Thing& other) override;
    void OnThingLevellingUp(const Thing& thing) override;
    void OnThingReplaced(const Thing& successor) override;
    void OnThingDestroyed(const Thing& thing) override { SelectRemoveOneWithoutSendingOrder(thing); }

    ButtonsGroup activeButtonsGroup;
    bool attackMoveModeIsActive = false;

private:
    void SelectAdd(const Thing& thing);
    void SelectRemove(const Thing& thing);
    void SelectRemoveAll();
    void RefreshButtonsGroupWithSelected();
    void RefreshAttackMoveModeWithSelected();
    void SendOrder(std::span<const ThingHandle> things, bool addToSelection = false);
    void PlaySelectSound();

    Stage& stage_;
    MatchView& view_;
    std::vector<ThingHandle> selectedThings_;
    std::vector<int> levellingUp_;  // the permaIds of those whose successors are to be selected
};

}  // namespace tl
