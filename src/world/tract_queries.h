#pragma once

namespace tl {

class Log;
class Player;
class Thing;
class Tract;
struct Connection;
struct ThingType;

// Questions about a tract that need no more than its public record. Where several answers fit, the first is given.

bool ContainsBuilding(const Tract& tract, const Player& player);
bool ContainsPlayerThingsOfType(const Tract& tract, const Player& player, const ThingType& type);
// Anybody else's, and nearer than the distance to the middle of the corridor.
Thing* HostileMobilesAndBuildingsNearConnection(const Tract& tract, const Player& player, const Connection& corridor,
                                                int distance);
// The wall between the disc and a corridor half; no other two areas touch.
Thing* WallBetweenTouchingTractAreas(const Tract& tract, int area1, int area2, Log& log);

// A neighbour that has been shown at some time, with another owner than this tract or with the same.
Tract* ConnectedHostileEverDiscoveredTract(const Tract& tract);
Tract* ConnectedFriendlyEverDiscoveredTract(const Tract& tract);

Connection* ConnectionBetweenTracts(const Tract& tract1, const Tract& tract2, Log& log);
Connection* ConnectionInDirection(const Tract& tract, int side);
bool AreNeighbours(const Tract& tract1, const Tract& tract2);
bool ValidForNewConnection(const Tract& tract1, const Tract& tract2);

}  // namespace tl
