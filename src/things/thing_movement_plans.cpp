#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "core/map_math.h"
#include "platform/log.h"
#include "things/thing.h"
#include "world/a_star.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kApproachScatter = 800;
constexpr int kApproachRimPadding = 500;
constexpr int kSidestepReach = 1000;
constexpr int kSidestepRimPadding = 1000;
constexpr int kMostSidestepDraws = 20;

// A thing that is given a new path on its way must not turn back to the gate that it has just passed.
std::span<const Waypoint> SkipWhatIsBehind(std::span<const Waypoint> path, const Waypoint& heading) {
    for (const std::size_t behind : {1U, 2U}) {
        if (path.size() > behind && path[behind].IsSameNodeAs(heading)) path = path.subspan(behind);
    }
    return path;
}

}  // namespace

void Thing::MoveToPoint(V2Int point, std::optional<Waypoint> formerHeading) {
    if (!general_.TractWithPoint(point)) {
        general_.log.Error("Moving to point: tract null");
        return;
    }
    if (!movementList.empty()) formerHeading = movementList.front();
    std::span<const Waypoint> path = general_.aStar.Search(currentPos, point, *player);
    if (path.empty()) return;

    certainPos.reset();
    if (formerHeading) path = SkipWhatIsBehind(path, *formerHeading);
    movementList.assign(path.begin(), path.end());
    // The path ends there already, so the destination counts as two waypoints.
    movementList.push_back({point});
}

// Those who make for the same thing spread out around it where there is room.
void Thing::MoveToThing(const Thing& other) {
    const V2Int beside = other.currentPos + RandomOffsetDeterministic(general_.rnd, kApproachScatter);
    const bool thereIsRoom = !other.thingType->isWall && general_.TractWithPoint(beside) == other.tract &&
                             other.currentTractArea == currentTractArea && CanMoveToPoint(beside, kApproachRimPadding);
    const V2Int goal = thereIsRoom ? beside : other.currentPos;
    if (CanMoveToPoint(goal, 0)) MoveToPoint(goal);
}

void Thing::MoveToRandomNearbyPoint() {
    V2Int point;
    for (int draws = 0; draws < kMostSidestepDraws && point == V2Int::Zero(); ++draws) {
        point = currentPos + RandomOffsetDeterministic(general_.rnd, kSidestepReach);
    }
    const bool isValid = currentTractArea == area::Disc
                             ? tract->PointIsInTractNoConnections(point, kSidestepRimPadding)
                             : tract->PointIsInTract(point, kSidestepRimPadding, CorridorWidth::Narrow);
    if (isValid) MoveToPoint(point);
}

// The point comes from a square that lies well inside the disc, and is drawn in hundredths.
void Thing::MoveToRandomPointInTract(const Tract& destination, bool attackMove) {
    const V2Int point = destination.currentPos + RandomOffsetDeterministic(general_.rnd, 100 * kTractRadius / 2) / 100;
    if (attackMove) attackMoveDestination = point;
    MoveToPoint(point);
}

void Thing::WanderAround() {
    if (ignoreTargetSeekingUntilStop || tract->connectedTracts.empty()) return;
    MoveToRandomPointInTract(*tract->ShuffledConnectedTracts().front());
    ignoreTargetSeekingUntilStop = true;
}

// The neutral sides stay out of the land that no faction has discovered yet.
bool Thing::CanMoveToPoint(V2Int point, int padding) const {
    if (!thingType->isMobile) return false;
    const Tract* holder = general_.TractWithPoint(point, padding);
    return holder && CanMoveToTract(*holder) && (holder == tract || holder->contentIsCreated || player->canDiscover);
}

bool Thing::CanMoveToTract(const Tract& other) const {
    const auto dares = [this](Walking walking) { return walking != Walking::Avoids || player->isHumanPlayer; };
    return (other.terrainType->isGround && dares(thingType->groundWalkingType)) ||
           (other.terrainType->isWater && dares(thingType->waterWalkingType));
}

}  // namespace tl
