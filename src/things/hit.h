#pragma once

#include <vector>

#include "geometry/v2int.h"

namespace tl {

class Thing;
class Tract;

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

}  // namespace tl
