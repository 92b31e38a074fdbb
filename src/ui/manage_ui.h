#pragma once

#include <memory>
#include <string>

#include "core/match_listener.h"
#include "ui/control_groups.h"
#include "ui/manage_deitys.h"
#include "ui/ui_links.h"

namespace tl {

class MatchView;
class Selection;
class Stage;
class Widget;

// The interface of a running match: it lays out the pieces, and hands each the pointer and the keys in turn.
class ManageUI : public MatchListener {
public:
    using Groups = ControlGroupLists;

    ManageUI(Stage& stage, MatchView& view);
    ~ManageUI() override;

    // Before the match's step.
    void Update();

    // A word in the middle of the screen, for so many ms.
    void ShowInGameOverlay(int duration, std::string text);
    // Only for a developer's look at the bare map; every piece stays in place.
    void HideUI() { isHiddenByDeveloper_ = true; }
    void ShowUI() { isHiddenByDeveloper_ = false; }
    void CancelAttackMoveMode();
    // For whoever has just answered Escape, so that the held key does not act again at once.
    void DelayEscape();
    // The next press on a faction's tract puts them there.
    void ArmFreeUnits(const ThingType& type, int count);
    const Selection& CurrentSelection() const;
    const Groups& ControlGroups() const;
    void RestoreControlGroups(Groups groups);

    void OnMatchClearing() override;
    void OnLoadPending(int delay) override;

    UiLinks links;
    ManageDeitys manageDeitys;

private:
    struct Parts;

    bool IsInMatch() const;
    void ReadPress();
    void ReadKeys();
    void ShowHideInGameOverLay();

    Stage& stage_;
    std::unique_ptr<Parts> parts_;
    Widget* overlay_ = nullptr;
    std::string overlayText_;
    int inGameOverLayTimer_ = -1;
    bool isHiddenByDeveloper_ = false;
};

}  // namespace tl
