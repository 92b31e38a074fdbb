/*
 * Checks the ailments a thing can suffer, namely poison, fire, frost, stun and sleep, along with
 * regeneration and poisonous ground. Tests apply an ailment directly or through a kind's hit, let
 * the match run for a set time, and compare health, speed or position. The times chosen lie just
 * before and just after the moment an ailment should end.
 */
#include "things/scene.h"

namespace tl {
namespace {

using Status = Scene;

TEST_F(Status, PoisonAndFireTakeTheirDamagePerSecondAndEnd) {
    // Both ailments share a signature, so one body tests them through a pointer to the method.
    for (const auto apply : {&Thing::ApplyPoison, &Thing::ApplyBurn}) {
        Thing& post = SpawnPost({}, 10);
        (post.*apply)(20'000, 5000, nullptr);
        (post.*apply)(1000, 1000, nullptr);
        // The second, weaker dose must not replace the first: 5000 a second for 20 seconds makes
        // about 100'000, while the weaker one would do about 1000.
        Run(20'000);

        const int wounds = Wounds(post);
        EXPECT_EQ(wounds % 320, 0);  // four steps' worth at a time, and armour is no help
        EXPECT_NEAR(wounds, 100'000, 20'000);
        EXPECT_EQ(post.poison.dps + post.burn.dps, 0);
        Run(1000);
        EXPECT_EQ(Wounds(post), wounds);
    }
}

TEST_F(Status, APoisonersSideGetsTheKillAfterThePoisonerIsGone) {
    Thing& assassin = Spawn(kind::AssassinWarrior, you, {});
    Thing& post = SpawnPost({1000, 0});
    post.hp = 100'000;
    post.ApplyPoisonAndOthersToAThing(*assassin.thingType, &assassin);
    // The poison is still at work when its dealer is gone, so the kill has to be credited through
    // the player and not the thing.
    assassin.DestroySimple(nullptr, true);

    EXPECT_TRUE(RunUntil([&] { return you.thingsOfTypeFraggedEver[kPost] == 1; }));
}

TEST_F(Status, WhatIsImmune) {
    Thing& storehouse = Spawn(kind::Storehouse, you, {});
    Thing& tower = Spawn(kind::Tower, you, {2000, 0});
    for (Thing* building : {&storehouse, &tower}) {
        building->ApplyPoison(5000, 1000, nullptr);
        building->ApplyStun(5000);
    }
    EXPECT_EQ(storehouse.poison.duration, 0);
    EXPECT_EQ(tower.poison.duration, 5000);
    EXPECT_EQ(tower.stunDuration, 0);

    ground.isWater = true;
    storehouse.ApplyBurn(5000, 1000, nullptr);
    // On water a burn of 5000 is cut to 300.
    EXPECT_EQ(storehouse.burn.duration, 300);
}

TEST_F(Status, FrostSlowsWalkingAndStrikingUntilItThaws) {
    Thing& guard = Spawn(kind::Guard, you, {});
    // Halves the effect of frost: a freeze to 0 would stop the guard, but with this trait it keeps
    // half its speed.
    guard.traits.freezeFactorFactor = 500;
    guard.ApplyFreeze(500, 0);
    guard.ApplyFreeze(1000, 600);
    guard.coolDown = 1000;

    Run(800);
    // The two freezes merge into the stronger cold and the longer time. At 800 the first one's 500
    // have passed, yet the speed is still half of 30.
    EXPECT_EQ(guard.realSpeed, 15);
    // Half speed applies to the cooldown too: 800 of time takes off just 400.
    EXPECT_EQ(guard.coolDown, 600);
    Run(250);
    EXPECT_EQ(guard.realSpeed, 30);
}

TEST_F(Status, AStunnedThingNeitherWalksNorCoolsDown) {
    Thing& guard = Spawn(kind::Guard, you, {-3000, 0});
    OrderTo(guard, {3000, 0});
    Run(500);
    // In thousandths, so the stun is certain.
    Kind(kind::HammerLord).stunChance = 1000;
    guard.ApplyPoisonAndOthersToAThing(Kind(kind::HammerLord), nullptr);
    const V2Int stunnedAt = guard.currentPos;
    const int coolDown = guard.coolDown;

    // The stun lasts about 2000, so the guard stands still at 1950 and walks again by 2050.
    Run(1950);
    EXPECT_EQ(guard.currentPos, stunnedAt);
    EXPECT_EQ(guard.coolDown, coolDown);
    Run(100);
    EXPECT_NE(guard.currentPos, stunnedAt);
}

TEST_F(Status, ALullingHitPutsToSleepAndAnyOtherWakes) {
    Kind(kind::Guard).targetSleepDuration = 5000;
    Thing& luller = Spawn(kind::Guard, you, {});
    Thing& knight = Spawn(kind::Knight, foe, {1000, 0});
    luller.coolDown = 0;
    luller.targetThing = knight.handle;

    Run(8000);
    EXPECT_GT(Wounds(knight), 0);
    // Each hit would wake the knight but also lulls it again, so in 8000 it never gets to strike
    // back.
    EXPECT_EQ(Wounds(luller), 0);

    // This damage has no dealer and no lull, so nothing puts the knight back to sleep.
    knight.TakeDamage({.amount = 1000});
    EXPECT_FALSE(knight.IsAsleep());
}

TEST_F(Status, AnotherLullLengthensASleepButNeverShortensIt) {
    Kind(kind::HammerLord).targetSleepDuration = 5000;
    Thing& napper = Spawn(kind::Guard, you, {});
    Thing& sleeper = Spawn(kind::Guard, you, {2000, 0});
    napper.FallAsleep(1000);
    sleeper.FallAsleep(Thing::kUntilWoken);
    // The lull of 5000 outlasts the napper's 1000 and replaces it, but must not put an end to a
    // sleep that lasts until woken.
    for (Thing* thing : {&napper, &sleeper}) thing->ApplyPoisonAndOthersToAThing(Kind(kind::HammerLord), nullptr);

    Run(4900);
    EXPECT_TRUE(napper.IsAsleep());
    Run(200);
    EXPECT_FALSE(napper.IsAsleep());
    EXPECT_TRUE(sleeper.IsAsleep());
}

TEST_F(Status, WakingOneThatWasPlacedAsleepWakesItsSideInTheTract) {
    Thing& ruins = Spawn(kind::SunkenRuins, foe, {});
    const Thing& ally = Spawn(kind::SunkenRuins, foe, {3000, 0});
    const Thing& nextDoor = Spawn(kind::SunkenRuins, foe, kNextDoor);
    // Only the first ruins are hit; the ally wakes because it shares their tract, and the one next
    // door sleeps on.
    ruins.TakeDamage({.amount = 1000});

    EXPECT_FALSE(ally.IsAsleep());
    EXPECT_TRUE(nextDoor.IsAsleep());
}

TEST_F(Status, RegenerationAddsTheAuraAndMayBeDecay) {
    Kind(kind::Knight).naturalRegen = -2000;
    // Kept in the other tract, out of the druid's reach, to show the natural rate alone.
    Thing& alone = Spawn(kind::Guard, you, kNextDoor);
    const Thing& decaying = Spawn(kind::Knight, you, kNextDoor + V2Int{2000, 0});
    Thing& blessed = Spawn(kind::Guard, you, {});
    Spawn(kind::Druid, you, {2000, 0});
    alone.hp = blessed.hp = 1000;

    Run(3100);
    EXPECT_EQ(alone.hp, 1000 + 3 * 500);
    // The druid adds 500 to the guard's own 500, so three ticks give 3000.
    EXPECT_EQ(blessed.hp, 1000 + 3 * 1000);
    EXPECT_EQ(Wounds(decaying), 3 * 2000);
}

TEST_F(Status, PoisonedGroundDrivesTheComputersWoundedHomeAndQuickensPumpkins) {
    TerrainType swamp = ground;
    swamp.poisonDuration = 2000;
    swamp.poisonDps = 1000;
    TractAt({}).terrainType = &swamp;
    Thing& monster = Spawn(kind::Knight, Slot(slot::Monsters), {});
    // Half its health is gone, which makes this computer-owned knight one of the wounded that
    // leave for the next tract.
    monster.hp = monster.hpMax / 2;

    EXPECT_TRUE(RunUntil([&] { return monster.poison.duration > 0; }, 1100));
    EXPECT_TRUE(RunUntil([&] { return monster.tract == &TractAt(kNextDoor); }));

    monster.DestroySimple(nullptr, true);
    Spawn(kind::BigFarm, you, {});
    EXPECT_TRUE(RunUntil([&] { return !All(kind::EnormousFarm).empty(); }, 31'000));
    EXPECT_EQ(All(kind::PumpkinMan).size(), 1u);
}

TEST_F(Status, EachAilmentCanBeEndedAtOnce) {
    Thing& guard = Spawn(kind::Guard, you, {});
    guard.ApplyPoison(5000, 9000, nullptr);
    guard.ApplyBurn(5000, 9000, nullptr);
    guard.ApplyFreeze(5000, 300);
    guard.ApplyStun(5000);
    guard.FallAsleep(5000);
    for (const auto end :
         {&Thing::RemovePoison, &Thing::RemoveBurn, &Thing::RemoveFreeze, &Thing::RemoveStun, &Thing::WakeUp}) {
        (guard.*end)();
    }
    Run(500);
    // Either damage left running would show by now: 9000 a second takes about 4500 in this time.
    EXPECT_EQ(Wounds(guard), 0);
    EXPECT_EQ(guard.coolDownMultiplier, 1000);
}

}  // namespace
}  // namespace tl
