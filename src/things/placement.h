#pragma once

namespace tl {

struct WallPoint;

// How a new thing finds its place. By default one that cannot move looks for a free spot near the given point.
struct Placement {
    WallPoint* wallPoint = nullptr;
    bool ignoreFreePlaceFinding = false;
    bool wasBought = false;
    bool forceFreePlaceFindingForMobiles = false;
    bool cameFromLevelUp = false;
};

}  // namespace tl
