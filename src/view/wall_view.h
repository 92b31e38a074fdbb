#pragma once

#include "geometry/v2int.h"
#include "platform/color.h"

namespace tl {

class DrawList;
struct WallPoint;
struct WallSprites;

struct WallLook {
    bool gateIsOpen = false;
    Color tint = kWhite;
    float flash = 0;  // of the gate, where the blows land
};

// A gate and its two wings, which together close a quarter of the tract's rim.
void DrawWall(DrawList& world, const WallSprites& sprites, const WallPoint& wallPoint, const WallLook& look);

// Whether the map point is on the picture of a wall that stands there.
bool WallOutlineContains(const WallPoint& wallPoint, V2Int point);

}  // namespace tl
