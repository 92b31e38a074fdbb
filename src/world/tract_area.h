#pragma once

#include "geometry/v2int.h"

namespace tl {

// The sides of a tract. They also number its wall points and the corridor halves among its areas.
namespace direction {
inline constexpr int Right = 0;
inline constexpr int Up = 1;
inline constexpr int Left = 2;
inline constexpr int Down = 3;
}  // namespace direction

inline constexpr int kDirectionCount = 4;

constexpr V2Int StepTowards(int side) {
    constexpr V2Int kSteps[kDirectionCount] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return kSteps[side];
}

// The areas of a tract that are no corridor half.
namespace area {
inline constexpr int Outside = -1;
inline constexpr int Disc = 4;
}  // namespace area

}  // namespace tl
