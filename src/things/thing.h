#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "geometry/v2int.h"
#include "things/handle.h"
#include "things/hit.h"
#include "things/placement.h"
#include "things/traits.h"
#include "world/waypoint.h"

namespace tl {

class General;
class Player;
class Tract;
struct CreateThingRequest;
struct ResourceType;
struct TechType;
struct ThingType;
struct WallPoint;

// How a thing leaves the match.
struct Death {
    Player* fraggingPlayer = nullptr;
    Thing* killingThing = nullptr;
    bool createDeadThing = false;
    bool ignoreExtraLives = false;
};

// Poison or fire.
struct DamageOverTime {
    void End() { duration = dps = 0; }

    int duration = 0;
    int dps = 0;
    ThingHandle lastThingThatApplied;
};

// A unit, building, resource node, wall or spell: everything about it that decides the match.
// Health, damage and experience are in thousandths, factors per mille, times in milliseconds of the match.
class Thing {
public:
    static constexpr int kUntilWoken = 999999999;
    // However many lives a thing is given, it holds no more than these at once: far beyond any match, and what a save
    // holds.
    static constexpr int kMostExtraLives = 1000;

    // Life (thing.cpp). Only the object factory constructs a thing; it then sets `handle` and calls Init.
    explicit Thing(General& general);
    Thing(const Thing&) = delete;
    Thing& operator=(const Thing&) = delete;
    // Lists the thing nowhere, and may give it to another player than `owner`: the factory registers it under `player`.
    void Init(V2Int pos, const ThingType& type, Tract& home, Player& owner, const Placement& placement);
    void ChangePlayerTo(Player& newPlayer);
    void DiscoverMyTract();
    // For a thing of that kind on exactly this spot.
    CreateThingRequest RequestInPlace(const ThingType& type, Player& owner) const;
    int DistanceTo(const Thing& other) const { return V2Int::Distance(currentPos, other.currentPos); }

    // The step (thing_update.cpp).
    void CustomUpdate();
    void CustomFixedUpdate();
    bool CanAct() const;  // neither stunned nor asleep
    bool IsMoving() const { return hspeed != 0 || vspeed != 0 || !movementList.empty(); }

    // Movement (thing_movement*.cpp).
    void CalculateRealSpeedWithTerrain();
    void MoveThePositions();
    // `formerHeading` is the next waypoint of a plan that has only just been dropped.
    void MoveToPoint(V2Int point, std::optional<Waypoint> formerHeading = {});
    void MoveToThing(const Thing& other);
    void MoveAroundToFindFreePlace();
    void MoveToRandomNearbyPoint();
    void MoveToRandomPointInTract(const Tract& destination, bool attackMove = false);
    void WanderAround();
    void StopAllMovements();
    void JumpToFreeLocation(int initialMinDist, int minDistReduction, bool forceFreePlaceFindingForMobiles);
    // Sets it down there, or on the nearest land if the point is on none.
    void JumpToPoint(V2Int point);
    bool CanMoveToPoint(V2Int point, int padding) const;
    bool CanMoveToTract(const Tract& other) const;
    Thing* ThingThatCollidesUsAtOffset(V2Int offset) const;
    Thing* ThingThatCollidesUsAtPosition(V2Int point, int minDist) const;
    bool IsCertainlyMovingToAnotherTractOrTractArea() const { return movementList.size() > 1; }
    void UpdateVisualWithHorisontal(int dx) { isMirrored = dx == 0 ? isMirrored : dx < 0; }

    // Orders (thing_orders.cpp).
    void ApplyRightClickingAction(Thing& clicked);
    void ApplyMouseMovementOrder(V2Int point, bool attackMove);

    // Targets (thing_targets.cpp).
    void ResetTargetThing();
    bool CanBeFoughtByPlayer(const Player& other) const;
    bool IsHostileForPlayer(const Player& other) const;
    bool ThingCanTargetOtherThing(const Thing& other) const;
    bool CanFight(const Thing& other) const;
    bool CanRaise(const Thing& other) const;
    bool CanLift(const Thing& other) const;
    bool IsLoadedLauncher() const;
    ThingHandle SeekFightTargetInTractOrConnectedTracts(Tract& first) const;
    void SeekStealTarget();
    void RallyThingsToMeFromTract(Tract& from);

    // Combat (thing_combat.cpp).
    void TakeDamage(Hit hit);
    // Its share of an area hit, by how far it stands from the middle and how many share the hit.
    void TakeDamageAOE(Hit hit, int dist, int targetsCount, int splashRadius);
    void DealSplashDamage(int amount, int splashRadius);
    bool ValidForSplashDamage() const;
    void GetKnockedBack(V2Int knockingPos, int baseDistance);
    void GainHealth(int amount, bool ignoreVisuals);
    void GainFightXp(int amount);

    // Status effects and sleep (thing_status.cpp).
    void ApplyPoisonAndOthersToAThing(const ThingType& attackerType, Thing* dealer);
    void ApplyPoison(int duration, int dps, Thing* dealer);
    void ApplyBurn(int duration, int dps, Thing* dealer);
    void ApplyFreeze(int duration, int slowDown);
    void ApplyStun(int duration);
    void ApplyTractPoison();
    void RemovePoison() { poison.End(); }
    void RemoveBurn() { burn.End(); }
    void RemoveFreeze();
    void RemoveStun() { stunDuration = 0; }
    void FallAsleep(int duration);
    // A sleeper sleeps on for at least so long.
    void PotentiallyGainSleepTime(int duration);
    void WakeUp() { sleepingUntil = 0; }
    bool IsAsleep() const;

