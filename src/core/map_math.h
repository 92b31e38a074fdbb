#pragma once

#include "geometry/v2int.h"
#include "world/tract_area.h"

namespace tl {

class RandomMT;

// Left wins over up and down, and they win over right.
int PointDirection(V2Int from, V2Int to);

constexpr int OppositeDirection(int way) {
    return (way + 2) % kDirectionCount;
}

// Both give an offset of about that length, or none at all when there is no direction to go in.
V2Int TranslateTowardsPoint(V2Int from, V2Int to, int distance);
V2Int TranslateInRandomDirectionDeterministic(RandomMT& rnd, int distance);

// Up to `reach` either way along each axis; x is drawn first.
V2Int RandomOffsetDeterministic(RandomMT& rnd, int reach);

}  // namespace tl
