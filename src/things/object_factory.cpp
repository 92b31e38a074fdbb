/*
 * Creates and registers the objects of a match, and clears them all away again. Things come from
 * purchases, from queued requests or from the helpers that fill the local start tract, and all
 * three ways lead through CreateThing, which takes a slot in the pool, initialises the thing and
 * enters it in the tract, the counts and the lists. A request then has its news announced and its
 * inheritance applied, while a purchase is paid for. Arrows and corpses go into containers of
 * their own.
 */
#include "things/object_factory.h"

#include <algorithm>

#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/action_rules.h"
#include "core/general.h"
#include "platform/log.h"
#include "things/arrow.h"
#include "things/create_thing_request.h"
#include "things/dead_thing.h"
#include "things/thing.h"
#include "world/a_star.h"
#include "world/connection.h"
#include "world/tract.h"

namespace tl {
namespace {

// Reads preLevelUpThingPid from the thing and not from the request, so it must be set beforehand.
void Announce(const Thing& thing, const CreateThingRequest& request, MatchListener& listener) {
    if (thing.preLevelUpThingPid > 0) listener.OnThingReplaced(thing);
    if (request.selectedWith) listener.OnThingSelectedWith(thing, *request.selectedWith);
    if (request.remark) listener.OnThingSpoke(thing, *request.remark);
}

void Inherit(Thing& thing, const CreateThingRequest& request) {
    if (request.makeBoss) thing.MakeBoss();
    if (request.usedUpResources != 0) {
        // What the former thing had used up is taken off the new total, but at least 1 is left:
        // 500 less 700 gives 1.
        thing.resourceAmountTotal = std::max(1, thing.resourceAmountTotal - request.usedUpResources);
    }
    if (request.gainExtraLives > 0) thing.GetExtraLives(request.gainExtraLives, thing.currentPos);
    if (request.traits) {
        thing.traits = *request.traits;
        // Copying the traits alone does not put their effects into force.
        thing.ApplyTraitEffects();
    }
    if (request.resourceThingType) {
        thing.carringResourceThingType = request.resourceThingType;
        // The resource type is derived from the kind carried, so the two always agree here.
        thing.carringResourceType = request.resourceThingType->resourceType;
        thing.carringResourceAmount = request.resourceAmount;
    }
    if (request.gainXp > 0) thing.GainXp(request.gainXp);
    if (request.moveTargetPos) thing.ApplyMouseMovementOrder(*request.moveTargetPos, request.isAttackMoving);
}

}  // namespace

Thing& ObjectFactory::CreateThing(V2Int pos, const ThingType& type, Tract& tract, Player& player,
                                  const Placement& placement) {
    const ThingHandle handle = general_.thingPool.Create(general_);
    Thing& thing = *handle;
    // The thing gets its own handle before Init, so that whatever Init sets off can already refer
    // to it.
    thing.handle = handle;
    // Things put back while loading are not new and must not raise the count of those ever
    // created.
    if (!general_.loadingIsInProgress) CountOneMore(player.thingsOfTypeCreatedEver[type.id], kMostOfAKind);
    // A wall point, when given, overrides the position passed in.
    thing.Init(placement.wallPoint ? placement.wallPoint->currentPos : pos, type, tract, player, placement);
    tract.AddThing(thing);

    // By now the thing may belong to somebody else, or have been destroyed and counted off already.
    ++thing.player->thingsOfType[type.id];
    // A thing destroyed during its own creation is counted, to balance the count already taken
    // off, but stays out of the lists. The caller still gets a reference to it and has to check
    // hasBeenDestroyed if that matters.
    if (thing.hasBeenDestroyed) return thing;
    general_.allThings.push_back(&thing);
    thing.player->things.push_back(&thing);
    return thing;
}

// Returns null when the kind or the tract is missing. The player is not checked and must be set.
Thing* ObjectFactory::CreateThingFromRequest(const CreateThingRequest& request) {
    if (!request.thingType) {
        general_.log.Warning("Trying to create thing with type null!");
        return nullptr;
    }
    if (!request.tract) {
        general_.log.Error("Thing init tract null");
        return nullptr;
    }
    // The request's ignoreFreePlaceFinding sets two placement fields, the second of them for
    // mobiles.
    Thing& thing = CreateThing(request.pos, *request.thingType, *request.tract, *request.player,
                               {.wallPoint = request.wallPoint,
                                .ignoreFreePlaceFinding = request.ignoreFreePlaceFinding,
                                .wasBought = request.wasBought,
                                .forceFreePlaceFindingForMobiles = request.ignoreFreePlaceFinding,
                                .cameFromLevelUp = request.cameFromLevelUp});
    // The spawner may have been swept since the request was made, and then nobody keeps track of
    // the new thing.
    if (Thing* spawner = request.addToThisThingsNoTargetSpawnedThings.Get()) {
        spawner->noTargetSpawnedThings.push_back(thing.handle);
    }
    // Has to come before Announce, which tells a replacement by this id.
    thing.preLevelUpThingPid = request.preLevelUpPermaId;
    Announce(thing, request, general_.listener);
    Inherit(thing, request);
    return &thing;
}

// Returns null, and takes nothing from the player, if the tract is missing or unfit or the
// resources fall short.
Thing* ObjectFactory::Buy(V2Int pos, const ThingType& type, Tract* tract, WallPoint* wallPoint, Player& player) {
    if (!tract) {
        general_.log.Info("Buytract null");
        return nullptr;
    }
    // Whether the buyer owns the tract is checked with the order, which the computer players do without.
    const BuyCheck check = tract->IsValidForBuyingForPlayer(player, &type);
    // Only these two answers stop the purchase here. Any other result of the check lets it go on.
    if (check == BuyCheck::TooMany || check == BuyCheck::WrongTerrain) {
        general_.log.Info("Buy order: tract not valid to buy: {}", type.name);
        return nullptr;
    }
    if (!HasResourcesToBuy(player, type)) return nullptr;
    Thing& thing = CreateThing(pos, type, *tract, player, {.wallPoint = wallPoint, .wasBought = true});
    // Paid only after the creation, which always yields a thing, so no refusal can come after the
    // payment. The buyer pays even if the thing has changed hands meanwhile.
    RemoveResourcesForBuying(player, type);
    return &thing;
}

Arrow& ObjectFactory::CreateArrow(const Shot& shot) {
    Arrow& arrow = general_.arrows.Add(general_, shot);
    // The arrow's speeds and target point are already set when the listener hears of it.
    general_.listener.OnArrowCreated(arrow);
    return arrow;
}

DeadThing& ObjectFactory::CreateDeadThing(V2Int pos, Tract& tract, const ThingType& type, const Thing* killingThing) {
    DeadThing& corpse = general_.deadThings.Add(general_, pos, tract, type, killingThing);
    // The corpse takes itself off this list when it ends.
    tract.deadThings.push_back(&corpse);
    return corpse;
}

// The corpses are dropped without leaving their tracts' lists, which works because the tracts are
// cleared too, before anything walks those lists again.
void ObjectFactory::RemoveAllMatchObjects() {
    general_.arrows.Clear();
    general_.deadThings.Clear();
    // These are plain pointers into the pool, so they go before its objects do.
    general_.allThings.clear();
    // Ends every remaining thing and turns the handles to them empty. The pool itself must stay,
    // since those handles still look at its slots.
    general_.thingPool.SweepAll();
    general_.connections.Clear();
    general_.tracts.Clear();
    // Pointed at one of the tracts just cleared.
    general_.bossTract = nullptr;
    general_.aStar.Reset();
}

void ObjectFactory::CreateEveryCreature() {
    for (const ThingType& type : general_.content.thingTypes) {
        if (!type.isSpell) CreateSpecimen(type);
    }
}

void ObjectFactory::CreateDLCCreatures() {
    for (const ThingType& type : general_.content.thingTypes) {
        if (!type.inDLCs.empty()) CreateSpecimen(type);
    }
}

void ObjectFactory::CreateTestableCreatures() {
    for (const int id : {kind::BanterMonster, kind::BanterMonsterQueen, kind::CyclopsWorker, kind::VoidCanal}) {
        CreateAtStart(id, 1);
    }
}

void ObjectFactory::CreateHorseArchers(int count) {
    // Only reports the lack. CreateAtStart then finds no tract either and creates nothing.
    if (!LocalStartTract()) general_.log.Error("Tract c null");
    CreateAtStart(kind::ExpertHorseArcher, count);
}

void ObjectFactory::CreateSuperDummy(int count) {
    CreateAtStart(kind::SuperDummy, count, slot::Monsters);
}

void ObjectFactory::CreateDragons(int count) {
    CreateAtStart(kind::RedDragon, count);
}

// Null when there is no local player, or when that player has no start tract.
Tract* ObjectFactory::LocalStartTract() const {
    return general_.locallyControlledPlayer ? general_.locallyControlledPlayer->startTract : nullptr;
}

// Blank kinds and walls are passed over. Dummies go to the monsters' slot, all others to the local
// player.
void ObjectFactory::CreateSpecimen(const ThingType& type) {
    if (type.IsBlank() || type.isWall) return;
    CreateAtStart(type.id, 1, type.isDummy ? std::optional(slot::Monsters) : std::nullopt);
}

// Without a slot, the things are the local player's.
void ObjectFactory::CreateAtStart(int thingTypeId, int count, std::optional<int> ownerSlot) {
    Tract* start = LocalStartTract();
    // A start tract implies a local player, so the pointer can be followed below without another
    // check.
    if (!start) return;
    // The slot changes only the owner: the things still appear in the local player's start tract.
    Player& owner = ownerSlot ? *general_.players[*ownerSlot] : *general_.locallyControlledPlayer;
    // The id doubles as the index into thingTypes. All the things are asked for at the same point,
    // the centre of the tract, and a count of 0 creates none.
    for (int i = 0; i < count; ++i)
        CreateThing(start->currentPos, general_.content.thingTypes[thingTypeId], *start, owner);
}

}  // namespace tl
