#pragma once

#include "geometry/v2int.h"
#include "world/tract_area.h"

namespace tl {

class Log;
class RandomMT;
struct Vec2;

// To whole world units, toward zero.
constexpr int ToGrid(int coordinate) {
    return coordinate / 1000 * 1000;
}

// Left wins over up and down, and they win over right.
int PointDirection(V2Int from, V2Int to);
// -1, with a warning, for what is no direction.
int OppositeDirection(int way, Log& log);

// Each gives an offset of about that length, or none at all when there is no direction to go in.
V2Int TranslateTowardsPoint(V2Int from, V2Int to, int distance);
Vec2 TranslateTowardsPointVector2(Vec2 from, Vec2 to, float distance);
V2Int TranslateInRandomDirectionDeterministic(RandomMT& rnd, int distance);

// Up to `reach` either way along each axis; x is drawn first.
V2Int RandomOffsetDeterministic(RandomMT& rnd, int reach);

}  // namespace tl
