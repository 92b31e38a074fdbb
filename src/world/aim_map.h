#pragma once

#include <array>

#include "geometry/v2int.h"

namespace tl {

// What one cell of a tract can see of the neighbours to the right and above, through the corridors. Each tract is a
// coarse grid of cells here.
struct AimMap {
    static constexpr int kSize = 12;
    using Grid = std::array<std::array<bool, kSize>, kSize>;  // [x][y]

    explicit AimMap(V2Int from);

    // Whether no wall lies on the straight line to the target, whose coordinates run on into the neighbours.
    bool CanAim(V2Int target) const;

    V2Int cell;
    std::array<Grid, 2> ms{};  // by direction: right, up
};

}  // namespace tl
