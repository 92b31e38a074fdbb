/*
 * Plays out work in simulated time: gathering and delivering, payouts, healing, spawning, and
 * carrying or launching other things. Tests spawn their cast through the scene, give orders or set
 * fields directly, let time pass with Run or RunUntil, and then read resources, xp, targets or
 * counts. Changes made through Kind(...) alter the thing type itself, so they reach the things of
 * that kind and not just one of them.
 */
#include "things/arrow.h"
#include "things/object_factory.h"
#include "things/scene.h"

namespace tl {
namespace {

class Work : public Scene {
protected:
    // Skips the gathering half of the job, so that a test sees the delivery alone. Resource,
    // source type and amount are filled in together because they describe one load.
    Thing& SpawnLadenWorker(int kindId, Player& player, V2Int pos) {
        Thing& worker = Spawn(kindId, player, pos);
        worker.carringResourceType = Kind(kind::Tree).resourceType;
        worker.carringResourceThingType = &Kind(kind::Tree);
        worker.carringResourceAmount = 100;
        return worker;
    }
};

TEST_F(Work, AWorkerFellsTheTreeItIsSentToAndBringsItAllHome) {
    Spawn(kind::Storehouse, you, {});
    const Thing& nearerFood = Spawn(kind::Farm, you, {0, 1500});
    Thing& tree = Spawn(kind::Tree, Slot(slot::Monsters), {3000, 0});
    tree.resourceAmountTotal = 23;
    const Thing& worker = Spawn(kind::Worker, you, {-1000, 0});
    OrderOnto(worker, tree);

    // The tree's 23 wood comes home as 10, 10 and 3. Each wait asks for an exact total, so a load
    // that jumped past one of them would fail the test.
    for (const int wood : {10, 20, 23}) ASSERT_TRUE(RunUntil([&] { return you.resources[resource::Wood] == wood; }));
    EXPECT_TRUE(All(kind::Tree).empty());
    EXPECT_EQ(All(kind::WoodRubble).size(), 1u);
    // The farm is about 1800 away from the worker's start and the tree 4000, so an untouched farm
    // shows that the order outweighs distance.
    EXPECT_EQ(nearerFood.resourceAmountTotal, 220);
    EXPECT_EQ(worker.xp, 6 * 1000);
}

TEST_F(Work, WorkersPreferTheirResourceButOnlyWorkWhereTheyCanDeliver) {
    Spawn(kind::Tree, Slot(slot::Monsters), {1500, 0});
    const Thing& worker = Spawn(kind::Worker, you, {});
    const Thing& farm = Spawn(kind::Farm, you, {-3000, 0});
    // Tree and farm are both there, but without a storehouse neither becomes a target.
    EXPECT_FALSE(RunUntil([&] { return bool(worker.targetThing); }, 3000));

    Spawn(kind::Storehouse, you, {0, 2000});
    // The farm is twice as far away as the tree, so it is chosen by preference and not by
    // distance.
    EXPECT_TRUE(RunUntil([&] { return worker.targetThing == &farm; }, 3000));
}

TEST_F(Work, ADeliveryIsMultipliedByStorehouseWorkerStrengthAndTrait) {
    foe.isHumanPlayer = false;
    general.activeAIStrength = 200;
    Spawn(kind::FruitfulStorehouse, foe, {});
    // profitFactor counts in thousandths, so 1200 is the last factor, 1.2. The load grows and
    // shrinks as 100, 150, 300, 90, 108.
    SpawnLadenWorker(kind::CyclopsWorker, foe, {500, 0}).traits.profitFactor = 1200;

    // Stops at the first income, so the sum below belongs to a single load.
    ASSERT_TRUE(RunUntil([&] { return foe.resources[resource::Wood] > 0; }));
    EXPECT_EQ(foe.resources[resource::Wood], 108);  // 100 x 1.5 x 2 x 0.3 x 1.2
}

TEST_F(Work, AWorkerThatLevelsUpKeepsItsLoadUnlessItHasJustDeliveredIt) {
    Spawn(kind::Storehouse, you, {});
    Thing& delivering = SpawnLadenWorker(kind::Worker, you, {500, 0});
    // One xp short of the next level, so that the delivery itself tips it over.
    delivering.xp = delivering.xpMax - 1;
    Thing& onItsWay = SpawnLadenWorker(kind::PumpkinWorker, you, kNextDoor);
    onItsWay.GainXp(onItsWay.xpMax);

    Run(10'000);
    EXPECT_EQ(All(kind::MasterWorker).size(), 1u);
    EXPECT_EQ(you.resources[resource::Wood], 100);
    // This one levelled up before it reached the storehouse, so its successor must take over the
    // load. The 100 wood above came from the other worker alone.
    EXPECT_EQ(All(kind::PumpkinCrafter).at(0)->carringResourceAmount, 100);
}

TEST_F(Work, ABankPaysEveryPeriod) {
    Spawn(kind::Bank, you, {}).traits.profitFactor = 1500;
    // The extra 100 ms put the third payment safely inside the run and leave the fourth far
    // outside it. The 12 gold a period already include the factor of 1.5.
    Run(3 * 4000 + 100);
    EXPECT_EQ(you.resources[resource::Gold], 3 * 12);
}

TEST_F(Work, AHealerCuresAndHealsFourTimesAsMuchInPeace) {
    // Without regeneration, a rise in hp can come from the healer alone.
    Kind(kind::RoyalGuard).naturalRegen = 0;
    const Thing& healer = Spawn(kind::Healer, you, {});
    Thing& patient = Spawn(kind::RoyalGuard, you, {2000, 0});
    patient.hp = 1'000'000;
    patient.ApplyPoison(60'000, 0, nullptr);
    // Measures the first rise in hp. The result of RunUntil is not checked here, but if no healing
    // comes the difference is not positive and the caller's expectation fails.
    const auto nextHealing = [&] {
        const int before = patient.hp;
        RunUntil([&] { return patient.hp > before; });
        return patient.hp - before;
    };

    EXPECT_NEAR(nextHealing(), 120'000, 100);
    EXPECT_EQ(patient.poison.duration, 0);
    // An enemy post next door is enough to end the peace, and the next healing drops from 120'000
    // to 30'000.
    SpawnPost(kNextDoor + V2Int{4000, 0});
    EXPECT_EQ(nextHealing(), 30'000);
    // The xp follows the amount healed: 120'000 gives 4000 and 30'000 gives 1000, one for every
    // 30.
    EXPECT_EQ(healer.xp, 4000 + 1000);
}

TEST_F(Work, ANecromancerRaisesOnePumpkinAtATime) {
    Spawn(kind::PumpkinNecromancer, you, {});
    Spawn(kind::Farm, you, {3000, 0});
    Spawn(kind::Farm, you, {-3000, 0});

    Run(20'000);
    // The second farm is still standing after 20 seconds because the first pumpkin man is still
    // alive.
    EXPECT_EQ(you.thingsOfType[kind::PumpkinMan], 1);
    EXPECT_EQ(you.thingsOfType[kind::Farm], 1);
}

TEST_F(Work, ASpawnerKeepsItsBroodAtStrength) {
    const Thing& canal = Spawn(kind::VoidCanal, you, {});
    // Runs for exactly one cooldown, so consecutive calls see consecutive spawnings.
    const auto broodAfterNextSpawning = [&] {
        Run(*canal.thingType->noTargetWorkCooldown);
        return you.thingsOfType[kind::CrawlerMinion];
    };
    EXPECT_EQ(broodAfterNextSpawning(), 4);
    // The second spawning adds just one, as the brood is full at five.
    EXPECT_EQ(broodAfterNextSpawning(), 5);
    EXPECT_EQ(broodAfterNextSpawning(), 5);

    All(kind::CrawlerMinion)[0]->DestroySimple(nullptr, true);
    Thing& stray = *All(kind::CrawlerMinion)[0];
    OrderTo(stray, kNextDoor);
    ASSERT_TRUE(RunUntil([&] { return stray.tract != canal.tract; }));
    // One crawler is dead and one has left the tract. The stray no longer counts towards the
    // brood, so five at home and one abroad make six.
    EXPECT_EQ(broodAfterNextSpawning(), 6);
}

TEST_F(Work, AnIdleWorkerOfSomeLeadersTurnsIntoSomethingElse) {
    content.races[race::Ghost].idleWorkersTurnInto = &Kind(kind::Farm);
    Spawn(kind::Worker, you, {});
    ASSERT_TRUE(RunUntil([&] { return !All(kind::Farm).empty(); }));
    // The run stopped when the farm appeared, so the match time is the time the worker stood idle,
    // give or take two frames.
    EXPECT_NEAR(general.levelDuration, 20'000, 2 * kFrame);
    EXPECT_TRUE(All(kind::Worker).empty());
}

TEST_F(Work, ATransporterCarriesItsCargoAndDropsItWhenItDies) {
    Kind(kind::Knight).isTransporter = true;
    Thing& carrier = Spawn(kind::Knight, you, {});
    const Thing& cargo = Spawn(kind::Tower, you, {-2000, 0});
    OrderOnto(carrier, cargo);
    ASSERT_TRUE(RunUntil([&] { return cargo.transportedBy == &carrier; }));

    OrderTo(carrier, kNextDoor);
    Run(10'000);
    EXPECT_EQ(cargo.currentPos, carrier.currentPos);
    // A carried thing has to change tract along with its carrier, not just position.
    EXPECT_EQ(cargo.tract, &TractAt(kNextDoor));

    carrier.DestroySimple(nullptr, true);
    EXPECT_FALSE(cargo.transportedBy);
}

TEST_F(Work, ALauncherShootsOnlyOnOrdersAndWhenLoaded) {
    Kind(kind::Archer).isThingLauncher = true;
    Thing& launcher = Spawn(kind::Archer, you, {});
    const Thing& post = SpawnPost({3000, 0});
    const auto isHit = [&] { return Wounds(post) > 0; };
    OrderOnto(launcher, post);
    EXPECT_FALSE(RunUntil(isHit, 5000));

    launcher.SetTransportingThing(Spawn(kind::Tree, you, {}));
    // A load without a new order does not set off the shot that was asked for earlier. It takes
    // both, as the last step shows.
    EXPECT_FALSE(RunUntil(isHit, 5000));
    OrderOnto(launcher, post);
    EXPECT_TRUE(RunUntil(isHit, 5000));
}

TEST_F(Work, AThrownLoadLeavesItsCarrierAndLandsWhereTheShotEnds) {
    Thing& launcher = Spawn(kind::Archer, you, {});
    Thing& load = Spawn(kind::Tower, you, {});
    launcher.SetTransportingThing(load);
    // Creates the shot directly, without an attack, and hands it the load by handle. It aims at a
    // point, so no target thing is involved.
    general.factory.CreateArrow({.thingType = launcher.thingType,
                                 .tract = launcher.tract,
                                 .player = &you,
                                 .customTargetPos = kNextDoor,
                                 .wasTransportingThing = load.handle});

    ASSERT_TRUE(RunUntil([&] { return load.tract != launcher.tract; }));
    EXPECT_LT(V2Int::Distance(load.currentPos, kNextDoor), 1200);
    // The link is kept at both ends, and both must be cleared.
    EXPECT_FALSE(load.transportedBy || launcher.transportingThing);
}

TEST_F(Work, ATransporterSetsOneLoadDownToLiftAnother) {
    Kind(kind::Knight).isTransporter = true;
    Thing& carrier = Spawn(kind::Knight, you, {});
    Thing& first = Spawn(kind::Tree, you, {});
    carrier.SetTransportingThing(first);
    const Thing& enemy = SpawnPost({1000, 0});
    OrderOnto(carrier, enemy);

    ASSERT_TRUE(RunUntil([&] { return enemy.transportedBy == &carrier; }));
    EXPECT_FALSE(first.transportedBy);
}

TEST_F(Work, AComputersEmptyTransporterCovetsOnlyWhatIsForeignAndLoose) {
    Kind(kind::Knight).isTransporter = true;
    Thing& thief = Spawn(kind::Knight, Slot(slot::Bandits), {});
    // None of these may tempt the thief: a guard of its own side, a carrier with its cargo, and a
    // wall.
    Spawn(kind::Guard, Slot(slot::Bandits), {});
    Spawn(kind::Knight, you, {}).SetTransportingThing(Spawn(kind::Worker, you, {}));
    SpawnWall(kind::WoodWall, you, TractAt({}).wallPoints[direction::Right]);
    thief.SeekStealTarget();
    EXPECT_FALSE(thief.targetThing);

    const Thing& loose = Spawn(kind::Archer, you, {});
    thief.SeekStealTarget();
    EXPECT_EQ(thief.targetThing, &loose);

    // The same call does nothing for a player who is not run by the computer, although the loose
    // archer is still there.
    Thing& persons = Spawn(kind::Knight, foe, {});
    persons.SeekStealTarget();
    EXPECT_FALSE(persons.targetThing);
}

}  // namespace
}  // namespace tl
