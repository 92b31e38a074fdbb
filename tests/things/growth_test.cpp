/*
 * Checks how things come into being and grow: the draws at their creation, levels, upgrades,
 * research and traits. Tests spawn things in the two-tract scene, change experience or traits
 * directly, and then either read the result at once or let the match run where the change is
 * carried out later.
 */
#include "things/scene.h"

namespace tl {
namespace {

using Growth = Scene;

TEST_F(Growth, ANewThingDrawsItsTimersThenItsMirroringThenItsTrait) {
    TractAt({}).Discover(true);
    const struct {
        int kindId;
        bool drawsMirroring;
        int traitsOnOffer;
    } cases[] = {{kind::Guard, false, 8}, {kind::Storehouse, false, 0}, {kind::Tree, true, 0}};
    for (const auto& c : cases) {
        // The copy replays the generator from the same state, so the calls on it below must keep
        // the order in which Init draws. The first number is thrown away, yet has to be taken.
        RandomMT expected = general.rnd;
        Thing thing(general);
        thing.Init({}, Kind(c.kindId), TractAt({}), Slot(slot::Monsters), {.ignoreFreePlaceFinding = true});

        expected.Range(0, 1000);
        EXPECT_EQ(thing.seekTargetTimer, expected.Range(10, 1000));
        EXPECT_EQ(thing.timers.slow, expected.Range(1000, 5000));
        EXPECT_EQ(thing.timers.oneSec, expected.Range(0, 1000));
        EXPECT_EQ(thing.timers.quick, expected.Range(0, 1000));
        // The short circuit matters: a number is taken from the copy just for the kind that draws
        // its mirroring.
        EXPECT_EQ(thing.isMirrored, c.drawsMirroring && expected.Value() < 0.5F);
        for (int i = 0; i < c.traitsOnOffer; ++i) expected.RandomInt();
        // Equal generators prove that Init took exactly as many draws as were replayed, none left
        // over.
        EXPECT_TRUE(general.rnd == expected) << thing.thingType->name;
        EXPECT_EQ(thing.traits != Traits{}, c.traitsOnOffer > 0);
    }
}

TEST_F(Growth, AGiftIsListedUnderTheMonstersAlone) {
    const Thing& gift = Spawn(kind::ExtraLife, you, {});
    EXPECT_EQ(gift.player, &Slot(slot::Monsters));
    EXPECT_EQ(gift.player->thingsOfType[kind::ExtraLife], 1);
    EXPECT_EQ(you.thingsOfType[kind::ExtraLife], 0);
    EXPECT_TRUE(you.things.empty());
}

TEST_F(Growth, SurplusExperienceClimbsTheWholeChainInOneStep) {
    Thing& guard = Spawn(kind::Guard, you, {});
    guard.traits.damageFactor = 1250;
    guard.GetExtraLives(2, {});
    guard.ApplyMouseMovementOrder(kNextDoor, true);

    // The two levels cost 100'000 and 180'000, which leaves 4999 towards the next.
    EXPECT_TRUE(guard.GainXp(100'000 + 180'000 + 4999));
    Step();

    ASSERT_EQ(you.things.size(), 1u);
    const Thing& veteran = *you.things[0];
    EXPECT_EQ(veteran.thingType->id, kind::HugeGuard);
    EXPECT_EQ(veteran.xp, 4999);
    // The trait survives both levels: 50'000 * 1250 / 1000 = 62'500.
    EXPECT_EQ(veteran.damage, 62'500);
    EXPECT_EQ(veteran.extraLives, 2);
    EXPECT_EQ(you.levelsGainedEver, 2);
}

TEST_F(Growth, TheNextLevelMarchesOnAndKeepsWhatWasHarvestedFromIt) {
    Thing& guard = Spawn(kind::Guard, you, {});
    guard.ApplyMouseMovementOrder(kNextDoor, true);
    guard.GainXp(guard.xpMax);
    Thing& farm = Spawn(kind::Farm, you, {0, 3000});
    farm.resourceAmountTotal -= 50;
    farm.GainXp(farm.xpMax);

    Run(10'000);
    EXPECT_EQ(All(kind::BigGuard).at(0)->tract, &TractAt(kNextDoor));
    // The 50 taken from the small farm are missing from the big one too, hence 250 rather than
    // 300.
    EXPECT_EQ(All(kind::BigFarm).at(0)->resourceAmountTotal, 250);
}

TEST_F(Growth, AnUpgradeIsPaidOnceAndOnlyForTheLiving) {
    you.resources[resource::Wood] = 10'000;
    Spawn(kind::Guard, you, {});
    WallPoint& wallPoint = TractAt({}).wallPoints[direction::Right];
    const Thing& wall = SpawnWall(kind::WoodWall, you, wallPoint);
    general.AddOrderActionButton(ActionType::Upgrade, 0, &wall, you);
    // The same order twice in one batch must not charge twice.
    general.AddOrderActionButton(ActionType::Upgrade, 0, &wall, you);
    Run(100);
    ASSERT_TRUE(wallPoint.thing);
    EXPECT_EQ(wallPoint.thing->thingType->id, kind::StoneWall);

    general.upgradeThings.push_back(wallPoint.thing);
    wallPoint.thing->DestroySimple(nullptr, true);
    Run(100);
    // The price of 2000 has left the 10'000 just once, although the upgrade was ordered twice and
    // asked for again after the wall was gone.
    EXPECT_EQ(you.resources[resource::Wood], 8000);
}

TEST_F(Growth, AHealthTraitKeepsTheShareOfHealthAndLosingItCostsTheExcessSoon) {
    Kind(kind::SuperDummy).naturalRegen = 0;
    Thing& giant = Spawn(kind::SuperDummy, you, {});
    // Creation draws this timer at random; a fixed value makes the step at which the excess goes
    // predictable.
    giant.timers.quick = 250;
    giant.hp = 45'000'000;
    giant.traits.hpMaxFactor = 1200;
    giant.ApplyTraitEffects();
    // 45 of 50 million is 90%, and 90% of the new maximum of 60 million is 54 million.
    EXPECT_EQ(giant.hp, 54'000'000);

    giant.ResetTraits();
    Run(96);
    EXPECT_EQ(giant.hp, 54'000'000);
    Step();
    EXPECT_EQ(giant.hp, 50'000'000);
}

TEST_F(Growth, ResearchImprovesOldAndNewThingsOfItsGroup) {
    const Thing& old = Spawn(kind::Knight, you, {});
    const Thing& archer = Spawn(kind::Archer, you, {});
    you.GainTech(tech::MeleeDam1);
    you.GainTech(tech::MeleeArmor1);
    const Thing& recruit = Spawn(kind::Knight, you, {});

    const std::vector<TechType>& techs = content.techTypes;
    for (const Thing* knight : {&old, &recruit}) {
        // Damage is in thousandths and so is the factor, so 15 times the factor is a base of
        // 15'000 scaled by the tech.
        EXPECT_EQ(knight->damage, 15 * techs[tech::MeleeDam1].damageFactor);
        EXPECT_EQ(knight->damageTakeFactor, CalcDamageTakeFactor(6 + techs[tech::MeleeArmor1].armorBonus));
    }
    EXPECT_EQ(archer.damage, 10'000);
}

TEST_F(Growth, CopiedTraitsTakeEffect) {
    Thing& model = Spawn(kind::Archer, you, {});
    model.traits.damageFactor = 2000;
    Thing& copy = Spawn(kind::Guard, you, {});
    copy.CopyTraitsFromThing(model);
    // No separate call applies the traits here: copying has to recompute the damage itself.
    EXPECT_EQ(copy.damage, 2 * Kind(kind::Guard).damage);
}

}  // namespace
}  // namespace tl
