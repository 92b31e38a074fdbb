/*
 * Tests what follows a death: lives spent, loot, corpses, gifts and blasts, and the end of a hunt.
 * Newborns are counted after a further step, since what a death brings forth need not be there at
 * once.
 */
#include "things/dead_thing.h"
#include "things/scene.h"

namespace tl {
namespace {

using Dying = Scene;

TEST_F(Dying, ExtraLivesAreSpentBeforeLootIsPaidAndACorpseFades) {
    Thing& killer = Spawn(kind::RoyalGuard, you, {});
    Thing& post = SpawnPost({1000, 0});
    Kind(kPost).loots = {0, 0, 40};
    Kind(kPost).lootChances = {1, 1, 1};
    post.GetExtraLives(2, post.currentPos);

    for (const int livesLeft : {1, 0}) {
        Kill(post, killer);
        EXPECT_EQ(post.extraLives, livesLeft);
        EXPECT_EQ(Wounds(post), 0);
    }
    EXPECT_EQ(you.resources[resource::Gold], 0);

    Kill(post, killer);
    // Struck again when already dead, it must pay nothing more: 40, not 80. The losing side gets
    // 10.
    Kill(post, killer);
    EXPECT_EQ(you.resources[resource::Gold], 40);
    EXPECT_EQ(foe.resources[resource::Gold], 10);

    // 1119 steps, or 17'904 ms, when the corpse has almost faded; 13 steps more take it past its
    // end and out of both lists.
    Run(17'900);
    ASSERT_EQ(general.deadThings.size(), 1u);
    EXPECT_NEAR(general.deadThings[0]->Alpha(), 0.015, 0.001);
    Run(200);
    EXPECT_TRUE(general.deadThings.empty());
    EXPECT_TRUE(killer.tract->deadThings.empty());
}

TEST_F(Dying, TheVictimsOfABroodMotherHatchUnlessBuildingsOrHerOwnBrood) {
    Thing& mother = Spawn(kind::CrawlerMother, you, {});
    for (const int kindId : {kind::Guard, kind::Storehouse, kind::CrawlerMinion}) {
        Kill(Spawn(kindId, foe, {1000, 0}), mother);
    }
    Step();
    // The three come from the guard alone.
    EXPECT_EQ(you.thingsOfType[kind::CrawlerMinion], 3);
    EXPECT_EQ(general.deadThings.size(), 2u);
}

TEST_F(Dying, PickupsRewardTheirKiller) {
    Thing& killer = Spawn(kind::RoyalGuard, you, {});
    killer.hp = 1000;
    const auto pickUp = [&](int kindId) {
        Thing& pickup = Spawn(kindId, Slot(slot::Monsters), {1000, 0});
        Kill(pickup, killer);
        Step();
    };

    pickUp(kind::ExtraLife);
    EXPECT_EQ(killer.extraLives, 1);
    pickUp(kind::HealingMushroom);
    EXPECT_EQ(killer.hp, 301'000);
    pickUp(kind::MonsterMushroom);
    EXPECT_EQ(you.things.size(), 2u);

    // With no kind left to draw, the box leaves a tree; with the wizard as the one candidate, the
    // next box must yield it.
    for (ThingType& type : content.thingTypes) type.mysteryBoxRarity.reset();
    pickUp(kind::MysteryBox);
    EXPECT_EQ(Slot(slot::Monsters).thingsOfType[kind::Tree], 1);
    Kind(kind::Wizard).mysteryBoxRarity = 1001;
    pickUp(kind::MysteryBox);
    EXPECT_EQ(you.thingsOfType[kind::Wizard], 1);
}

TEST_F(Dying, AThiefStealsAtLeastOne) {
    Thing& goblin = Spawn(kind::Goblin, you, {});
    for (const int worth : {0, 70}) {
        Kind(kPost).aiValue = worth;
        you.resources = {};
        Kill(SpawnPost({1000, 0}), goblin);
        // Summed, since it does not matter which resource is stolen. A worth of 0 still yields 1.
        EXPECT_EQ(you.resources[0] + you.resources[1] + you.resources[2], std::max(worth, 1));
    }
}

TEST_F(Dying, AMushroomExplodesOnTheSideOfWhoeverStruckIt) {
    Thing& killer = Spawn(kind::RoyalGuard, you, {});
    const Thing& enemy = SpawnPost({2000, 0});
    Kill(Spawn(kind::ExplosiveMushroom, you, {1000, 0}), killer);

    // Killer and enemy both stand 1000 from the mushroom, so it is the side that spares him, not
    // the distance.
    EXPECT_EQ(Wounds(killer), 0);
    EXPECT_EQ(Wounds(enemy), 25'000);
    EXPECT_GT(enemy.burn.duration, 0);
    EXPECT_EQ(you.things.size(), 1u);
    EXPECT_TRUE(Slot(slot::Monsters).things.empty());
}

TEST_F(Dying, TwoThatBlowEachOtherUpDieOnceAndDoNotLevelUp) {
    ThingType& bomb = Kind(kind::Guard);
    bomb.effectOnFragger = DeathEffect::Explode;
    // Strong enough to kill the other guard 1000 away, whose own blast then strikes the first a
    // second time.
    bomb.effectOnFraggerParameter1 = 1'000'000;
    bomb.effectOnFraggerParameter2 = 3000;
    Thing& first = Spawn(kind::Guard, you, {});
    Thing& second = Spawn(kind::Guard, foe, {1000, 0});
    first.targetThing = second.handle;
    second.targetThing = first.handle;
    // One short of a new level, so credit for the second's death would raise a guard that is
    // already dead.
    first.xp = first.xpMax - 1;

    Kill(first, second);
    Step();
    EXPECT_TRUE(general.allThings.empty());
    EXPECT_EQ(general.deadThings.size(), 2u);
    EXPECT_EQ(you.thingsOfType[kind::Guard], 0);
}

TEST_F(Dying, AThingThatDecaysInItsOwnStepDoesNothingMore) {
    Thing& minion = Spawn(kind::WaveMinion, you, {});
    const Thing& post = SpawnPost({1000, 0});
    minion.targetThing = post.handle;
    // Ready to strike in the same step in which its time runs out; the decay must win.
    minion.coolDown = 0;
    minion.unSpawnDelay = kFrame;

    Step();
    EXPECT_TRUE(you.things.empty());
    EXPECT_EQ(Wounds(post), 0);
}

TEST_F(Dying, AltarsGiveAtMostTwentyEvenForTheGreatestSacrifice) {
    const Thing& learner = Spawn(kind::Guard, you, {});
    Spawn(kind::AltarOfGold, you, {2000, 0});
    Spawn(kind::AltarOfExperience, you, {-2000, 0});
    constexpr int kSacrifices = 100;
    for (int i = 0; i < kSacrifices; ++i) {
        Spawn(kind::SuperDummy, foe, {0, 2000}).DestroyDetailed({.createDeadThing = true});
    }
    for (const int gifts : {you.resources[resource::Gold], learner.xp}) {
        EXPECT_EQ(gifts % 20, 0);
        // About one death in five should bring a gift of 20, so gifts / 20 counts them: 20
        // expected, 5 to 35 allowed for chance.
        EXPECT_NEAR(gifts / 20.0, kSacrifices / 5.0, 15);
    }
}

TEST_F(Dying, TheHuntIsWonByKillingTheBossNotByItsGrowing) {
    general.victoryCondition = VictoryCondition::KillBoss;
    Thing& boss = Spawn(kind::Guard, Slot(slot::Monsters), kNextDoor);
    boss.MakeBoss();
    boss.GainXp(boss.xpMax);
    Run(500);
    // Looked up by kind, since growing puts a new thing in the old one's place. It must still be
    // the boss, with doubled hit points and damage, and the change must not count as its death.
    const Thing& grown = *All(kind::BigGuard).at(0);
    EXPECT_TRUE(grown.isBoss);
    EXPECT_EQ(grown.hp, 2 * 500'000);
    EXPECT_EQ(grown.damage, 2 * 15'000);
    EXPECT_FALSE(general.certainVictoryDelay);

    OrderTo(Spawn(kind::RoyalGuard, you, {}), kNextDoor, true);
    ASSERT_TRUE(RunUntil([&] { return general.levelIsFinished; }));
    EXPECT_EQ(general.levelFinishResult, MatchResult::Won);
    EXPECT_EQ(you.thingsOfTypeFraggedEver[kind::BigGuard], 1);
}

}  // namespace
}  // namespace tl
