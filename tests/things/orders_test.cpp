/*
 * Checks what a player's orders do to things. Some tests queue an order for the selected things
 * and let a turn carry it out; others call the thing's own order method and look at its target or
 * movement directly. Groups, attack moves, towers, clicks and sleepers are covered.
 */
#include <gmock/gmock.h>

#include "support/simulation/test_match.h"

namespace tl {
namespace {

using testing::ElementsAre;

class ThingOrders : public testing::Test, public TestMatch {
protected:
    using TestMatch::Run;

    // In the match's very first instant every thing counts as asleep.
    ThingOrders() {
        // A step after the empty start takes the match past that instant, so that orders given by
        // the tests are heeded.
        StartEmpty();
        Step();
    }
};

TEST_F(ThingOrders, AGroupSentToOnePointArrivesOnSeparatePlaces) {
    const Thing& first = Spawn(kind::Guard, slot::You, AtHome(-3000));
    const Thing& second = Spawn(kind::Guard, slot::You, AtHome(-3000, 1000));
    Select({&first, &second});
    general.AddOrderMoveAllSelected(AtHome(2000), You(), false);
    // The order is only queued until a turn passes; the places are handed out then.
    Turn();
    ASSERT_TRUE(first.certainPos && second.certainPos);
    // With one shared place the two would keep pushing each other from it.
    EXPECT_NE(first.certainPos, second.certainPos);

    ASSERT_TRUE(RunUntil([&] { return !first.IsMoving() && !second.IsMoving(); }));
    // Each stands beside the point rather than on it, so the check allows 1500 around it.
    for (const Thing* thing : {&first, &second}) EXPECT_LT(V2Int::Distance(thing->currentPos, AtHome(2000)), 1500);
}

TEST_F(ThingOrders, OnlyAnAttackMoveStopsForAnEnemyOnTheWay) {
    for (const bool attackMove : {false, true}) {
        // Each round gets a fresh match, so the first knight and storehouse cannot influence the
        // second.
        StartEmpty();
        Thing& knight = Spawn(kind::Knight, slot::You, AtHome(-4000));
        // It stands 2000 to the side of the straight way, so the knight meets it without being
        // blocked.
        Spawn(kind::Storehouse, slot::Bandits, AtHome(0, 2000));
        knight.ApplyMouseMovementOrder(AtHome(4000), attackMove);
        Run(500);
        EXPECT_EQ(static_cast<bool>(knight.targetThing), attackMove);
    }
}

TEST_F(ThingOrders, ATowerIsOnlyAimedAndAPointOffTheMapMovesNobody) {
    Thing& tower = Spawn(kind::Tower, slot::You, AtHome());
    Tract* neighbour = Home().connectedTracts.front();
    tower.ApplyMouseMovementOrder(neighbour->currentPos, false);
    // A tower cannot walk, so an order to a neighbouring tract sets where it looks for targets.
    EXPECT_EQ(tower.seekTargetsInConnectedTract, neighbour);
    EXPECT_FALSE(tower.IsMoving());

    Thing& guard = Spawn(kind::Guard, slot::You, AtHome(2000));
    guard.ApplyMouseMovementOrder({-50000, 0}, true);
    EXPECT_FALSE(guard.IsMoving());
    // Exactly one error: the guard's order logs it, and the tower's order logged nothing.
    EXPECT_THAT(log.errors, ElementsAre("Mousemovement tract null!"));
}

TEST_F(ThingOrders, AClickedThingBecomesTheTargetOfThoseWhoCanActOnIt) {
    // Lets the last two cases test carrying: a knight takes an archer aboard but not another
    // knight, which is a transporter as well.
    content.thingTypes[kind::Knight].isTransporter = true;
    const struct {
        int actor, clicked, clickedOwner, wound;
        bool targets;
    } cases[] = {
        {kind::Guard, kind::Archer, slot::Bandits, 0, true}, {kind::Guard, kind::Archer, slot::You, 0, false},
        {kind::Worker, kind::Tree, slot::Monsters, 0, true}, {kind::Guard, kind::Tree, slot::Monsters, 0, false},
        {kind::Healer, kind::Archer, slot::You, 1, true},    {kind::Healer, kind::Archer, slot::You, 0, false},
        {kind::Knight, kind::Archer, slot::You, 0, true},    {kind::Knight, kind::Knight, slot::You, 0, false},
    };
    // Nothing steps between the rounds, so the things piling up on the same spots do not act on
    // each other.
    for (const auto& expected : cases) {
        Thing& actor = Spawn(expected.actor, slot::You, AtHome());
        Thing& clicked = Spawn(expected.clicked, expected.clickedOwner, AtHome(2000));
        // A single missing point is enough for a healer to accept a friend; at full health the
        // same friend is refused.
        clicked.hp -= expected.wound;
        actor.ApplyRightClickingAction(clicked);
        EXPECT_EQ(actor.targetThing == &clicked, expected.targets) << &expected - cases;
    }
}

TEST_F(ThingOrders, AWorkerRemembersItsResourceAndASleeperIgnoresTheClick) {
    const Thing& worker = Spawn(kind::Worker, slot::You, AtHome());
    Thing& sleeper = Spawn(kind::Worker, slot::You, AtHome(0, 1000));
    const Thing& farm = Spawn(kind::Farm, slot::You, AtHome(3000));
    // Both workers are selected and get the same order, so sleep is the only reason for their
    // different outcomes.
    sleeper.FallAsleep(5000);
    Select({&worker, &sleeper});
    general.AddOrderRightClickAThing(farm, You());
    Turn();

    EXPECT_EQ(worker.preferredTargetThing, &farm);
    // The farm stands for food, and the worker keeps that resource as well as the farm itself.
    EXPECT_EQ(worker.preferredResource->id, resource::Food);
    EXPECT_FALSE(sleeper.preferredTargetThing);
}

TEST_F(ThingOrders, EachReasonToGoForAThingHalvesTheGatheredSpeed) {
    // Gives the guard two reasons at once: the archer is an enemy to strike and a wounded thing to
    // heal.
    content.thingTypes[kind::Guard].healAmount = 1000;
    Thing& guard = Spawn(kind::Guard, slot::You, AtHome());
    Thing& wounded = Spawn(kind::Archer, slot::Bandits, AtHome(2000));
    wounded.hp = 1;
    guard.speedingUpMultiplier = 1000;
    guard.ApplyRightClickingAction(wounded);
    // Halved once for each reason: 1000 to 500 to 250.
    EXPECT_EQ(guard.speedingUpMultiplier, 250);
}

}  // namespace
}  // namespace tl
