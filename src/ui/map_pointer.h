#pragma once

#include <vector>

#include "geometry/v2int.h"
#include "things/handle.h"

namespace tl {

class MatchView;
class Stage;
class Tract;

// Where the pointer is on the map this frame, and what lies under it.
class MapPointer {
public:
    MapPointer(Stage& stage, MatchView& view) : stage_(stage), view_(view) {}

    // Also moves the hover highlight. While the match is paused only the position follows the pointer.
    void Update();
    // The map is about to go.
    void Forget();

    // At the map of a running match: neither on a widget, nor during a press that began on one.
    bool IsAiming() const;
    bool PressedOnMap() const;
    bool HeldOnMap() const;

    V2Int mouseWorldPos;
    Tract* currentTract = nullptr;
    Tract* currentClosestTract = nullptr;
    Tract* flagTract = nullptr;  // whose flag it is on
    std::vector<ThingHandle> lastThingsUnderMouse;

private:
    std::vector<ThingHandle> GetThingsUnderMouse() const;
    void ShowHideHoverOfThingUnderMouse();
    bool IsOn(const Thing& thing) const;
    bool ClickedOnUI() const;

    Stage& stage_;
    MatchView& view_;
};

}  // namespace tl
