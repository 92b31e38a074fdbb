#pragma once

#include <cmath>

#include "content/tuning.h"
#include "geometry/v2int.h"
#include "platform/vec2.h"

namespace tl {

// The match is played in integer map units and shown in world units, a thousand times as large and seen at a slant.

inline constexpr float kMapUnitsPerWorldUnit = 1000;
inline constexpr float kSlant = kAngleY / 1000.0F;

constexpr Vec2 MapToWorld(V2Int point) {
    return Vec2{static_cast<float>(point.x), static_cast<float>(point.y) * kSlant} / kMapUnitsPerWorldUnit;
}

inline V2Int WorldToMap(Vec2 point) {
    return {static_cast<int>(std::lrint(point.x * kMapUnitsPerWorldUnit)),
            static_cast<int>(std::lrint(point.y * kMapUnitsPerWorldUnit / kSlant))};
}

}  // namespace tl
