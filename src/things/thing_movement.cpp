/*
 * Moves a thing by one step and keeps its tract in line with its position. `MoveThePositions`
 * gathers speed, steers for the first waypoint of `movementList`, looks for a hostile gate, shifts
 * the position and only then settles which tract and area the thing is in. The waypoint gives
 * `hspeed` and `vspeed`, which are strides for this one step and not lasting speeds. A step can
 * end in the thing's destruction, so `hasBeenDestroyed` is checked along the way.
 */
#include <algorithm>

#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "core/map_math.h"
#include "platform/log.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kFullSpeed = 1000;
constexpr int kSlowestSpeedMultiplier = 5;
constexpr int kFastestSpeedMultiplier = 100000;
// With a `speedUpFactor` of 1000, full speed is reached from rest in 200 milliseconds.
constexpr int kRampPerMillisecond = 5;
constexpr int kKnockBackArrivalDistance = 50;

// Speeds are given in map units for each sixtieth of a second.
int OverSixtieths(int amount, int milliseconds) {
    // Rounded down: a speed of 100 over 33 milliseconds gives 198, while an amount of 1 over 10
    // milliseconds gives 0.
    return amount * milliseconds * 60 / 1000;
}

bool IsNativeTo(const ThingType& type, const TerrainType& terrain) {
    return (terrain.isGround && type.groundWalkingType == Walking::Native) ||
           (terrain.isWater && type.waterWalkingType == Walking::Native);
}

}  // namespace

void Thing::CalculateRealSpeedWithTerrain() {
    if (!thingType->isMobile) return;
    const TerrainType& terrain = *tract->terrainType;
    const int terrainFactor = IsNativeTo(*thingType, terrain) ? terrain.nativeSpeedFactor : terrain.penaltySpeedFactor;
    // The trait scales the distance from full speed, not the speed itself. A terrain factor of 600
    // with a trait of 400 is felt as 840.
    const int feltFactor = kFullSpeed - (kFullSpeed - terrainFactor) * traits.terrainPenaltyFactor / 1000;
    // The freeze multiplies what the terrain leaves: 840 with a `freezeFactor` of 500 becomes 420.
    // The lower bound keeps the multiplier above zero however strong the two are together.
    const int multiplier =
        std::clamp(feltFactor * freezeFactor / 1000, kSlowestSpeedMultiplier, kFastestSpeedMultiplier);
    realSpeed = std::min(multiplier * thingType->speed / 1000, kSpeedMax);
}

void Thing::MoveThePositions() {
    const int ramp = general_.dTime * kRampPerMillisecond;
    // The gain is at least 1, since the division could round a small ramp down to nothing.
    speedingUpMultiplier =
        std::min(kFullSpeed, speedingUpMultiplier + std::max(1, ramp * thingType->speedUpFactor / 1000));
    if (!movementList.empty()) HeadForWaypoint();
    // Asked anew instead of with an `else`, because `HeadForWaypoint` may just have removed the
    // last waypoint.
    if (movementList.empty()) {
        speedingUpMultiplier = std::max(0, speedingUpMultiplier - std::max(1, ramp));
    } else {
        CheckCrossing();
        // A waypoint outside every tract makes `CheckCrossing` destroy the thing.
        if (hasBeenDestroyed) return;
    }
    AdvancePosition();
    // Must follow the new position and precede the area, which is looked up in the tract that the
    // thing now belongs to.
    RefreshTract();
    currentTractArea = tract->AreaWithPoint(currentPos);
}

void Thing::HeadForWaypoint() {
    const V2Int waypoint = movementList.front().pos;
    const int step = speedingUpMultiplier * OverSixtieths(realSpeed, general_.dTime) / kFullSpeed;
    // Arrival counts from one and a half steps away, so that a stride does not carry the thing
    // past the waypoint and back again. A step of 99 arrives within 148.
    if (V2Int::IsWithin(currentPos, waypoint, step * 3 / 2)) return StopThisMovement();

    const V2Int stride = TranslateTowardsPoint(currentPos, waypoint, step);
    hspeed = stride.x;
    vspeed = stride.y;
    if (!general_.TractWithPoint(waypoint)) general_.log.Error("movementlist[0] is outside of any tract!");
    UpdateVisualWithHorisontal(hspeed);
}

