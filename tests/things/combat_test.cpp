/*
 * Tests fighting by placing a few things by hand, then running the match or calling a single
 * method, and reading wounds, targets and experience. Hit points and damage count in thousandths,
 * so 15 points are 15'000. Where a test needs exact timing or aim, it changes the kind before
 * spawning from it.
 */
#include "things/arrow.h"
#include "things/scene.h"

namespace tl {
namespace {

using Combat = Scene;

TEST_F(Combat, ASwordsmanWalksUpAndStrikesAtTheRateOfHisCoolDown) {
    Thing& knight = Spawn(kind::Knight, you, {-3000, 0});
    Thing& post = SpawnPost({2000, 0}, 10);
    OrderOnto(knight, post);

    ASSERT_TRUE(RunUntil([&] { return Wounds(post) > 0; }));
    EXPECT_LE(knight.DistanceTo(post), kMeleeRange);
    EXPECT_EQ(Wounds(post), 9375);  // armour 10 lets 625 per mille of 15 points through

    // 152 steps, or four cool-downs: four more blows, five in all.
    Run(4 * 608);  // 600 ms are 38 steps
    EXPECT_EQ(Wounds(post), 5 * 9375);
    EXPECT_EQ(knight.xp, 5 * 1000);

    // The handle tells when the post is gone; the reference must not be used after that. With one
    // thousandth left the sixth blow kills, teaching its own 1000 and 7000 for the kill.
    const ThingHandle victim = post.handle;
    post.hp = 1;
    ASSERT_TRUE(RunUntil([&] { return !victim; }));
    EXPECT_EQ(knight.xp, 6 * 1000 + 7000);
    EXPECT_EQ(you.thingsOfTypeFraggedEver[kPost], 1);
}

TEST_F(Combat, TheLossFromAHit) {
    Thing& hammerman = Spawn(kind::Hammerman, you, {});
    const struct {
        const char* name;
        int armor;
        Hit hit;
        int loss;
    } cases[] = {
        {"nothing still scratches", 80, {.amount = 0}, 1},
        {"a thousand points at most", 0, {.amount = 2'000'000'000}, 1'000'000},
        {"poison and fire ignore armour", 10, {.amount = 8000, .isOverTime = true}, 8000},
        {"the bonus comes before armour", 10, {.amount = 8000, .dealer = &hammerman}, 10'000},
        {"the bonus counts against the unarmoured", 0, {.amount = 8000, .dealer = &hammerman}, 16'000},
    };
    for (const auto& c : cases) {
        // A fresh post for each case, so wounds do not add up. In the fourth the bonus doubles
        // 8000 to 16'000, of which armour 10 lets 625 per mille through: 10'000.
        Thing& post = SpawnPost({2000, 0}, c.armor);
        post.TakeDamage(c.hit);
        EXPECT_EQ(Wounds(post), c.loss) << c.name;
    }
}

TEST(AreaHit, FallsOffWithDistanceAndInACrowd) {
    // Up to half the radius the hit is whole; beyond that it shrinks with what is left of the
    // radius: 40'000 * 1999 / 4000 = 19'990, and 2'000'000 * 1500 / 4000 = 750'000. At 500 it is
    // whole even with a radius of 600. Six targets cost nothing, a seventh does, and the share
    // does not sink below 1000.
    const struct {
        int amount, dist, targets, radius, share;
    } cases[] = {
        {40'000, 2000, 1, 4000, 40'000}, {40'000, 2001, 1, 4000, 19'990}, {40'000, 4000, 1, 4000, 1000},
        {40'000, 500, 1, 600, 40'000},   {40'000, 700, 1, 0, 1000},       {500, 0, 1, 4000, 1000},
        {40'000, 0, 6, 4000, 40'000},    {40'000, 0, 7, 4000, 37'120},    {2'000'000, 2500, 1, 4000, 750'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AreaHitAmount(c.amount, c.dist, c.targets, c.radius), c.share) << c.amount << " at " << c.dist;
    }
}

TEST_F(Combat, ASplashReachesIntoTheNextTractAndSparesAlliesAndDummies) {
    Thing& golem = Spawn(kind::Golem, you, {4500, 0});
    const Thing& ally = Spawn(kind::Guard, you, {4000, 0});
    const Thing& dummy = Spawn(kind::TrainingDummy, foe, {4200, 0});
    const Thing& near = SpawnPost({3900, 0});
    const Thing& atTheRim = SpawnPost({6500, 0});
    const Thing& beyond = SpawnPost({2499, 0});

    // From 4500 the near post is 600 away, within half the radius. The next is exactly on the rim
    // at 2000, where the least share of 1000 is left, and the last is just outside at 2001.
    golem.DealSplashDamage(15'000, 2000);

    EXPECT_EQ(Wounds(near), 15'000);
    EXPECT_EQ(Wounds(atTheRim), 1000);
    EXPECT_EQ(Wounds(beyond) + Wounds(ally) + Wounds(dummy), 0);
}

TEST_F(Combat, AnArrowHitsAfterItsFlightAndTeachesEvenWhenItMisses) {
    Kind(kind::Archer).accuracyLack = 0;
    Kind(kind::Archer).coolDown = 5000;
    const Thing& archer = Spawn(kind::Archer, you, {-3000, 0});
    Thing& post = SpawnPost({3000, 0});
    const auto isInFlight = [&] { return !general.arrows.empty(); };
    OrderOnto(archer, post);

    ASSERT_TRUE(RunUntil(isInFlight));
    EXPECT_EQ(general.arrows[0]->targetPos, post.currentPos);
    // The 6000 between them take a little over 31 steps: after 29 the arrow is still on its way,
    // after 32 it has struck.
    Run(29 * kFrame);  // 192 a step
    EXPECT_EQ(Wounds(post), 0);
    Run(3 * kFrame);
    EXPECT_EQ(Wounds(post), 10'000);
    EXPECT_EQ(archer.xp, 2 * 1000);

    ASSERT_TRUE(RunUntil(isInFlight));
    // The arrow flies to the spot it was aimed at, so a shift of 400 in mid-flight makes it miss.
    // A hit teaches 2000 in all and a miss 1000, hence 3000.
    post.currentPos.y += 400;
    Run(1000);
    EXPECT_FALSE(isInFlight());
    EXPECT_EQ(Wounds(post), 10'000);
    EXPECT_EQ(archer.xp, 3 * 1000);
}

TEST_F(Combat, AThrownAxeCutsThroughAllThatItPasses) {
    Kind(kind::AxeThrower).accuracyLack = 0;
    const Thing& thrower = Spawn(kind::AxeThrower, you, {-3000, 0});
    const Thing& onTheWay = SpawnPost({0, 0});
    const Thing& aside = SpawnPost({0, 501});
    const Thing& target = SpawnPost({3000, 0});
    OrderOnto(thrower, target);

    ASSERT_TRUE(RunUntil([&] { return !general.arrows.empty(); }));
    // The axe cuts for 1000 a step while within 500 of a post, here along a path of 1000. Its
    // speed is read now, as the axe is gone later. The count can be off by one step, depending on
    // where the steps fall.
    const int steps = 1000 / general.arrows[0]->hspeed;
    ASSERT_TRUE(RunUntil([&] { return general.arrows.empty(); }));

    EXPECT_NEAR(Wounds(onTheWay), steps * 1000, 1000);
    EXPECT_EQ(Wounds(aside), 0);
    EXPECT_GT(Wounds(target), thrower.damage);
}

TEST_F(Combat, AKnockBackPushesAwayButNeverOffTheTract) {
    const struct {
        const char* name;
        V2Int stands, from, endsAt;
    } cases[] = {
        {"in the open", {0, 0}, {-300, -400}, {600, 800}},
        {"halved at the rim", {0, 4200}, {0, 0}, {0, 4450}},
        {"given up on the rim", {0, 4490}, {0, 0}, {0, 4490}},
        {"without a direction", {-2000, 0}, {-2000, 0}, {-2000, 0}},
    };
    for (const auto& c : cases) {
        Thing& guard = Spawn(kind::Guard, you, c.stands);
        // Pushes 1000 away from the given point: (300, 400) is 500 long, so the push is (600,
        // 800). From 4200 both 1000 and 500 would leave the tract, so the push is halved twice, to
        // 250. A blow from the very spot has no direction and moves nothing.
        guard.GetKnockedBack(c.from, 1000);
        Run(1000);
        EXPECT_LE(V2Int::Distance(guard.currentPos, c.endsAt), 50) << c.name;
        EXPECT_FALSE(guard.beingKnockedBack) << c.name;
        guard.DestroySimple(nullptr, true);
    }
}

TEST_F(Combat, FightersGoForTheMostDangerousEnemyAndLeaveSleepersAndDummies) {
    Thing& archer = Spawn(kind::Archer, you, {-4000, 0});
    Thing& sleeper = Spawn(kind::Guard, foe, {-3000, 0});
    sleeper.sleepingInitially = true;
    Spawn(kind::TrainingDummy, foe, {-3500, 0});
    std::vector<Thing*> byDanger;
    int x = 4000;
    for (const int kindId : {kind::Guard, kind::Tower, kind::Worker, kind::Storehouse}) {
        // Places them at 2500, 1000, -500 and -2000, the less dangerous the nearer to the archer,
        // so a choice by distance would fail.
        byDanger.push_back(&Spawn(kindId, foe, {x -= 1500, 0}));
    }
    byDanger.push_back(&SpawnWall(kind::WoodWall, foe, TractAt({}).wallPoints[direction::Left]));
    byDanger.push_back(nullptr);

    for (Thing* enemy : byDanger) {
        // Put to sleep again in case the last round woke it. The archer then loses its target and
        // its waiting time, so that it seeks anew in this very update.
        sleeper.FallAsleep(Thing::kUntilWoken);
        archer.ResetTargetThing();
        archer.seekTargetTimer = 0;
        archer.CustomUpdate();
        EXPECT_EQ(archer.targetThing.Get(), enemy);
        if (enemy) enemy->DestroySimple(nullptr, true);
    }
}

TEST_F(Combat, AlliesAnswerAHitExceptWorkersAndAHumanPlayersSwordsmen) {
    Thing& attacker = Spawn(kind::Guard, foe, {3000, 0});
    for (Player* side : {&you, &Slot(slot::Bandits)}) {
        const Thing& archer = Spawn(kind::Archer, *side, {0, 1000});
        const Thing& guard = Spawn(kind::Guard, *side, {0, 2000});
        Thing& worker = Spawn(kind::Worker, *side, {0, 3000});
        worker.TakeDamage({.amount = 1000, .dealer = &attacker});

        // Checked without a step in between: the allies answer while the damage is being taken.
        // The guard does so unasked only where no human leads the side.
        EXPECT_EQ(archer.targetThing, &attacker);
        EXPECT_EQ(guard.targetThing == &attacker, !side->isHumanPlayer);
        EXPECT_FALSE(worker.targetThing);
    }
}

TEST_F(Combat, IdleArchersJoinAFightNextDoorOnceTheirSideIsInIt) {
    const Thing& archer = Spawn(kind::Archer, you, {});
    const Thing& guard = Spawn(kind::Guard, you, {0, 2000});
    const Thing& post = SpawnPost(kNextDoor);
    const auto archerJoins = [&] { return archer.targetThing == &post; };
    EXPECT_FALSE(RunUntil(archerJoins, 20'000));

    Spawn(kind::Storehouse, you, kNextDoor + V2Int{0, 2000});
    EXPECT_TRUE(RunUntil(archerJoins, 20'000));
    EXPECT_FALSE(RunUntil([&] { return bool(guard.targetThing); }, 10'000));
}

TEST_F(Combat, LifeIsStolenFromTheLivingOnly) {
    Kind(kind::Vampire).lifeStealFactor = 500;
    Thing& vampire = Spawn(kind::Vampire, you, {});
    vampire.hp = 1000;
    Spawn(kind::Storehouse, foe, {1000, 0}).TakeDamage({.amount = 8000, .dealer = &vampire});
    SpawnPost({0, 1000}).TakeDamage({.amount = 8000, .dealer = &vampire});
    // Of 8000 dealt, 500 per mille come back once: 1000 + 4000. Life from the storehouse as well
    // would make 9000.
    EXPECT_EQ(vampire.hp, 5000);
}

TEST_F(Combat, ABesiegerBreaksTheGateMarchesOnAndTakesTheTract) {
    Tract& keep = TractAt(kNextDoor);
    const ThingHandle storehouse = Spawn(kind::Storehouse, foe, kNextDoor + V2Int{0, 3000}).handle;
    const ThingHandle wall = SpawnWall(kind::WoodWall, foe, keep.wallPoints[direction::Left]).handle;
    const Thing& besieger = Spawn(kind::RoyalGuard, you, {});
    OrderTo(besieger, kNextDoor);

    ASSERT_TRUE(RunUntil([&] { return Wounds(*wall) > 0; }));
    EXPECT_FALSE(wall->gateIsOpen);
    ASSERT_TRUE(RunUntil([&] { return !wall; }));
    EXPECT_NE(besieger.currentTractArea, area::Disc);
    EXPECT_FALSE(keep.wallPoints[direction::Left].thing);
    EXPECT_EQ(keep.owner, &foe);

    // The tract is still the foe's when the wall falls and changes hands once the storehouse is
    // gone too.
    ASSERT_TRUE(RunUntil([&] { return !storehouse && !besieger.attackMoveDestination; }));
    EXPECT_EQ(keep.owner, &you);
    EXPECT_LT(V2Int::Distance(besieger.currentPos, kNextDoor), 1500);
}

TEST_F(Combat, AGateOpensForItsOwnSide) {
    const Thing& guard = Spawn(kind::Guard, you, {});
    const Thing& wall = SpawnWall(kind::WoodWall, you, TractAt({}).wallPoints[direction::Right]);
    OrderTo(guard, kNextDoor);

    EXPECT_TRUE(RunUntil([&] { return wall.gateIsOpen; }));
    EXPECT_TRUE(RunUntil([&] { return !guard.IsMoving(); }));
    EXPECT_EQ(guard.tract, &TractAt(kNextDoor));
    EXPECT_FALSE(wall.gateIsOpen);
}

TEST_F(Combat, AKingCallsHisGoblinsFromNextDoor) {
    // Rooted to the spot, so the two can meet only if the goblin comes.
    Kind(kind::GoblinKing).speed = 0;
    const Thing& king = Spawn(kind::GoblinKing, Slot(slot::Monsters), {});
    const Thing& goblin = Spawn(kind::Goblin, Slot(slot::Monsters), kNextDoor);
    const Thing& stranger = Spawn(kind::Guard, Slot(slot::Monsters), kNextDoor);

    EXPECT_TRUE(RunUntil([&] { return goblin.tract == king.tract; }));
    EXPECT_NE(stranger.tract, king.tract);
}

TEST_F(Combat, AWiderSearchLooksNextDoorOnlyWhenTheFirstTractHasNoEnemy) {
    const Thing& knight = Spawn(kind::Knight, you, {4000, 0});
    const Thing& nextDoor = Spawn(kind::Guard, foe, kNextDoor - V2Int{4000, 0});
    EXPECT_EQ(knight.SeekFightTargetInTractOrConnectedTracts(*knight.tract), &nextDoor);

    // It is 8000 away but in the knight's own tract, so it is preferred to the guard next door.
    const Thing& atHome = SpawnPost({-4000, 0});
    EXPECT_EQ(knight.SeekFightTargetInTractOrConnectedTracts(*knight.tract), &atHome);
}

}  // namespace
}  // namespace tl
