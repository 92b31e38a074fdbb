/*
 * Answers questions about a tract, its things and its neighbours without changing any of them. The
 * lookups that return a thing, tract or corridor mostly go through FirstThat, so list order
 * decides between several matches and null means that none fits. Callers have to test for null.
 */
#include "world/tract_queries.h"

#include <algorithm>

#include "content/thing_type.h"
#include "platform/log.h"
#include "things/thing.h"
#include "world/connection.h"
#include "world/tract.h"

namespace tl {
namespace {

// Hands the predicate a reference, so the list must not hold null entries.
template <typename T, typename Predicate>
T* FirstThat(const std::vector<T*>& list, Predicate fits) {
    const auto found = std::ranges::find_if(list, [&](const T* entry) { return fits(*entry); });
    return found == list.end() ? nullptr : *found;
}

// Owners are compared as pointers, so hostile means no more than a different owner, at war or not.
Tract* DiscoveredNeighbour(const Tract& tract, bool withSameOwner) {
    return FirstThat(tract.connectedTracts, [&](const Tract& next) {
        return next.hasEverBeenDiscovered && (next.owner == tract.owner) == withSameOwner;
    });
}

Connection* CorridorTo(const Tract& tract, const Tract& other) {
    return FirstThat(tract.connections, [&](const Connection& corridor) { return corridor.ConnectionHasTract(other); });
}

// Corridor halves are numbered by direction, which lets an area serve as an index into wallPoints.
bool IsCorridorHalf(int tractArea) {
    return tractArea >= 0 && tractArea < kDirectionCount;
}

}  // namespace

bool ContainsBuilding(const Tract& tract, const Player& player) {
    return std::ranges::any_of(
        tract.things, [&](const Thing* thing) { return thing->player == &player && thing->thingType->isBuilding; });
}

bool ContainsPlayerThingsOfType(const Tract& tract, const Player& player, const ThingType& type) {
    return std::ranges::any_of(
        tract.things, [&](const Thing* thing) { return thing->player == &player && thing->thingType == &type; });
}

Thing* HostileMobilesAndBuildingsNearConnection(const Tract& tract, const Player& player, const Connection& corridor,
                                                int distance) {
    return FirstThat(tract.things, [&](const Thing& thing) {
        // The limit itself is outside: with a distance of 1000, a thing exactly 1000 away is
        // passed over.
        return thing.player != &player && (thing.thingType->isMobile || thing.thingType->isBuilding) &&
               V2Int::Distance(thing.currentPos, corridor.currentPos) < distance;
    });
}

Thing* WallBetweenTouchingTractAreas(const Tract& tract, int area1, int area2, Log& log) {
    // The two areas may come in either order, so both are tried before the pair is reported as an
    // error.
    if (area1 == area::Disc && IsCorridorHalf(area2)) return tract.wallPoints[area2].thing.Get();
    if (area2 == area::Disc && IsCorridorHalf(area1)) return tract.wallPoints[area1].thing.Get();
    log.Error("WallBetweenTouchingTractAreas can't be called for non-toucing tract areas: {} and {}", area1, area2);
    return nullptr;
}

Tract* ConnectedHostileEverDiscoveredTract(const Tract& tract) {
    return DiscoveredNeighbour(tract, false);
}

Tract* ConnectedFriendlyEverDiscoveredTract(const Tract& tract) {
    return DiscoveredNeighbour(tract, true);
}

Connection* ConnectionBetweenTracts(const Tract& tract1, const Tract& tract2, Log& log) {
    // Given the same tract twice, CorridorTo could match a corridor that merely starts there, so
    // that case is turned away first.
    if (&tract1 != &tract2) return CorridorTo(tract1, tract2);
    log.Info("c1 = c2");
    return nullptr;
}

Connection* ConnectionInDirection(const Tract& tract, int side) {
    const Tract* neighbour = tract.ConnectedTractInDirection(side);
    return neighbour ? CorridorTo(tract, *neighbour) : nullptr;
}

bool AreNeighbours(const Tract& tract1, const Tract& tract2) {
    // A tract lies at distance 0 from itself and would pass the range test, so identity is ruled
    // out separately.
    return &tract1 != &tract2 && V2Int::IsWithin(tract1.currentPos, tract2.currentPos, kTractPitch);
}

bool ValidForNewConnection(const Tract& tract1, const Tract& tract2) {
    // Looks through the corridors of tract1 alone, so a corridor has to be listed at both its
    // ends.
    return AreNeighbours(tract1, tract2) && !CorridorTo(tract1, tract2);
}

}  // namespace tl