// Walls stop nobody by themselves: a fighter about to pass another player's gate turns on it instead.
void Thing::CheckCrossing() {
    const V2Int waypoint = movementList.front().pos;
    const Tract* waypointTract = general_.TractWithPoint(waypoint);
    if (!waypointTract) {
        general_.log.Error("Current move tract null!");
        return DestroyDetailed({.ignoreExtraLives = true});
    }
    // Only waypoints in the thing's own tract matter here, as the gate is looked up in that tract.
    if (waypointTract != tract || !thingType->canAttack) return;
    const bool leadsIntoDisc = tract->AreaWithPoint(waypoint) == area::Disc;
    // A gate is passed only when one end lies in the disc and the other does not.
    if (leadsIntoDisc == (currentTractArea == area::Disc)) return;

    const WallPoint& gate = tract->WallPointClosestToPoint(waypoint);
    if (!gate.thing || gate.thing->player == player) return;
    ResetTargetThing();
    targetThing = gate.thing;
    // The area it stands in decides which of the gate's two attack points it makes for. The new
    // path replaces the one through the gate.
    MoveToPoint(currentTractArea == gate.tractAreaToSplit ? gate.attackPointOutside : gate.attackPointInside);
}

// The order is a ranking: a carried thing goes where its carrier is, a knock-back comes before
// walking and is not held up by a stun, and a stun holds back only the thing's own stride.
void Thing::AdvancePosition() {
    if (transportedBy) {
        currentPos = transportedBy->currentPos;
    } else if (beingKnockedBack && delayBeforeKnockback <= 0) {
        SlideBack();
    } else if (stunDuration <= 0) {
        currentPos = currentPos + V2Int{hspeed, vspeed};
    }
}

// About a tenth of the remaining way in each sixtieth of a second.
void Thing::SlideBack() {
    if (V2Int::IsWithin(currentPos, knockBackTargetPos, kKnockBackArrivalDistance)) return StopBeingKnockedBack();
    // The bounds keep the divisor between 1 and 10. A step of 33 milliseconds counts as 1 and
    // covers a tenth of the way; one of 50 counts as 3 and covers a third.
    const int sixtieths = std::clamp(OverSixtieths(1, general_.dTime), 1, 10);
    currentPos = currentPos + (knockBackTargetPos - currentPos) / (10 / sixtieths);
}

// The target is set to the present place, so callers that move the thing must assign `currentPos`
// first.
void Thing::StopBeingKnockedBack() {
    beingKnockedBack = false;
    knockBackTargetPos = currentPos;
}

// Needs a waypoint to remove. Targets may be sought again only once the last one is gone.
void Thing::StopThisMovement() {
    movementList.erase(movementList.begin());
    hspeed = 0;
    vspeed = 0;
    if (movementList.empty()) ignoreTargetSeekingUntilStop = false;
    moveAgainToTargetTimer = 0;
}

void Thing::StopAllMovements() {
    movementList.clear();
    hspeed = 0;
    vspeed = 0;
    ignoreTargetSeekingUntilStop = false;
    moveAgainToTargetTimer = 0;
    // Every call halves the gathered speed, so two halts in a row leave a quarter.
    speedingUpMultiplier /= 2;
}

void Thing::RefreshTract() {
    if (tract->PointIsInTract(currentPos)) return;
    // Only direct neighbours are tried. A thing that is in none of them is pulled back into its
    // old tract below.
    for (Tract* neighbour : tract->connectedTracts) {
        if (neighbour->PointIsInTract(currentPos)) return EnterTract(*neighbour);
    }
    if (!general_.developer.temporarilyIgnoreWarnings) {
        general_.log.Warning("{} at {} has left the {} tract at {}", thingType->name, currentPos.ToStringCustom(),
                             tract->terrainType->name, tract->currentPos.ToStringCustom());
    }
    JumpToFreeLocation(0, 0, false);
}

void Thing::EnterTract(Tract& entered) {
    // Kept because `tract` is overwritten below, while the rally still needs the tract that was
    // left.
    Tract& left = *tract;
    left.RemoveThing(*this);
    tract = &entered;
    entered.AddThing(*this);
    DiscoverMyTract();
    // A discovery hands out experience, which may have replaced this thing by its next level.
    if (hasBeenDestroyed) return;
    if (entered.terrainType->isWater) RemoveBurn();
    if (thingType->rallyToMeGroupId) RallyThingsToMeFromTract(left);
    ApplyTractPoison();
}

}  // namespace tl
