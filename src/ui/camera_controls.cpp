#include "ui/camera_controls.h"

#include "ui/hud_parts.h"
#include "ui/selection.h"
#include "ui/ui_links.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr float kArrowSize = 58;
constexpr float kJoystickSize = kSteeringPadSize - 2 * kArrowSize - 4;
constexpr float kButtonZoomSpeed = 0.5F;

Button MapArrow(Stage& stage, const UiLinks& links, const char* name, int way, Vec2 place) {
    CameraMoves::MapArrow& arrow = stage.cameraMoves.mapArrows[way];
    return Button()
        .Named(name)
        .Skinned(stage.style.roundButton)
        .Size(kArrowSize, kArrowSize)
        .At(place)
        .OnPress([&arrow] { arrow.isHeld = true; })
        .OnRelease([&arrow] { arrow.isHeld = false; })
        .OnClick([&arrow, &links] {
            links.requestFullScreenIfDue();
            arrow.isClicked = true;
        })
        .With(Image(stage.pictures.Named("ui/icon_arrow")).Size(34, 34).Rotation(90 * static_cast<float>(way)));
}

}  // namespace

Panel SteeringPad(Stage& stage, const UiLinks& links) {
    const auto steer = [&stage](Joystick& joystick) { stage.cameraMoves.MoveCamera(joystick.Axes()); };
    return Stack()
        .Named("MoveDiTu")
        .Size(kSteeringPadSize, kSteeringPadSize)
        .With(Joystick().Named("Joystick").Size(kJoystickSize, kJoystickSize).EachFrame(steer),
              MapArrow(stage, links, "Up", direction::Up, anchor::kTop),
              MapArrow(stage, links, "Down", direction::Down, anchor::kBottom),
              MapArrow(stage, links, "Left", direction::Left, anchor::kLeft),
              MapArrow(stage, links, "Right", direction::Right, anchor::kRight));
}

Panel ZoomButtons(Stage& stage, Selection& selection) {
    const auto zoomBy = [&stage, &selection](float step) {
        return [&stage, &selection, step] {
            stage.cameraMoves.ChangeZoom(step);
            selection.attackMoveModeIsActive = false;
        };
    };
    return Row().Gap(kHudGap).With(
        RoundButton(stage, "ZoomMinus", "ui/icon_zoom_out", "hud_zoom_out").OnClick(zoomBy(-kButtonZoomSpeed)),
        RoundButton(stage, "ZoomPlus", "ui/icon_zoom_in", "hud_zoom_in").OnClick(zoomBy(kButtonZoomSpeed)));
}

}  // namespace tl
