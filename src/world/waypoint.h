#pragma once

#include <optional>

#include "geometry/v2int.h"

namespace tl {

// A point of a path. Two points of the path graph are the same point only if their ids agree.
struct Waypoint {
    V2Int pos;
    std::optional<int> nodeId;
};

}  // namespace tl
