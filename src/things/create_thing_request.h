#pragma once

#include <optional>

#include "geometry/v2int.h"
#include "things/handle.h"
#include "things/thing_events.h"
#include "things/traits.h"

namespace tl {

class Player;
class Tract;
struct ThingType;
struct WallPoint;

// A creation put off until the end of the game step, with what the new thing inherits.
struct CreateThingRequest {
    V2Int pos;
    const ThingType* thingType = nullptr;
    Tract* tract = nullptr;
    Player* player = nullptr;
    WallPoint* wallPoint = nullptr;
    bool ignoreFreePlaceFinding = false;
    bool wasBought = false;

    // For the interface: the new thing joins the local selection if this thing is in it, and may say something.
    ThingHandle selectedWith;
    std::optional<Remark> remark;

    ThingHandle addToThisThingsNoTargetSpawnedThings;

    // What a level-up hands on. The interface passes the selection and control groups on by `preLevelUpPermaId`.
    int preLevelUpPermaId = 0;
    bool makeBoss = false;
    int usedUpResources = 0;
    int gainExtraLives = 0;
    int gainXp = 0;
    std::optional<Traits> traits;
    const ThingType* resourceThingType = nullptr;
    int resourceAmount = 0;
    bool cameFromLevelUp = false;
    std::optional<V2Int> moveTargetPos;
    bool isAttackMoving = false;
};

}  // namespace tl
