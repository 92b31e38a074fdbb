/*
 * Ages a corpse until it either fades away or is replaced by things raised for its killer. Raising
 * is not done on the spot: requests are queued with the match, and the corpse is gone before they
 * are carried out. Both endings go through DestroyDetailed, after which further updates do
 * nothing.
 */
#include "things/dead_thing.h"

#include "content/thing_type.h"
#include "core/general.h"
#include "things/create_thing_request.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {

namespace {

constexpr int kFragCreateThingDelay = 4;
constexpr float kFadePerMillisecond = 0.055F / 1000;
constexpr int kFadedAway = 18000;  // a hundredth of it is left by then

}  // namespace

// Takes the killer's kind and player now instead of keeping the killer, which may be gone by the
// time the corpse rises. Without a killer both stay null, and the corpse can only fade.
DeadThing::DeadThing(General& general, V2Int pos, Tract& home, const ThingType& type, const Thing* killingThing)
    : currentPos(pos), tract(&home), thingType(&type), general_(general) {
    if (!killingThing) return;
    killingThingType = killingThing->thingType;
    killingPlayer = killingThing->player;
}

void DeadThing::CustomUpdate() {
    if (hasBeenDestroyed) return;
    age += general_.dTime;
    if (age >= kFragCreateThingDelay && RisesAgain()) {
        const CreateThingRequest request{.pos = currentPos,
                                         .thingType = killingThingType->fragCreateThingType,
                                         .tract = tract,
                                         .player = killingPlayer,
                                         .ignoreFreePlaceFinding = true};
        // The amount may be zero, in which case nothing rises but the corpse still goes.
        for (int i = 0; i < killingThingType->fragCreateThingAmount; ++i) general_.CreateCreateThingRequest(request);
        DestroyDetailed();
    } else if (age >= kFadedAway) {
        DestroyDetailed();
    }
}

// Falls in a straight line with age: 1 at first, 0.45 after 10000 ms.
float DeadThing::Alpha() const {
    return 1 - kFadePerMillisecond * static_cast<float>(age);
}

// What has already been raised does not multiply by being killed again.
bool DeadThing::RisesAgain() const {
    const ThingType* risenType = killingThingType ? killingThingType->fragCreateThingType : nullptr;
    // Buildings never rise, whoever destroyed them.
    return risenType && risenType != thingType && !thingType->isBuilding;
}

void DeadThing::DestroyDetailed() {
    // The tract holds a plain pointer, which must be gone before the match drops the corpse.
    std::erase(tract->deadThings, this);
    hasBeenDestroyed = true;
}

}  // namespace tl
