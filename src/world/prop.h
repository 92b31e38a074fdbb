#pragma once

#include "geometry/v2int.h"

namespace tl {

struct PropType;

// A decoration of a tract. No rule reads it, but placing it draws from the match's generator.
struct Prop {
    const PropType* propType = nullptr;
    int spriteIndex = 0;
    V2Int currentPos;
};

}  // namespace tl
