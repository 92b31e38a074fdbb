#pragma once

#include <vector>

#include "geometry/v2int.h"

namespace tl {

class Thing;
struct ThingType;

// One helping of damage on its way to a thing.
struct Hit {
    int amount = 0;
    Thing* dealer = nullptr;
    V2Int knockingPos;
    int knockBackDistance = 0;
    // Poison and fire ignore armour, show no flash, earn no experience and alert nobody.
    bool isOverTime = false;
};

// A thing caught by an area hit, and how far from its middle.
struct Target {
    Thing* thing = nullptr;
    int dist = 0;
};

// One target's share of an area hit: less beyond half the radius and less in a crowd, but never quite nothing.
int AreaHitAmount(int amount, int dist, int targetsCount, int splashRadius);

// Gives each target the attacking kind's status effects and its share of the hit.
void StrikeArea(const std::vector<Target>& targets, const ThingType& attackerType, const Hit& hit, int splashRadius);

}  // namespace tl
