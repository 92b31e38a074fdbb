/*
 * Checks how things plan a way and walk it: speed, waypoints, gates, collisions, knock-backs and
 * the edge of the map. An order fills the movement list, and Walk then steps the legs by hand,
 * without the rest of the match. That keeps positions exact to the unit, while the crowd test runs
 * the whole match because spreading out is not part of a leg's step.
 */
#include <gtest/gtest.h>

#include "support/simulation/drawn_map.h"
#include "things/object_factory.h"

namespace tl {
namespace {

// The lower left tract, around (0, 0), is joined to the right and upward. Only the legs of a thing are stepped.
struct Movement : testing::Test, DrawnMap {
    using TestMatch::Run;

    Movement() : DrawnMap(2, {{0, 2}, {0, 1}, {2, 3}}) { Kind(kind::Guard).speed = 50; }

    static void Walk(Thing& thing, int steps = 1) {
        // A step can destroy the thing, after which it must not be stepped again.
        for (int step = 0; step < steps && !thing.hasBeenDestroyed; ++step) {
            // The real speed has to be fresh before the move, since terrain, traits and frost may
            // have changed since the last step.
            thing.CalculateRealSpeedWithTerrain();
            thing.MoveThePositions();
        }
    }

    Thing& Guard(V2Int position, int slotId = slot::You) {
        Thing& guard = Spawn(kind::Guard, slotId, position);
        // Traits are drawn at random on creation and could alter the speed of 50 that the expected
        // numbers rest on.
        guard.traits = {};
        return guard;
    }

