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

// The pad, the card and the panel would bury the map at a large UI scale, so they follow it only halfway.
// This is the scale that they take on top of the canvas's.
float BulkScale(const Stage& stage);

// The width between the screen's margins, in the units of a piece that has that scale.
float BulkRoom(const Stage& stage);

// The point of the canvas that lies over that point of the map.
Vec2 MapToCanvas(const Stage& stage, V2Int point);

Button RoundButton(Stage& stage, std::string name, std::string_view icon, std::string_view toolTipKey, float size = 76);

}  // namespace tl
