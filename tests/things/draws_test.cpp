/*
 * Counts how many random numbers one update of a thing consumes, so that a change in that number
 * fails a test. The fixture pushes timers far into the future and each test brings due just the
 * search or strike it wants measured.
 */
#include <gtest/gtest.h>

#include "support/simulation/drawn_map.h"

namespace tl {
namespace {

// One draw more or fewer changes every later one, and with them every recorded match.
struct Draws : testing::Test, DrawnMap {
    Draws() : DrawnMap(2, {{0, 2}}) {
        general.levelDuration = kLater;
        Step();
    }

    // With nothing coming due but what the test brings on.
    Thing& Calm(int kindId, int slotId, V2Int pos = {}) {
        Thing& thing = Spawn(kindId, slotId, pos);
        thing.timers.oneSec = thing.timers.slow = thing.seekTargetTimer = thing.checkForFreePlaceTimer = kLater;
        return thing;
    }

    int DrawsOfUpdate(Thing& thing) {
        return DrawsOf([&] { thing.CustomUpdate(); });
    }

    int DrawsOfSeek(Thing& thing) {
        // Without a target and with the timer at zero, the very next update has to search.
        thing.ResetTargetThing();
        thing.seekTargetTimer = 0;
        return DrawsOfUpdate(thing);
    }

    static constexpr int kLater = 100'000;
};

TEST_F(Draws, ASearchDrawsItsNextTimeALookNextDoorAndInACrowdWhomToPassOver) {
    Thing& guard = Calm(kind::Guard, slot::You);
    EXPECT_EQ(DrawsOfUpdate(guard), 0);
    EXPECT_EQ(DrawsOfSeek(guard), 2);

    for (int i = 0; i < 10; ++i) Calm(kind::Guard, slot::Bandits, {3000, 0});
    EXPECT_EQ(DrawsOfSeek(guard), 2);
    Calm(kind::Guard, slot::Bandits, {3000, 0});
    EXPECT_EQ(DrawsOfSeek(guard), 3);

    // A healer first shuffles the whole tract.
    Kind(kind::Guard).healAmount = 1000;
    // With the guard and eleven bandits in the tract this is 3 + 12 = 15 draws.
    EXPECT_EQ(DrawsOfSeek(guard), 3 + std::ssize(At(0).things));
}

TEST_F(Draws, EachShotDrawsItsErrorAndAComputerAtTheEdgeOfItsRangeOneMore) {
    ThingType& type = Kind(kind::Archer);
    type.range = 4000;
    type.projectileCount = 2;
    const Thing& target = Calm(kind::Guard, slot::Kingdom, {2000, 0});
    const struct {
        int slotId, distance, draws;
    } cases[] = {{slot::You, 3800, 4}, {slot::Bandits, 3799, 4}, {slot::Bandits, 3800, 5}};
    // The edge lies at 95% of the range: 3800 of 4000 costs the computer a fifth draw, 3799 does
    // not, and a person's archer pays four even at 3800.
    for (const auto& c : cases) {
        Thing& archer = Calm(kind::Archer, c.slotId, target.currentPos - V2Int{c.distance, 0});
        archer.targetThing = target.handle;
        archer.coolDown = 0;
        EXPECT_EQ(DrawsOfUpdate(archer), c.draws) << &c - cases;
    }
}

TEST_F(Draws, AHitDrawsItsStunAndTheSidestepOfAnIdleVictimAndEachAilmentDrawsEveryStep) {
    ThingType& type = Kind(kind::Knight);
    type.stun = 1;
    // A chance of zero still costs its draw, as the second strike shows.
    type.stunChance = 0;
    type.poisonDuration = type.burnDuration = kLater;
    Thing& victim = Calm(kind::Worker, slot::You);
    Thing& knight = Calm(kind::Knight, slot::Bandits, {1000, 0});
    knight.targetThing = victim.handle;
    knight.damage = 1;
    // The first strike finds the victim idle and pays two draws for its sidestep; by the second,
    // only the stun's draw is left.
    for (const int draws : {3, 1}) {
        knight.coolDown = 0;
        EXPECT_EQ(DrawsOfUpdate(knight), draws);
    }
    EXPECT_EQ(DrawsOfUpdate(victim), 2);
}

}  // namespace
}  // namespace tl
