#include "content/thing_type.h"
#include "core/general.h"
#include "core/map_math.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kCollisionDistance = 1000;
constexpr int kCrowdingCheckDelayPerThing = 8;
constexpr int kHumanSettlingTime = 1000;
constexpr int kComputerSettlingTime = 2000;

constexpr int kFreePlaceTries = 200;
constexpr int kFreePlaceRimPadding = 1000;
constexpr int kFreePlaceScatter = 500;
constexpr int kFreePlaceInwardStep = 1000;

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

// The first thing of its tract, other than `self`, that is near the point and not excused.
template <typename Predicate>
Thing* FirstThingNear(const Thing& self, V2Int point, int distance, Predicate isExcused) {
    if (self.hasBeenDestroyed) return nullptr;
    for (Thing* other : self.tract->things) {
        if (!V2Int::IsWithin(point, other->currentPos, distance)) continue;
        if (other != &self && !other->hasBeenDestroyed && !isExcused(*other)) return other;
    }
    return nullptr;
}

}  // namespace

Thing* Thing::ThingThatCollidesUsAtOffset(V2Int offset) const {
    return FirstThingNear(*this, currentPos + offset, kCollisionDistance, [this](const Thing& other) {
        return other.transportedBy == this || transportingThing == &other;
    });
}

Thing* Thing::ThingThatCollidesUsAtPosition(V2Int point, int minDist) const {
    return FirstThingNear(*this, point, minDist, [](const Thing&) { return false; });
}

// The fuller the tract, the more seldom each thing looks, so a crowd never tests every pair in one step.
void Thing::MoveAroundToFindFreePlace() {
    if (!thingType->isMobile) return;
    checkForFreePlaceTimer -= general_.dTime;
    if (checkForFreePlaceTimer > 0) return;
    checkForFreePlaceTimer =
        general_.rnd.Range(0, kCrowdingCheckDelayPerThing * static_cast<int>(tract->things.size()));

    haveBeenStandingTime = IsMoving() ? 0 : haveBeenStandingTime + general_.dTime;
    if (!MayBeNudged() || !ThingThatCollidesUsAtOffset(V2Int::Zero())) return;
    MoveToRandomNearbyPoint();
    moveAgainToTargetTimer = kMoveAgainToTargetTimer;
}

// A person's thing keeps the place that it was ordered to, and its place in a melee.
bool Thing::MayBeNudged() const {
    if (haveBeenStandingTime <= 0 || isAttacking) return false;
    if (!player->isHumanPlayer) return haveBeenStandingTime < kComputerSettlingTime;
    return haveBeenStandingTime < kHumanSettlingTime && !certainPos && (!targetThing || thingType->IsRanged());
}

void Thing::JumpToFreeLocation(int initialMinDist, int minDistReduction, bool forceFreePlaceFindingForMobiles) {
    V2Int point = PullInside(currentPos, *tract);
    if (forceFreePlaceFindingForMobiles || !thingType->isMobile) {
        for (int tries = 0; tries < kFreePlaceTries; ++tries) {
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
    if (!landing) landing = &general_.ClosestTractToPoint(point);
    const V2Int pull = (landing->currentPos - point) / 10;
    for (int pulls = 0; pulls < kMostPulls && !landing->PointIsInTract(point); ++pulls) point = point + pull;

    StopAllMovements();
    currentPos = point;
    StopBeingKnockedBack();
    if (landing != tract) EnterTract(*landing);
    currentTractArea = landing->AreaWithPoint(point);
    certainPos.reset();
}

}  // namespace tl
