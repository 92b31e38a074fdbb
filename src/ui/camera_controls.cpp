/*
 * Builds the on-screen controls that move and zoom the camera. The arrows only set flags in the
 * stage's moveDiTu, whereas the joystick and the zoom buttons call cameraMoves directly. The
 * callbacks keep references to the stage, the links and the selection, so these must outlive the
 * panels returned here.
 */
#include "ui/camera_controls.h"

#include <functional>
#include <utility>

#include "ui/hud_parts.h"
#include "ui/selection.h"
#include "ui/ui_links.h"
#include "view/stage.h"
#include "world/tract_area.h"

namespace tl {
namespace {

constexpr float kArrowSize = 58;
// The room between two opposite arrows, less 4 to spare: 248 - 2 * 58 - 4 = 128.
constexpr float kJoystickSize = kSteeringPadSize - 2 * kArrowSize - 4;
constexpr float kButtonZoomSpeed = 0.5F;

// Clicked, it pans one step; held, it pans every frame.
Button MapArrow(Stage& stage, const char* name, int way, Vec2 place, bool& isHeld, std::function<void()> onClick) {
    // One picture serves all the arrows, turned by 90 degrees for each step of way, so the
    // direction constants must follow the order of the turns. The flag is captured by reference
    // and written on press and release, long after this function has returned.
    return Button()
        .Named(name)
        .Skinned(stage.style.roundButton)
        .Size(kArrowSize, kArrowSize)
        .At(place)
        .OnPress([&isHeld] { isHeld = true; })
        .OnRelease([&isHeld] { isHeld = false; })
        .OnClick(std::move(onClick))
        .With(Image(stage.pictures.Named("ui/icon_arrow")).Size(34, 34).Rotation(90 * static_cast<float>(way)));
}

}  // namespace

Panel SteeringPad(Stage& stage, const UiLinks& links) {
    // Has to be a reference: the buttons must set the flags in the stage itself, not in a local
    // copy.
    CameraMoves::MoveDiTu& arrows = stage.cameraMoves.moveDiTu;
    const auto steer = [&stage](Joystick& joystick) { stage.cameraMoves.MoveCamera(joystick.Axes()); };
    // Each click may first bring a full-screen advert, when one is due.
    const auto onClick = [&links](bool& isClicked) {
        // Capturing isClicked by reference binds the flag that was passed in, which lives on in
        // the stage after onClick has returned.
        return [&links, &isClicked] {
            links.requestFullScreenIfDue();
            isClicked = true;
        };
    };
    return Stack()
        .Named("MoveDiTu")
        .Size(kSteeringPadSize, kSteeringPadSize)
        .With(Joystick().Named("Joystick").Size(kJoystickSize, kJoystickSize).EachFrame(steer),
              MapArrow(stage, "Up", direction::Up, anchor::kTop, arrows.IsLongUp, onClick(arrows.IsUp)),
              MapArrow(stage, "Down", direction::Down, anchor::kBottom, arrows.IsLongDown, onClick(arrows.IsDown)),
              MapArrow(stage, "Left", direction::Left, anchor::kLeft, arrows.IsLongLeft, onClick(arrows.IsLeft)),
              MapArrow(stage, "Right", direction::Right, anchor::kRight, arrows.IsLongRight, onClick(arrows.IsRight)));
}

Panel ZoomButtons(Stage& stage, Selection& selection) {
    const auto zoomBy = [&stage, &selection](float step) {
        // The step is copied, because the parameter is gone by the time the button is clicked.
        return [&stage, &selection, step] {
            stage.cameraMoves.ChangeZoom(step);
            selection.CancelAttackMoveMode();
        };
    };
    return Row().Gap(kHudGap).With(
        RoundButton(stage, "ZoomMinus", "ui/icon_zoom_out", "hud_zoom_out").OnClick(zoomBy(-kButtonZoomSpeed)),
        RoundButton(stage, "ZoomPlus", "ui/icon_zoom_in", "hud_zoom_in").OnClick(zoomBy(kButtonZoomSpeed)));
}

}  // namespace tl
