/*
 * Describes the ground of a tract, a disc with corridor rectangles attached, and hands out
 * standing places on a grid laid over it. ResetReservations decides which grid nodes can be used
 * and has to run before ReserveStandingPlaceNear, which searches them and falls back on the list
 * of valid ones. A reservation is a point in level time and expires by itself as levelDuration
 * moves on. The lists of connected tracts, their rectangles and their directions are read by a
 * common index and must keep the same order.
 */
#include <algorithm>
#include <cstdlib>

#include "core/general.h"
#include "core/map_math.h"
#include "core/shuffle.h"
#include "platform/log.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kGridSize = Tract::kReservationsGridSize;
constexpr int kNodeSpacing = 500;
// Has to stay above any levelDuration, so that the test for expired reservations also rejects
// unusable nodes.
constexpr int kNeverFree = 999999000;
constexpr int kNodeRimPadding = 600;
constexpr int kWidestRing = kGridSize * 7 / 10 - 1;
constexpr V2Int kNodeTestOffset{250, 0};
constexpr V2Int kNodeStandingOffset{250, 250};

// Every fourth row and column stays empty, so a group stands in blocks with aisles between them.
bool IsAisle(int index) {
    // Indices 1, 5 and 9 are aisles, which leaves 2 to 4 and 6 to 8 as blocks three nodes wide.
    return index % 4 == 1;
}

}  // namespace

bool Tract::PointIsInTract(V2Int point, int padding, CorridorWidth corridors) const {
    if (PointIsInTractNoConnections(point, padding)) return true;
    // Padding narrows the disc alone; a point at the very edge of a corridor still counts as
    // inside.
    return std::ranges::any_of(corridors == CorridorWidth::Wide ? connectedTractRects : connectedTractNarrowRects,
                               [point](const RectInt& corridor) { return corridor.Contains(point); });
}

bool Tract::PointIsInTractNoConnections(V2Int point, int padding) const {
    return V2Int::IsWithin(point, currentPos, kTractRadius - padding);
}

bool Tract::PointIsInTractOrConnectedTracts(V2Int point, int padding) const {
    return PointIsInTract(point, padding) || std::ranges::any_of(connectedTracts, [&](const Tract* tract) {
               return tract->PointIsInTract(point, padding);
           });
}

// Where a corridor overlaps the disc, the corridor counts.
int Tract::AreaWithPoint(V2Int point, IfOutside ifOutside) const {
    for (std::size_t i = 0; i < connectedTractRects.size(); ++i) {
        if (connectedTractRects[i].Contains(point)) return connectedTractDirections[i];
    }
    if (PointIsInTractNoConnections(point)) return area::Disc;
    if (ifOutside == IfOutside::Warn) WarnOfPointOutside(point);
    return area::Outside;
}

void Tract::WarnOfPointOutside(V2Int point) const {
    const bool isQuiet = general_.developer.temporarilyIgnoreWarnings;
    if (!isQuiet) general_.log.Warning("Tract area not found! Tract: {}", id);
    const Tract* holder = general_.TractWithPoint(point);
    if (!holder) general_.log.Warning("Pointtract null");
    if (holder != this && !isQuiet) general_.log.Warning("Pointtract != this tract");
}

WallPoint& Tract::WallPointClosestToPoint(V2Int point) {
    // The result is dereferenced at once, so wallPoints must not be empty.
    return *std::ranges::min_element(
        wallPoints, {}, [point](const WallPoint& wallPoint) { return V2Int::Distance(wallPoint.currentPos, point); });
}

WallPoint* Tract::WallPointTowardsAPointOutsideOfTheInnerTract(V2Int point) {
    const V2Int offset = point - currentPos;
    // The longer axis picks the side: an offset of (300, -800) gives Down. An exact diagonal such
    // as (500, 500) goes to the vertical side, Up, and null is left for the centre itself.
    if (std::abs(offset.y) < std::abs(offset.x)) return &wallPoints[offset.x > 0 ? direction::Right : direction::Left];
    if (offset.y == 0) return nullptr;
    return &wallPoints[offset.y > 0 ? direction::Up : direction::Down];
}

