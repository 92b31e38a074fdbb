#pragma once

#include <optional>

#include "geometry/v2int.h"
#include "things/handle.h"

namespace tl {

class General;
class Player;
class Tract;
struct Hit;
struct ThingType;

// What a projectile is fired with. It is aimed at the target, failing that at the point, failing that where it starts.
struct Shot {
    V2Int from;
    const ThingType* thingType = nullptr;  // the shooter's
    Tract* tract = nullptr;
    Player* player = nullptr;
    int damage = 0;
    ThingHandle shootingThing;
    ThingHandle targetThing;
    std::optional<V2Int> customTargetPos;
    ThingHandle wasTransportingThing;  // a launcher's load, to be set down where the shot ends
};

// A projectile, flying straight to the point that it was aimed at when it was fired.
class Arrow {
public:
    Arrow(General& general, const Shot& shot);
    Arrow(const Arrow&) = delete;
    Arrow& operator=(const Arrow&) = delete;

    // One step of flight. Its end only sets `hasBeenRemoved`: the match drops such projectiles after the pass.
    void CustomFixedUpdate();

    const ThingType* thingType;
    Player* player;
    Tract* tract;
    ThingHandle shootingThing;
    ThingHandle targetThing;
    ThingHandle thrownThing;
    int damage;
    V2Int startPos;
    V2Int currentPos;
    V2Int targetPos;
    V2Int knockingPos;  // what its area and line hits push things away from
    int hspeed = 0;
    int vspeed = 0;
    int minDistEverToTarget = 999999;
    bool hasBeenRemoved = false;

private:
    int StepLength() const;
    void MoveAround();
    void UpdateSpeeds();
    Hit HitFrom(V2Int from, int amount) const;
    void UpdateKnockingPos();
    void SweepLine();
    void HitTargetPoint();
    void Splash();
    void HitTarget();
    void SetDownThrownThing();
    void Remove();

    General& general_;
};

}  // namespace tl
