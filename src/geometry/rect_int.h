#pragma once

#include <string>

#include "geometry/v2int.h"

namespace tl {

// An upright rectangle in map units, given by its lower left corner.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const RectInt&) const = default;

    constexpr int XMax() const { return WrappingAdd(x, width); }
    constexpr int YMax() const { return WrappingAdd(y, height); }

    // All four edges count as inside.
    constexpr bool Contains(V2Int pos) const { return x <= pos.x && pos.x <= XMax() && y <= pos.y && pos.y <= YMax(); }

    std::string ToStringCustom() const {
        return "Rect x: " + std::to_string(x) + " y: " + std::to_string(y) + " width: " + std::to_string(width) +
               " height: " + std::to_string(height);
    }
};

}  // namespace tl
