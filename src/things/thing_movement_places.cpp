/*
 * Keeps things from standing on top of each other and puts them down in valid places. There are
 * two ways: idle mobile things are now and then nudged along a short path, while the jumps set
 * `currentPos` at once. The collision tests look only through the thing list of the thing's own
 * tract, so `tract` must be right before they are asked. Both jumps end any knock-back, which
 * would otherwise drag the thing away again.
 */
#include <algorithm>

#include "content/thing_type.h"
#include "core/general.h"
#include "core/map_math.h"
#include "things/countdown.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kCollisionDistance = 1000;
// In a tract of 50 things, the wait until the next look is drawn from 0 up to about 400
// milliseconds.
constexpr int kCrowdingCheckDelayPerThing = 8;
constexpr int kHumanSettlingTime = 1000;
constexpr int kComputerSettlingTime = 2000;

constexpr int kFreePlaceTries = 200;
constexpr int kFreePlaceRimPadding = 1000;
constexpr int kFreePlaceScatter = 500;
constexpr int kFreePlaceInwardStep = 1000;

// Goes towards the centre in strides of 2000 until the point is inside with some room to the rim.
// The centre itself is the answer if the pulls run out, so a caller always gets a point.
V2Int PullInside(V2Int point, const Tract& tract) {
    constexpr int kMostPulls = 100;
    constexpr int kPullLength = 2000;
    constexpr int kRimPadding = 500;
    for (int pulls = 0; pulls < kMostPulls; ++pulls) {
        if (tract.PointIsInTract(point, kRimPadding, CorridorWidth::Narrow)) return point;
        point = point + TranslateTowardsPoint(point, tract.currentPos, kPullLength);
    }
    return tract.currentPos;
}

// Whether `other` stands within `minDist` of the point, where `self` would be in its way.
bool ThingsCollideAtPosition(const Thing& self, const Thing& other, V2Int point, int minDist) {
    // Things in different tracts do not collide, even when they stand close together on either
    // side of a border.
    if (self.tract != other.tract || self.hasBeenDestroyed || other.hasBeenDestroyed) return false;
    return &other != &self && V2Int::IsWithin(point, other.currentPos, minDist);
}

// Whether `self`, moved by the offset, would stand on `other`.
bool ThingsCollideAtOffSet(const Thing& self, const Thing& other, V2Int offset) {
    return ThingsCollideAtPosition(self, other, self.currentPos + offset, kCollisionDistance);
}

// The first thing of its tract that collides with `self`.
template <typename Collides>
Thing* FirstCollidingThing(const Thing& self, Collides collides) {
    // The first match in list order, which need not be the nearest.
    const auto found = std::ranges::find_if(self.tract->things, [&](const Thing* other) { return collides(*other); });
    return found == self.tract->things.end() ? nullptr : *found;
}

}  // namespace

// What it carries, or what carries it, is never in its way.
Thing* Thing::ThingThatCollidesUsAtOffset(V2Int offset) const {
    return FirstCollidingThing(*this, [&](const Thing& other) {
        return other.transportedBy != this && transportingThing != &other &&
               ThingsCollideAtOffSet(*this, other, offset);
    });
}

// Unlike the test by offset, this one makes no exception for a carrier or its load.
Thing* Thing::ThingThatCollidesUsAtPosition(V2Int point, int minDist) const {
    return FirstCollidingThing(
        *this, [&](const Thing& other) { return ThingsCollideAtPosition(*this, other, point, minDist); });
}

// The fuller the tract, the more seldom each thing looks, so a crowd never tests every pair in one step.
void Thing::MoveAroundToFindFreePlace() {
    if (!thingType->isMobile) return;
    checkForFreePlaceTimer -= general_.dTime;
    if (checkForFreePlaceTimer > 0) return;
    checkForFreePlaceTimer =
        general_.rnd.Range(0, kCrowdingCheckDelayPerThing * static_cast<int>(tract->things.size()));

    if (IsMoving()) {
        haveBeenStandingTime = 0;
    } else {
        CountUp(haveBeenStandingTime, general_.dTime);
    }
    // A zero offset asks whether something stands in its way where it is now. The cheap test comes
    // first, so settled things do not search the tract.
    if (!MayBeNudged() || !ThingThatCollidesUsAtOffset(V2Int::Zero())) return;
    MoveToRandomNearbyPoint();
    moveAgainToTargetTimer = kMoveAgainToTargetTimer;
}

// A person's thing keeps the place that it was ordered to, and its place in a melee.
bool Thing::MayBeNudged() const {
    // A standing time of zero means that it is on the move. Beyond the settling time the thing
    // counts as settled and is left in place, even if it still overlaps another; otherwise a crowd
    // would shuffle about for ever.
    if (haveBeenStandingTime <= 0 || isAttacking) return false;
    if (!player->isHumanPlayer) return haveBeenStandingTime < kComputerSettlingTime;
    return haveBeenStandingTime < kHumanSettlingTime && !certainPos && (!targetThing || thingType->IsRanged());
}

// Mobile things are merely brought inside the tract unless the search is forced. The distance
// asked for shrinks with each try: starting at 1000 with a reduction of 10, the 51st try is
// content with 500. If no place is found within the tries, the last point is taken as it is.
void Thing::JumpToFreeLocation(int initialMinDist, int minDistReduction, bool forceFreePlaceFindingForMobiles) {
    V2Int point = PullInside(currentPos, *tract);
    if (forceFreePlaceFindingForMobiles || !thingType->isMobile) {
        for (int tries = 0; tries < kFreePlaceTries; ++tries) {
            // Corridors do not count as free places here. A step inwards uses up a try just like a
            // random shift does.
            if (!tract->PointIsInTractNoConnections(point, kFreePlaceRimPadding)) {
                point = point + TranslateTowardsPoint(point, tract->currentPos, kFreePlaceInwardStep);
            } else if (ThingThatCollidesUsAtPosition(point, initialMinDist - tries * minDistReduction)) {
                point = point + RandomOffsetDeterministic(general_.rnd, kFreePlaceScatter);
            } else {
                break;
            }
        }
    }
    currentPos = point;
    StopBeingKnockedBack();
}

void Thing::JumpToPoint(V2Int point) {
    constexpr int kMostPulls = 40;
    Tract* landing = general_.TractWithPoint(point);
    // A point outside every tract is moved to the closest one instead of being refused.
    if (!landing) landing = &general_.ClosestTractToPoint(point);
    // A tenth of the way to the centre, fixed once: a point 5000 away moves 500 at a time. The
    // loop stops at the first point inside, so the thing lands near the rim that it came from.
    const V2Int pull = (landing->currentPos - point) / 10;
    for (int pulls = 0; pulls < kMostPulls && !landing->PointIsInTract(point); ++pulls) point = point + pull;

    // The old path started from the old place and is of no use after the jump.
    StopAllMovements();
    currentPos = point;
    StopBeingKnockedBack();
    // Entering again would take the thing out of its own tract's list and repeat the effects of
    // arrival, so this is only for a real change. `currentPos` is already the new one by then.
    if (landing != tract) EnterTract(*landing);
    currentTractArea = landing->AreaWithPoint(point);
    // The place that it was ordered to keep is no longer where it stands.
    certainPos.reset();
}

}  // namespace tl
