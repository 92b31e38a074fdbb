#include "content/thing_type.h"
#include "core/general.h"
#include "platform/log.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

// An attack-move looks for enemies almost at once, but not every thing of the group in the same step.
constexpr int kEarlySearchSpread = 50;

void GoFor(Thing& actor, const Thing& clicked) {
    actor.StopAllMovements();
    actor.targetThing = clicked.handle;
}

}  // namespace

// Every reason to go for the thing is a halt of its own, and each halt costs half of the gathered speed.
void Thing::ApplyRightClickingAction(Thing& clicked) {
    if (IsAsleep()) {
        general_.listener.OnThingSnored(*this);
        return;
    }
    const ThingType& clickedType = *clicked.thingType;
    if (CanFight(clicked)) {
        ResetTargetThing();
        GoFor(*this, clicked);
    }
    if (thingType->isWorker && clickedType.resourceType) {
        GoFor(*this, clicked);
        preferredTargetThing = clicked.handle;
        preferredResource = clickedType.resourceType;
    }
    if (thingType->healAmount != 0 && clicked.hp < clicked.hpMax && clickedType.canBeHealed) GoFor(*this, clicked);
    if ((CanLift(clicked) && !transportingThing) || IsLoadedLauncher()) GoFor(*this, clicked);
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
