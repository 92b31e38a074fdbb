#pragma once

#include <array>
#include <string>
#include <vector>

#include "things/handle.h"
#include "ui/ui_links.h"

namespace tl {

class Stage;

// The interface of a running match.
class ManageUI {
public:
    using Groups = std::array<std::vector<ThingHandle>, 10>;

    explicit ManageUI(Stage& stage);

    // Before the match's step.
    void Update();

    void ShowInGameOverlay(int duration, std::string text);
    void CancelAttackMoveMode();
    // For whoever has just answered Escape, so that the held key does not act again at once.
    void DelayEscape();
    // The next press on a faction's tract puts them there.
    void ArmFreeUnits(const ThingType& type, int count);
    const Groups& ControlGroups() const;
    void RestoreControlGroups(Groups groups);

    UiLinks links;

private:
    Groups groups_;
};

}  // namespace tl