Tract* Tract::ConnectedTractInDirection(int side) const {
    for (std::size_t i = 0; i < connectedTracts.size(); ++i) {
        if (connectedTractDirections[i] == side) return connectedTracts[i];
    }
    return nullptr;
}

V2Int Tract::RandomPosInThisTractDeterministic(int padding) {
    constexpr int kRoomForTheFlag = 500;
    // The padding must leave more than 500 of the radius, or the range has nothing to draw from.
    const int distance = general_.rnd.Range(kRoomForTheFlag, kTractRadius - padding);
    return currentPos + TranslateInRandomDirectionDeterministic(general_.rnd, distance);
}

void Tract::ResetReservations() {
    reservationsValidNodes.clear();
    for (int i = 0; i < kGridSize; ++i) {
        for (int j = 0; j < kGridSize; ++j) {
            const V2Int node{i, j};
            const V2Int point = lowerLeftCornerPos + node * kNodeSpacing + kNodeTestOffset;
            const bool isValid =
                !IsAisle(i) && !IsAisle(j) && PointIsInTract(point, kNodeRimPadding, CorridorWidth::Narrow);
            // Zero counts as free as soon as levelDuration is above zero.
            reservations[i][j] = isValid ? 0 : kNeverFree;
            if (isValid) reservationsValidNodes.push_back(node);
        }
    }
}

std::optional<V2Int> Tract::FindUnReservedNode(V2Int point) const {
    const auto firstFree = [this](V2Int from, V2Int step, int count) -> std::optional<V2Int> {
        for (V2Int node = from; count > 0; --count, node = node + step) {
            // Nodes off the grid are stepped over instead of ending the walk, since a ring near
            // the edge can leave the grid and come back.
            const bool isOnGrid = node.x >= 0 && node.x < kGridSize && node.y >= 0 && node.y < kGridSize;
            if (isOnGrid && reservations[node.x][node.y] < general_.levelDuration) return node;
        }
        return std::nullopt;
    };
    constexpr V2Int kAlongRow{1, 0};
    constexpr V2Int kAlongColumn{0, 1};

    const V2Int cell = (point - lowerLeftCornerPos) / kNodeSpacing;
    const int x = std::clamp(cell.x, 1, kGridSize - 1);
    const int y = std::clamp(cell.y, 1, kGridSize - 1);
    // Searches square rings outward from the start cell. Ring 2 has sides of 5 nodes; corners are
    // looked at twice, which does no harm. Within a ring the top side wins over left, bottom and
    // right, so the result is near but not always the nearest.
    for (int ring = 0; ring <= kWidestRing; ++ring) {
        const int length = 2 * ring + 1;
        if (const auto top = firstFree({x - ring, y + ring}, kAlongRow, length)) return top;
        if (const auto left = firstFree({x - ring, y - ring}, kAlongColumn, length)) return left;
        if (const auto bottom = firstFree({x - ring, y - ring}, kAlongRow, length)) return bottom;
        if (const auto right = firstFree({x + ring, y - ring}, kAlongColumn, length)) return right;
    }
    return std::nullopt;
}

V2Int Tract::ReserveStandingPlaceNear(V2Int point) {
    std::optional<V2Int> node = FindUnReservedNode(point);
    // With no free node in reach, a random valid one is shared.
    if (!node) node = PickDeterministic(reservationsValidNodes, general_.rnd);
    // Reserved at 5000, a node holds 5001 and is free again from 5002, so whoever stays must keep
    // reserving.
    reservations[node->x][node->y] = general_.levelDuration + 1;
    // Node (2, 3) becomes (1250, 1750) from the corner, the middle of its cell.
    return lowerLeftCornerPos + *node * kNodeSpacing + kNodeStandingOffset;
}

}  // namespace tl
