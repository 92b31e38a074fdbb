/*
 * Turns the pointer's screen position into a place on the map, then finds the tract, the flag and
 * the things there. The tracts are set before the rest, because IsAiming needs currentClosestTract
 * and the search for things goes through it. The press tests build on IsAiming, so they stay false
 * until an unpaused Update has found a tract.
 */
#include "ui/map_pointer.h"

#include "content/thing_type.h"
#include "core/general.h"
#include "engine/engine.h"
#include "platform/input.h"
#include "things/thing.h"
#include "view/map_space.h"
#include "view/match_view.h"
#include "view/stage.h"
#include "world/tract.h"

namespace tl {

void MapPointer::Update() {
    const General& general = stage_.general;
    mouseWorldPos = WorldToMap(stage_.engine.camera.ScreenToWorld(stage_.engine.platform.input.Pointer()));
    // Emptied before the pause test, so a paused match offers no things, while the tracts and the
    // highlight stay as they were.
    lastThingsUnderMouse.clear();
    if (general.isPaused) return;

    currentTract = general.TractWithPoint(mouseWorldPos);
    currentClosestTract = currentTract ? currentTract : &general.ClosestTractToPoint(mouseWorldPos);
    flagTract = IsAiming() ? view_.FlagAt(mouseWorldPos) : nullptr;
    if (IsAiming()) lastThingsUnderMouse = GetThingsUnderMouse();
    ShowHideHoverOfThingUnderMouse();
}

std::vector<ThingHandle> MapPointer::GetThingsUnderMouse() const {
    std::vector<ThingHandle> found;
    // Searches one tract only: a thing across the border is not found, however near.
    for (const Thing* thing : currentClosestTract->things) {
        if (IsOn(*thing)) found.push_back(thing->handle);
    }
    return found;
}

void MapPointer::ShowHideHoverOfThingUnderMouse() {
    view_.SetHovered(lastThingsUnderMouse.empty() ? nullptr : lastThingsUnderMouse.front().Get());
    view_.SetHoveredFlag(flagTract);
}

void MapPointer::Forget() {
    currentTract = currentClosestTract = flagTract = nullptr;
    lastThingsUnderMouse.clear();
}

bool MapPointer::IsOn(const Thing& thing) const {
    constexpr int kReach = 499;
    // A wall also counts where its collider is hit, which can be farther from its position than
    // kReach.
    return V2Int::IsWithin(thing.currentPos, mouseWorldPos, kReach) ||
           (thing.thingType->isWall && view_.ColliderContainsV2Point(thing, mouseWorldPos));
}

bool MapPointer::IsAiming() const {
    return !stage_.general.isPaused && currentClosestTract && !ClickedOnUI();
}

bool MapPointer::ClickedOnUI() const {
    const Canvas& canvas = stage_.engine.canvas;
    // A press that began on a widget stays with it, even when dragged out over the map.
    const bool worksAWidget = stage_.engine.platform.input.PointerHeld() && canvas.PressBeganOnInterface();
    return canvas.IsPointerOverInterface() || worksAWidget;
}

bool MapPointer::PressedOnMap() const {
    return HeldOnMap() && stage_.engine.platform.input.PointerPressed();
}

bool MapPointer::HeldOnMap() const {
    return IsAiming() && stage_.engine.platform.input.PointerHeld();
}

}  // namespace tl
