/*
 * Works out which cells of the right and upper neighbours can be seen from one cell. The
 * constructor fills both grids by asking CanAim for each cell, and CanAim walks the line in small
 * steps and asks IsWall.
 */
#include "world/aim_map.h"

#include <cmath>

#include "world/tract_area.h"

namespace tl {
namespace {

constexpr float kMiddle = (AimMap::kSize - 1) / 2.0F;
constexpr float kRadius = 5;
constexpr float kStride = 0.1F;

// Everything outside the disc, but for the four corridors, which are two cells wide.
bool IsWall(int x, int y) {
    // The remainder lays the same tract shape over the neighbours, so coordinates must not be
    // negative. Cell 2, 2 is 3.5 off the middle both ways, and 24.5 is within 25, so it is open.
    const float dx = static_cast<float>(x % AimMap::kSize) - kMiddle;
    const float dy = static_cast<float>(y % AimMap::kSize) - kMiddle;
    return dx * dx + dy * dy > kRadius * kRadius && std::abs(dx) > 1 && std::abs(dy) > 1;
}

}  // namespace

AimMap::AimMap(V2Int from) : cell(from) {
    for (const int side : {direction::Right, direction::Up}) {
        for (int x = 0; x < kSize; ++x) {
            for (int y = 0; y < kSize; ++y) ms[side][x][y] = CanAim(StepTowards(side) * kSize + V2Int{x, y});
        }
    }
}

bool AimMap::CanAim(V2Int target) const {
    const V2Int way = target - cell;
    const auto length = static_cast<float>(std::hypot(way.x, way.y));
    // If the target is the cell itself, the length is 0 and the loop, with its division, is
    // skipped.
    for (float walked = 0; walked < length; walked += kStride) {
        const auto cellsGone = [&](int span) {
            return static_cast<int>(std::lround(static_cast<float>(span) * walked / length));
        };
        if (IsWall(cell.x + cellsGone(way.x), cell.y + cellsGone(way.y))) return false;
    }
    return !IsWall(target.x, target.y);
}

}  // namespace tl
