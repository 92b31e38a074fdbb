#pragma once

#include "engine/widgets/panel.h"

namespace tl {

class Selection;
class Stage;
struct UiLinks;

inline constexpr float kSteeringPadSize = 248;

// The joystick, with a map arrow on each side of it.
Panel SteeringPad(Stage& stage, const UiLinks& links);

Panel ZoomButtons(Stage& stage, Selection& selection);

}  // namespace tl
