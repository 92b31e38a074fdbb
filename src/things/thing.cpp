/*
 * Brings a new thing to life: the constructor draws its id and random timers, then Init gives it a
 * kind, an owner, a place and starting values and announces it to the listeners. The handle must
 * be set before Init, because a wall stores it in its wall point. After the owner is settled, Init
 * works with the `player` member, which may differ from the owner passed in. The remaining
 * functions leave changes of owner and discovery to the tract, and prepare requests for things
 * that take over this one's spot.
 */
#include "things/thing.h"

#include "content/manage_content.h"
#include "core/general.h"
#include "core/player.h"
#include "platform/log.h"
#include "things/create_thing_request.h"
#include "world/tract.h"

namespace tl {

namespace {

// The first few of a kind gather food; after them one in three gathers wood.
const ResourceType& ChoosePreferredResource(General& general, const Thing& thing) {
    constexpr int kFoodGatherersFirst = 4;
    // Init runs before the thing is registered, so the count leaves it out: counts 0 to 3 choose
    // food, which makes four gatherers.
    const bool isAmongFirst = thing.player->thingsOfType[thing.thingType->id] < kFoodGatherersFirst;
    return general.content.resourceTypes[isAmongFirst ? resource::Food : general.splitters.UnEvenlySplitZeroOrOne()];
}

// What was bought should stand near where it was placed, so it settles for less room, and less with every try.
void FindFreePlace(Thing& thing, const Placement& placement) {
    constexpr int kBoughtClearanceFactor = 700;
    constexpr int kBoughtClearanceLossPerTry = 20;
    // A bought thing with a radius of 500 starts the search at 500 * 700 / 1000 = 350, and passes
    // on 20 as the loss per try.
    const int radius = thing.thingType->placementRadius;
    thing.JumpToFreeLocation(placement.wasBought ? radius * kBoughtClearanceFactor / 1000 : radius,
                             placement.wasBought ? kBoughtClearanceLossPerTry : 0,
                             placement.forceFreePlaceFindingForMobiles);
}

// The crowding check only nudges things that have just come to a halt.
void SettleIfAlone(Thing& thing) {
    constexpr int kElbowRoom = 300;
    constexpr int kLongSettled = 10000;
    if (!thing.ThingThatCollidesUsAtPosition(thing.currentPos, kElbowRoom)) thing.haveBeenStandingTime = kLongSettled;
}

void StandOnWallPoint(General& general, Thing& wall, WallPoint* wallPoint) {
    if (!wallPoint) {
        general.log.Error("Is wall but wallpoint null!");
        return;
    }
    // The link runs both ways; the death code clears the wall point's side when the wall leaves
    // its lists.
    wall.wallPoint = wallPoint;
    wallPoint->thing = wall.handle;
}

void UnlockByBuilding(General& general, Player& player, const ThingType& type) {
    // Only a player's first thing of a kind gets past this, so later ones skip the unlocking.
    if (player.thingTypeHasBeenBuilt[type.id]) return;
    player.thingTypeHasBeenBuilt[type.id] = true;
    general.UnLockThingsFromNewThing(player);
}

}  // namespace

// The timers start at random, so that things made together do not all think in the same step.
Thing::Thing(General& general) : permaId(++general.lastAssignedThingPermaId), general_(general) {
    // For kinds with attack frames, Init replaces this random value with the kind's first
    // cool-down.
    coolDown = general.rnd.Range(0, 1000);
    seekTargetTimer = general.rnd.Range(10, 1000);
    timers.slow = general.rnd.Range(1000, 5000);
    timers.oneSec = general.rnd.Range(0, 1000);
    timers.quick = general.rnd.Range(0, 1000);
}

void Thing::Init(V2Int pos, const ThingType& type, Tract& home, Player& owner, const Placement& placement) {
    thingType = &type;
    tract = &home;
    // A kind may be bound to one player slot. What follows must read `player`, not `owner`, or
    // techs, discovery and unlocking would go to the wrong side.
    player = type.alwaysForOwner ? general_.players[*type.alwaysForOwner] : &owner;
    currentPos = pos;
    cameFromLevelUp = placement.cameFromLevelUp;
    TakeOnValuesOfKind();
    preferredResource = &ChoosePreferredResource(general_, *this);

    if (!placement.ignoreFreePlaceFinding && !type.isWall) FindFreePlace(*this, placement);
    // The search above may have moved the thing, so its area is looked up only now.
    currentTractArea = tract->AreaWithPoint(currentPos);
    DiscoverMyTract();
    if (!type.isMobile && !type.isBuilding && !type.noSpriteHorisontalFlip) isMirrored = general_.rnd.Value() < 0.5F;
    if (type.isWall) StandOnWallPoint(general_, *this, placement.wallPoint);
    UnlockByBuilding(general_, *player, type);

    ApplyTraitEffects();
    if (!general_.loadingIsInProgress) SetTraitsToRandom();
    SettleIfAlone(*this);
    MakeEntrance();
}

void Thing::TakeOnValuesOfKind() {
    const ThingType& type = *thingType;
    hp = hpMax = type.hp;
    xpMax = type.xpToNextLevel;
    xpRewardPool = type.xpForFrag;
    resourceAmountTotal = type.resourceAmountTotal;
    CalcArmorAndDamageReduction();
    if (type.HasAttackFrames()) coolDown = type.firstAttackCoolDown;
    if (type.passiveIncomeCoolDown) passiveIncomeCoolDown = *type.passiveIncomeCoolDown;
    // The kind's techs are looked up under `player` as well, so the owner must be set before this
    // function runs. The AI factor is a plain multiplier: a delay of 5000 with factor 2 becomes
    // 10000.
    if (type.unSpawnDelay) unSpawnDelay = *type.unSpawnDelay * (player->isHumanPlayer ? 1 : type.aiUnspawnDelayFactor);
}

// Listeners hear of a thing's creation before they hear anything else of it.
void Thing::MakeEntrance() {
    general_.listener.OnThingCreated(*this);
    GetExtraLives(thingType->extraLives, currentPos);
    if (thingType->putSleepingInitially) {
        // Remembered beyond the sleep itself: when a hit wakes such a thing, its allies in the
        // tract are woken too.
        sleepingInitially = true;
        FallAsleep(kUntilWoken);
    }
    if (!IsAsleep()) general_.listener.OnThingSpoke(*this, Remark::Greeting);
}

void Thing::ChangePlayerTo(Player& newPlayer) {
    if (player != &newPlayer) tract->HandOver(*this, newPlayer);
}

void Thing::DiscoverMyTract() {
    if (!player->canDiscover || general_.loadingIsInProgress) return;
    tract->Discover(player->isVisible);
    for (Tract* neighbour : tract->connectedTracts) neighbour->Discover(player->isVisible);
}

CreateThingRequest Thing::RequestInPlace(const ThingType& type, Player& owner) const {
    return {.pos = currentPos, .thingType = &type, .tract = tract, .player = &owner, .ignoreFreePlaceFinding = true};
}

}  // namespace tl