    // Transport (thing_work.cpp).
    void SetTransportingThing(Thing& cargo);
    void UnLoadTransportingThing();

    // Death (thing_death.cpp).
    void DestroyDetailed(Death death);
    void DestroySimple(Player* fraggingPlayer, bool ignoreExtraLives);
    void GetExtraLife(V2Int from);
    void GetExtraLives(int count, V2Int from);
    void LooseExtraLives(int count);
    void TriggerAltar(const Thing& destroyedThing, int multiplier);
    void MakeBoss();

    // Experience, traits and technologies (thing_growth.cpp).
    bool GainXp(int amount);  // true if it levelled up, which destroys this thing
    void ActualUpgrade();
    void ResetTraits();
    void CopyTraitsFromThing(const Thing& other);
    void ApplyTraitEffects();
    void GainTechIfApplicable(const TechType& tech);

    // What and where it is.
    ThingHandle handle;
    int permaId = 0;
    const ThingType* thingType = nullptr;
    Player* player = nullptr;
    Tract* tract = nullptr;
    V2Int currentPos;
    int currentTractArea = 0;
    bool hasBeenDestroyed = false;  // in no list any more, but readable until the end of the step
    bool isMirrored = false;        // faces left
    WallPoint* wallPoint = nullptr;
    bool gateIsOpen = false;

    // Its strength.
    int hp = 0;
    int hpMax = 0;
    int damage = 0;
    int armor = 0;
    int damageTakeFactor = 0;
    int extraLives = 0;
    bool isBoss = false;
    int xp = 0;
    int xpMax = 0;
    int xpRewardPool = 0;
    int extraLevelsGained = 0;
    bool cameFromLevelUp = false;
    int preLevelUpThingPid = 0;
    Traits traits;

    // Where it is going.
    std::vector<Waypoint> movementList;
    int hspeed = 0;
    int vspeed = 0;
    int realSpeed = 0;
    int speedingUpMultiplier = 0;
    std::optional<V2Int> certainPos;  // where an order sent it, until it plans another path
    std::optional<V2Int> attackMoveDestination;
    int moveAgainToTargetTimer = 0;
    int checkForFreePlaceTimer = 0;
    int haveBeenStandingTime = 0;
    bool beingKnockedBack = false;
    int delayBeforeKnockback = 0;
    V2Int knockBackTargetPos;

    // What it acts on.
    ThingHandle targetThing;
    Tract* seekTargetsInConnectedTract = nullptr;
    bool ignoreTargetSeekingUntilStop = false;
    bool isAttacking = false;  // winding up or striking
    int seekTargetTimer = 0;
    int coolDown = 0;
    int nonFightActivityCoolDown = 1000;
    int coolDownMultiplier = 0;  // the rate of its cool-downs, and of its animation

    // Its work.
    const ResourceType* preferredResource = nullptr;
    ThingHandle preferredTargetThing;
    const ResourceType* carringResourceType = nullptr;
    const ThingType* carringResourceThingType = nullptr;
    int carringResourceAmount = 0;
    int resourceAmountTotal = 0;  // what is left in a resource node
    int idleTime = 0;
    int passiveIncomeCoolDown = -1;
    std::vector<ThingHandle> noTargetSpawnedThings;
    ThingHandle transportingThing;
    ThingHandle transportedBy;

    // What ails it.
    DamageOverTime poison;
    DamageOverTime burn;
    Player* playerThatAppliedBurnOrPoison = nullptr;
    int freezeDuration = 0;
    int freezeFactor = 1000;
    int stunDuration = 0;
    int sleepingUntil = 0;
    bool sleepingInitially = false;
    int regenCoolDown = 1000;
    int unSpawnDelay = 0;

    // The countdowns of what it does now and then.
    struct Timers {
        int lateInit = 100;
        int quick = 0;
        int oneSec = 0;
        int slow = 0;
        int noTargetWork = 1000;
        int rallyToMe = 1000;
    } timers;

private:
    static constexpr int kBossStrength = 2;

    void TakeOnValuesOfKind();
    void MakeEntrance();
    void SetTraitsToRandom();
    void CalcArmorAndDamageReduction();
    void CalcDamage();

    // The doings of one step, in their order.
    void DoWhileAlive(std::initializer_list<void (Thing::*)()> doings);
    void LateInit();
    void UpdatePoisonsAndOthers();
    void UnSpawnDecayingThingIfApplicable();
    void RegenerateHealth();
    void GeneratePassiveIncome();
    void Act();
    void WorkWithoutTarget();
    void RallyMinionsToMe();
    void TrackIdleness();
    void PursueTarget();
    void SeekTarget();
    void NecromancyAtTarget();
    void WorkAtTarget();
    void HealAtTarget();
    void FightAtTarget();
    void StartTransportingThing();
    void OneSecTimerUpdate();
    void SlowTimerUpdate();
    void QuickTimerUpdate();

    void HeadForWaypoint();
    void StopThisMovement();
    void CheckCrossing();
    void AdvancePosition();
    void SlideBack();
    void StopBeingKnockedBack();
    void RefreshTract();
    void EnterTract(Tract& entered);
    bool MayBeNudged() const;

    int CoolDownStep() const;
    bool TargetIsCloseEnough() const;
    bool LearnsFromFights() const;
    void WakeAlliesInTract();
    bool IsDyingOrDead() const { return isDying_ || hasBeenDestroyed; }

    General& general_;
    // While its death has its effects, which may strike back at it, it takes no damage, experience or second death.
    bool isDying_ = false;
};

}  // namespace tl
