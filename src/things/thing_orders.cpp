#include "content/thing_type.h"
#include "core/general.h"
#include "platform/log.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

// An attack-move looks for enemies almost at once, but not every thing of the group in the same step.
constexpr int kEarlySearchSpread = 50;

bool WouldAttack(const Thing& actor, const Thing& clicked) {
    const ThingType& type = *actor.thingType;
    return !type.isThingLauncher && type.canAttack && clicked.player != actor.player &&
           clicked.thingType->canBeAttacked;
}

bool WouldHarvest(const Thing& actor, const Thing& clicked) {
    return actor.thingType->isWorker && clicked.thingType->resourceType;
}

bool WouldHeal(const Thing& actor, const Thing& clicked) {
    return actor.thingType->healAmount != 0 && clicked.hp < clicked.hpMax && clicked.thingType->canBeHealed;
}

bool WouldPickUp(const Thing& actor, const Thing& clicked) {
    return actor.thingType->isTransporter && !actor.transportingThing && !clicked.thingType->isTransporter &&
           !clicked.thingType->isWall;
}

bool WouldLaunch(const Thing& actor) {
    return actor.thingType->isThingLauncher && actor.transportingThing;
}

}  // namespace

void Thing::ApplyRightClickingAction(Thing& clicked) {
    if (IsAsleep()) {
        general_.listener.OnThingSnored(*this);
        return;
    }
    const bool attacks = WouldAttack(*this, clicked);
    const bool harvests = WouldHarvest(*this, clicked);
    if (!attacks && !harvests && !WouldHeal(*this, clicked) && !WouldPickUp(*this, clicked) && !WouldLaunch(*this)) {
        return;
    }

    StopAllMovements();
    if (attacks) ResetTargetThing();
    targetThing = clicked.handle;
    if (harvests) {
        preferredTargetThing = clicked.handle;
        preferredResource = clicked.thingType->resourceType;
    }
}

void Thing::ApplyMouseMovementOrder(V2Int point, bool attackMove) {
    Tract* targetTract = general_.TractWithPointGridOnly(point);
    if (!targetTract) {
        general_.log.Error("Mousemovement tract null!");
        return;
    }
    // A tower is only told where to shoot.
    if (!thingType->isMobile) {
        seekTargetsInConnectedTract = targetTract;
        return;
    }

    std::optional<Waypoint> formerHeading;
    if (!movementList.empty()) formerHeading = movementList.front();
    StopAllMovements();
    ResetTargetThing();
    ignoreTargetSeekingUntilStop = !attackMove;
    if (attackMove) {
        seekTargetsInConnectedTract = targetTract;
        seekTargetTimer = general_.rnd.Range(0, kEarlySearchSpread);
    }

    const V2Int destination = targetTract->ReserveStandingPlaceNear(point);
    attackMoveDestination = destination;
    MoveToPoint(destination, formerHeading);
    certainPos = destination;
}

}  // namespace tl
