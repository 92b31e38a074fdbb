#pragma once

#include "geometry/v2int.h"

namespace tl {

class General;
class Player;
class Thing;
class Tract;
struct ThingType;

// A corpse. It fades away, unless its killer is of a kind that raises its victims.
class DeadThing {
public:
    DeadThing(General& general, V2Int pos, Tract& home, const ThingType& type, const Thing* killingThing);
    DeadThing(const DeadThing&) = delete;
    DeadThing& operator=(const DeadThing&) = delete;

    // At its end it leaves its tract's list and sets `hasBeenDestroyed`: the match drops such corpses after the pass.
    void CustomUpdate();
    float Alpha() const;

    V2Int currentPos;
    Tract* tract;
    const ThingType* thingType;
    const ThingType* killingThingType = nullptr;
    Player* killingPlayer = nullptr;
    int age = 0;
    bool hasBeenDestroyed = false;

private:
    bool RisesAgain() const;
    void DestroyDetailed();

    General& general_;
};

}  // namespace tl
