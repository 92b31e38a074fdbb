#pragma once

#include "geometry/v2int.h"
#include "things/handle.h"

namespace tl {

class Tract;

// The place on a tract's rim where a wall closes one side, and the two spots from which that wall is attacked.
struct WallPoint {
    WallPoint(Tract& home, int side);

    bool HasConnection() const;

    V2Int currentPos;
    int tractAreaToSplit;
    V2Int attackPointInside;
    V2Int attackPointOutside;
    Tract* tract;
    ThingHandle thing;
};

}  // namespace tl
