/*
 * Checks the one place where things are made, whether spawned, bought or requested. The tests look
 * at the lists and counters that a new thing must enter, at the payment for a purchase, and at the
 * extras that a request passes on. Refusals give a null pointer, and most are told apart by what
 * they log.
 */
#include "things/object_factory.h"

#include <gtest/gtest.h>

#include "support/simulation/drawn_map.h"
#include "things/create_thing_request.h"

namespace tl {
namespace {

struct Factory : testing::Test, DrawnMap {
    Factory() : DrawnMap(2, {{0, 2}}) { tract.owner = &You(); }

    CreateThingRequest RequestFor(int kindId) {
        return {.thingType = &Kind(kindId), .tract = &tract, .player = &You()};
    }

    // These references bind to the match that the DrawnMap base has already built; the constructor
    // body then makes the first tract yours.
    ObjectFactory& factory = general.factory;
    Tract& tract = At(0);
};

TEST_F(Factory, AThingIsListedOnceAndUnderItsRealOwner) {
    // The kind's fixed owner overrides the player passed in, so none of your lists or counts may
    // change.
    Kind(kind::Guard).alwaysForOwner = slot::Bandits;
    Thing& guard = factory.CreateThing({}, Kind(kind::Guard), tract, You());

    const std::vector<Thing*> onlyTheGuard{&guard};
    EXPECT_EQ(general.allThings, onlyTheGuard);
    EXPECT_EQ(tract.things, onlyTheGuard);
    EXPECT_EQ(Slot(slot::Bandits).things, onlyTheGuard);
    EXPECT_EQ(Slot(slot::Bandits).thingsOfType[kind::Guard], 1);
    EXPECT_TRUE(You().things.empty());
    EXPECT_EQ(You().thingsOfType[kind::Guard], 0);
}

TEST_F(Factory, ALoadedThingIsNotCountedAsMade) {
    Spawn(kind::Knight, slot::You, {});
    // While loading, a thing still counts among those present but not among those ever made, or
    // each load would inflate that total.
    general.loadingIsInProgress = true;
    Spawn(kind::Knight, slot::You, {});
    EXPECT_EQ(You().thingsOfType[kind::Knight], 2);
    EXPECT_EQ(You().thingsOfTypeCreatedEver[kind::Knight], 1);
}

TEST_F(Factory, OnlyAPurchaseThatIsMadeIsPaidFor) {
    ThingType& wall = Kind(kind::WoodWall);
    wall.prices = {30, 0, 5};
    wall.maxCountToSpawnInTract = 1;
    WallPoint& upper = tract.wallPoints[direction::Up];

    You().resources = {100, 0, 4};
    // Short by one of the third resource, 4 of 5. Being too poor is an ordinary refusal and logs
    // nothing.
    EXPECT_EQ(factory.Buy({}, wall, &tract, &upper, You()), nullptr);
    EXPECT_TRUE(log.lines.empty());

    You().resources = {100, 0, 10};
    // The position given is ignored for a wall: it stands at its wall point.
    const Thing* bought = factory.Buy({123, 456}, wall, &tract, &upper, You());
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->currentPos, upper.currentPos);

    // The limit of one per tract is already reached, so a free wall point and enough resources do
    // not help.
    EXPECT_EQ(factory.Buy({}, wall, &tract, &tract.wallPoints[direction::Down], You()), nullptr);
    EXPECT_TRUE(log.Mentions("Buy order: tract not valid to buy: " + wall.name));
    EXPECT_EQ(factory.Buy({}, wall, nullptr, nullptr, You()), nullptr);
    EXPECT_TRUE(log.Mentions("Buytract null"));
    // One payment in all: 100 - 30 = 70 and 10 - 5 = 5. The refused purchases took nothing.
    EXPECT_EQ(You().resources, (ResourceAmounts{70, 0, 5}));
}

TEST_F(Factory, ARequestHandsOnWhatItCarries) {
    Thing& spawner = Spawn(kind::Barracks, slot::You, {2000, 0});
    CreateThingRequest request = RequestFor(kind::Worker);
    request.addToThisThingsNoTargetSpawnedThings = spawner.handle;
    request.preLevelUpPermaId = 7;
    // Far more than the thing holds; the remainder stops at 1 instead of falling to zero or below.
    request.usedUpResources = 1'000'000;
    request.gainExtraLives = 2;
    request.gainXp = 500;
    request.traits = Traits{.hpMaxFactor = 2000};
    // The request names the thing harvested, a tree, and the worker ends up carrying that tree's
    // resource, wood.
    request.resourceThingType = &Kind(kind::Tree);
    request.resourceAmount = 10;
    request.moveTargetPos = At(2).currentPos;

    const Thing& worker = *factory.CreateThingFromRequest(request);
    EXPECT_EQ(spawner.noTargetSpawnedThings, std::vector{worker.handle});
    EXPECT_EQ(worker.preLevelUpThingPid, 7);
    EXPECT_EQ(worker.resourceAmountTotal, 1);
    EXPECT_EQ(worker.extraLives, 2);
    EXPECT_EQ(worker.xp, 500);
    // A factor of 2000 doubles the maximum health, so the traits have been applied and not merely
    // stored.
    EXPECT_EQ(worker.hpMax, 2 * worker.thingType->hp);
    EXPECT_EQ(worker.carringResourceType->id, resource::Wood);
    EXPECT_EQ(worker.carringResourceAmount, 10);
    EXPECT_TRUE(worker.IsCertainlyMovingToAnotherTractOrTractArea());
}

TEST_F(Factory, ARequestWithoutAKindOrATractMakesNothing) {
    EXPECT_EQ(factory.CreateThingFromRequest({.tract = &tract, .player = &You()}), nullptr);
    EXPECT_TRUE(log.Mentions("Trying to create thing with type null!"));
    EXPECT_EQ(factory.CreateThingFromRequest({.thingType = &Kind(kind::Guard), .player = &You()}), nullptr);
    EXPECT_TRUE(log.Mentions("Thing init tract null"));
}

TEST_F(Factory, ADeveloperGetsEveryCreatureAndTheMonstersTheDummies) {
    factory.CreateEveryCreature();
    for (const ThingType& type : content.thingTypes) {
        const Player& receiver = type.isDummy ? Slot(slot::Monsters) : You();
        // Blank entries, walls and spells must not appear at all, which the expected count of 0
        // checks.
        const bool isCreature = !type.IsBlank() && !type.isWall && !type.isSpell;
        EXPECT_EQ(tract.ThingsOfTypeCount(type), isCreature ? 1 : 0) << type.name;
        EXPECT_TRUE(!isCreature || receiver.thingsOfTypeCreatedEver[type.id] > 0) << type.name;
    }
}

}  // namespace
}  // namespace tl
