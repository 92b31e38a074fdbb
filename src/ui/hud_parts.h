#pragma once

#include <string>
#include <string_view>

#include "engine/widgets.h"
#include "geometry/v2int.h"

namespace tl {

class Stage;

// What the pieces of the in-match interface are laid out with, in canvas units.

inline constexpr float kHudMargin = 16;  // to the screen's edge
inline constexpr float kHudGap = 8;
inline constexpr float kSmallText = 22;

// The point of the canvas that lies over that point of the map.
Vec2 MapToCanvas(const Stage& stage, V2Int point);

Button RoundButton(Stage& stage, std::string name, std::string_view icon, std::string_view toolTipKey, float size = 76);

}  // namespace tl