    static constexpr int kLongEnough = 1000;
    const TerrainType& lake = content.terrainTypes[terrain::FishyLake];
};

TEST_F(Movement, SpeedFollowsTerrainTraitAndFrost) {
    TerrainType marsh = lake;
    marsh.penaltySpeedFactor = 400;
    const struct {
        const TerrainType* terrain;
        int penaltyTrait, freezeFactor, expected;
    } cases[] = {
        {At(0).terrainType, 1000, 1000, 50}, {&marsh, 1000, 1000, 20}, {&marsh, 500, 1000, 35}, {&marsh, 500, 500, 17}};

    Thing& guard = Guard({});
    // The marsh leaves 50 * 0.4 = 20, a loss of 30. A penalty trait of 500 halves that loss,
    // giving 35, and frost of 500 halves the rest to 17.5, cut to 17.
    for (const auto& [terrain, penaltyTrait, freezeFactor, expected] : cases) {
        At(0).terrainType = terrain;
        guard.traits.terrainPenaltyFactor = penaltyTrait;
        guard.freezeFactor = freezeFactor;
        guard.CalculateRealSpeedWithTerrain();
        EXPECT_EQ(guard.realSpeed, expected);
    }
}

TEST_F(Movement, AWalkGathersSpeedAndEndsWithinAStepAndAHalf) {
    Thing& guard = Guard({});
    guard.MoveToPoint({-3000, 0});
    Walk(guard, 12);
    EXPECT_EQ(guard.hspeed, -46);
    Walk(guard);
    EXPECT_EQ(guard.hspeed, -48);
    EXPECT_TRUE(guard.isMirrored);

    // At a speed of 48, a step and a half is 72. From 73 away the guard still takes a step and is
    // then 25 away, which is near enough to end the walk.
    guard.currentPos = {-3000 + 73, 0};
    Walk(guard);
    EXPECT_EQ(guard.currentPos.x, -3000 + 25);
    Walk(guard);
    // Arrival takes two steps: after the first the thing still counts as moving, though it no
    // longer changes its place.
    EXPECT_TRUE(guard.IsMoving());
    Walk(guard);
    EXPECT_FALSE(guard.IsMoving());
    EXPECT_EQ(guard.currentPos.x, -3000 + 25);
}

TEST_F(Movement, CrossingACorridorTakesTheNextTractRevealsItsNeighboursAndWaterQuenches) {
    At(2).ChangeTerrain(lake);
    Thing& guard = Guard({});
    guard.burn = {.duration = 5000, .dps = 1000};
    EXPECT_FALSE(At(3).isVisible);

    guard.MoveToPoint({8000, 0});
    Walk(guard, kLongEnough);
    EXPECT_EQ(guard.tract, &At(2));
    EXPECT_EQ(guard.currentTractArea, area::Disc);
    EXPECT_TRUE(At(0).things.empty());
    EXPECT_EQ(At(2).owner, &You());
    EXPECT_TRUE(At(3).isVisible);
    // Walk does not run ailments down, so just the entry into the water can have ended the burn.
    EXPECT_EQ(guard.burn.duration, 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Movement, AFighterTurnsOnAForeignGateFromWhicheverSideItIsOn) {
    // The storehouse gives Kingdom a presence in the tract before its wall goes up there.
    Spawn(kind::Storehouse, slot::Kingdom, At(2).currentPos);
    const Thing& gate = BuildWall(slot::Kingdom, At(2), direction::Left);
    const struct {
        V2Int from, to, stopsAt;
    } cases[] = {{{0, 0}, {9000, 0}, gate.wallPoint->attackPointOutside},
                 {{9000, 0}, {0, 0}, gate.wallPoint->attackPointInside}};

    // The same gate is met from both sides, and the guard must halt at the attack point on its own
    // side, within the step and a half of 72.
    for (const auto& [from, to, stopsAt] : cases) {
        Thing& guard = Guard(from);
        guard.MoveToPoint(to);
        Walk(guard, kLongEnough);
        EXPECT_EQ(guard.targetThing, &gate);
        EXPECT_LE(V2Int::Distance(guard.currentPos, stopsAt), 72);
    }

    // A thing of the gate's owner walks through the same gate unhindered.
    Thing& defender = Guard({9000, 0}, slot::Kingdom);
    defender.MoveToPoint({0, 0});
    Walk(defender, kLongEnough);
    EXPECT_EQ(defender.tract, &At(0));
}

TEST_F(Movement, ANewPlanDoesNotTurnBackToAGateThatHasBeenPassed) {
    Thing& guard = Guard({});
    // By x = 4700 the guard is past the gate's inner point, so a plan made from there must go on
    // to the outer one.
    const V2Int outerGate = At(0).wallPoints[direction::Right].attackPointOutside;
    guard.MoveToPoint({11000, 0});
    while (guard.currentPos.x < 4700) Walk(guard);

    guard.MoveToPoint({11000, 2000});
    EXPECT_EQ(guard.movementList.front().pos, outerGate);
    guard.ApplyMouseMovementOrder({11000, -2000}, false);
    EXPECT_EQ(guard.movementList.front().pos, outerGate);

    guard.StopAllMovements();
    guard.MoveToPoint({11000, 0});
    // With the old plan dropped there is no gate to carry over, and the new plan starts from where
    // the guard stands.
    EXPECT_EQ(guard.movementList.front().pos, guard.currentPos);
}

TEST_F(Movement, WithoutAPathThePlanStaysAndAWaypointOffTheMapEndsTheThing) {
    Thing& guard = Guard({});
    guard.MoveToPoint({1000, 0});
    guard.MoveToPoint({5500, 5500});
    // The failed request is logged and leaves the earlier destination in force.
    EXPECT_EQ(guard.movementList.back().pos, (V2Int{1000, 0}));
    EXPECT_TRUE(log.Mentions("Moving to point: tract null"));

    // Planning would refuse this point, so the list is written directly to bring the walk itself
    // to a waypoint without a tract.
    guard.movementList = {{{5500, 5500}}};
    guard.currentPos = At(2).currentPos;
    Walk(guard);
    EXPECT_TRUE(log.Mentions("Current move tract null!"));
    EXPECT_TRUE(guard.hasBeenDestroyed);
    // Destruction in the middle of a step must not leave the thing listed in the tract it was
    // standing in.
    EXPECT_TRUE(At(2).things.empty());
}

TEST_F(Movement, AKnockBackOverridesBothTheWalkAndAStun) {
    Thing& guard = Guard({});
    guard.MoveToPoint({0, 3000});
    guard.stunDuration = 1000;
    guard.beingKnockedBack = true;
    guard.knockBackTargetPos = {1000, 0};
    Walk(guard, 2);
    // Each step covers a tenth of what remains: 100 of 1000, then 90 of 900, which makes 190.
    EXPECT_EQ(guard.currentPos, (V2Int{190, 0}));
    Walk(guard, 100);
    EXPECT_FALSE(guard.beingKnockedBack);
    EXPECT_LE(V2Int::Distance(guard.currentPos, {1000, 0}), 50);
}

TEST_F(Movement, AThingPushedOffTheMapIsPulledBack) {
    Thing& guard = Guard({});
    guard.currentPos = {-7000, 0};
    Walk(guard);
    EXPECT_EQ(guard.currentPos, (V2Int{-3000, 0}));
    EXPECT_EQ(log.warnings.size(), 1U);
}

TEST_F(Movement, ACarriedThingFollowsItsCarrierAndIsNotInItsWay) {
    Thing& carrier = Guard({});
    Thing& cargo = Guard({500, 0});
    carrier.SetTransportingThing(cargo);
    carrier.currentPos = {0, 700};
    Walk(cargo);
    EXPECT_EQ(cargo.currentPos, carrier.currentPos);
    EXPECT_EQ(carrier.ThingThatCollidesUsAtOffset({}), nullptr);

    const Thing& bystander = Guard({1001, 700});
    EXPECT_EQ(carrier.ThingThatCollidesUsAtOffset({}), nullptr);
    // Things of this size touch at 1000 apart but not at 1001, so moving one unit closer is what
    // makes the bystander collide.
    EXPECT_EQ(carrier.ThingThatCollidesUsAtOffset({1, 0}), &bystander);
    // A negative radius finds no collision even on the very same spot.
    EXPECT_EQ(carrier.ThingThatCollidesUsAtPosition(bystander.currentPos, -1), nullptr);
}

TEST_F(Movement, ACrowdSpreadsOutExceptForThoseOrderedToTheirPlace) {
    Guard({});
    Thing& ordered = Guard({});
    // A certain position pins the thing: the others have to make way around it.
    ordered.certainPos = ordered.currentPos;
    const Thing& free = Guard({});
    Run(2000);
    EXPECT_EQ(ordered.currentPos, V2Int::Zero());
    EXPECT_NE(free.currentPos, V2Int::Zero());
}

TEST_F(Movement, BuildingsFindRoomOfTheirOwnWhileUnitsMayShareASpot) {
    const ThingType& farm = Kind(kind::Farm);
    for (int i = 0; i < 8; ++i) {
        // Every farm is asked for at the same corner point, so the factory has to look for another
        // place within the tract, clear of the earlier farms.
        const Thing& built = general.factory.CreateThing({4900, 4900}, farm, At(0), You());
        EXPECT_TRUE(At(0).PointIsInTractNoConnections(built.currentPos, 1000));
        EXPECT_EQ(built.ThingThatCollidesUsAtPosition(built.currentPos, farm.placementRadius), nullptr);
    }
    const V2Int taken = At(0).things[0]->currentPos;
    // A unit gets exactly the point asked for, although a farm stands there.
    EXPECT_EQ(general.factory.CreateThing(taken, Kind(kind::Guard), At(0), You()).currentPos, taken);
}

TEST_F(Movement, OnlyAPersonSendsAThingWhereItWouldNotGo) {
    Kind(kind::Guard).waterWalkingType = Walking::Avoids;
    At(2).ChangeTerrain(lake);
    At(3).contentIsCreated = false;
    const Thing& bandit = Guard({}, slot::Bandits);
    const Thing& yours = Guard({});

    EXPECT_TRUE(bandit.CanMoveToPoint(At(1).currentPos, 0));
    // Tract 2 is water, which guards now avoid, and tract 3 has no content yet; the computer
    // refuses both, a person's order is accepted.
    for (const int tractId : {2, 3}) {
        EXPECT_FALSE(bandit.CanMoveToPoint(At(tractId).currentPos, 0));
        EXPECT_TRUE(yours.CanMoveToPoint(At(tractId).currentPos, 0));
    }
}

TEST_F(Movement, AWallIsApproachedHeadOnAndAnythingElseFromAround) {
    Thing& guard = Guard({});
    const Thing& wall = BuildWall(slot::You, At(0), direction::Left);
    // Both draws are made even though the wall's exact position is used, so the count does not
    // depend on what is approached.
    EXPECT_EQ(DrawsOf([&] { guard.MoveToThing(wall); }), 2);
    EXPECT_EQ(guard.movementList.back().pos, wall.currentPos);

    const Thing& tree = Spawn(kind::Tree, slot::Monsters, {2000, 0});
    // Copied after the tree is spawned, because spawning draws too. The x offset has to be drawn
    // before the y offset.
    RandomMT expected = general.rnd;
    const int dx = expected.Range(-800, 801);
    const int dy = expected.Range(-800, 801);
    guard.MoveToThing(tree);
    EXPECT_EQ(guard.movementList.back().pos, (V2Int{2000 + dx, dy}));
}

TEST_F(Movement, WanderingLeavesTheTractsNeighboursInTheirOrder) {
    Thing& guard = Guard({});
    std::vector<int> visits(4);
    for (int trip = 0; trip < 20; ++trip) {
        guard.StopAllMovements();
        guard.WanderAround();
        ++visits[general.TractWithPoint(guard.movementList.back().pos)->id];
        // Trying the neighbours in random order must not reorder the tract's own list, as a
        // direction is looked up through it.
        ASSERT_EQ(At(0).ConnectedTractInDirection(direction::Right), &At(2));
    }
    EXPECT_GT(visits[1], 0);
    EXPECT_GT(visits[2], 0);
    EXPECT_TRUE(guard.ignoreTargetSeekingUntilStop);
}

TEST_F(Movement, AThingThrownPastTheRimLandsOnTheNearestTractAndStandsStill) {
    Thing& guard = Guard({});
    guard.ApplyMouseMovementOrder({0, 3000}, false);
    guard.beingKnockedBack = true;
    guard.JumpToPoint(At(2).currentPos + V2Int{0, -6000});

    // The point lies 6000 below the tract's centre and is brought back to 4800, inside the rim.
    EXPECT_EQ(guard.currentPos, (At(2).currentPos + V2Int{0, -4800}));
    EXPECT_TRUE(At(0).things.empty());
    EXPECT_EQ(guard.tract, &At(2));
    EXPECT_FALSE(guard.IsMoving() || guard.beingKnockedBack || guard.certainPos);
}

}  // namespace
}  // namespace tl
