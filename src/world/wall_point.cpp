/*
 * Places a wall point and its two attack spots on one line from the tract's centre towards the
 * given side.
 */
#include "world/wall_point.h"

#include "world/tract.h"

namespace tl {
namespace {

constexpr int kGateDistance = kTractRadius - 50;
constexpr int kInsideDistance = kGateDistance - 600;
// Ends up 250 beyond the rim, while the inner spot lies 650 within it.
constexpr int kOutsideDistance = kGateDistance + 300;

}  // namespace

WallPoint::WallPoint(Tract& home, int side)
    : currentPos(home.currentPos + StepTowards(side) * kGateDistance),
      tractAreaToSplit(side),
      attackPointInside(home.currentPos + StepTowards(side) * kInsideDistance),
      attackPointOutside(home.currentPos + StepTowards(side) * kOutsideDistance),
      tract(&home) {}

bool WallPoint::HasConnection() const {
    return tract->ConnectionInDirectionExists(tractAreaToSplit);
}

}  // namespace tl
