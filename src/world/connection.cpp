/*
 * Lays out a corridor around the midpoint between two tracts, as a wide and a narrow rectangle
 * toward each.
 */
#include "world/connection.h"

#include "core/map_math.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kHalfDepth = 1000;
constexpr int kEntryWidth = 1000;

// The stretch of the corridor from its midpoint toward one tract.
RectInt HalfTowards(const Tract& tract, V2Int midpoint, int width) {
    // With the midpoint at 5000, 0, a tract on the lower x side and a width of 1000, the corner is
    // 4000, -500, so the half ends exactly at the midpoint.
    const V2Int step = StepTowards(PointDirection(midpoint, tract.currentPos));
    const V2Int size = step.x != 0 ? V2Int{kHalfDepth, width} : V2Int{width, kHalfDepth};
    const V2Int corner = midpoint + step * (kHalfDepth / 2) - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

// The rectangles read currentPos, so it must stay declared before them.
Connection::Connection(Tract& first, Tract& second)
    : tract1(&first),
      tract2(&second),
      currentPos((first.currentPos + second.currentPos) / 2),
      rectC1(HalfTowards(first, currentPos, kConnectionWidth)),
      rectC2(HalfTowards(second, currentPos, kConnectionWidth)),
      rectC1Narrow(HalfTowards(first, currentPos, kEntryWidth)),
      rectC2Narrow(HalfTowards(second, currentPos, kEntryWidth)) {}

}  // namespace tl
