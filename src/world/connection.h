#pragma once

#include "geometry/rect_int.h"
#include "geometry/v2int.h"

namespace tl {

class Tract;

// A corridor between two neighbouring tracts. Each owns the half on its side, with a narrow entry square inside it.
struct Connection {
    Connection(Tract& first, Tract& second);

    bool ConnectionHasTract(const Tract& tract) const { return tract1 == &tract || tract2 == &tract; }

    Tract* tract1;
    Tract* tract2;
    V2Int currentPos;
    RectInt rectC1;
    RectInt rectC2;
    RectInt rectC1Narrow;
    RectInt rectC2Narrow;
};

}  // namespace tl
