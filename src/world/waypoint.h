#pragma once

#include "geometry/v2int.h"

namespace tl {

// A point of a movement plan. One that stands on the path graph names its node, so that two plans can be compared.
struct Waypoint {
    static constexpr int kNoNode = -1;

    bool IsSameNodeAs(const Waypoint& other) const { return node != kNoNode && node == other.node; }

    V2Int pos;
    int node = kNoNode;
};

}  // namespace tl
