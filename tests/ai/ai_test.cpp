/*
 * Stages small matches and checks what the computer players order, buy and draw. Many tests empty
 * the map, hand one faction some things or resources, and call Think, which makes that faction's
 * timers due and runs a single AI update without stepping the match. Since nothing moves in
 * between, those tests read orders, such as a thing's movement list, rather than arrivals. The AI
 * is a reference into the match's General, so a test can write its timers, build lists and safe
 * tracts directly before thinking.
 */
#include "ai/ai.h"

#include <gmock/gmock.h>

#include "support/simulation/test_match.h"

namespace tl {
namespace {

constexpr MatchOptions kDuel{.gameMode = mode::ImperialConflict, .activePlayers = 2};

struct AttackedTracts : MatchListener {
    void OnTractAttacked(const Tract& tract) override { tracts.push_back(&tract); }
    std::vector<const Tract*> tracts;
};

// A bare map with one computer faction, which has nothing to spend until a test gives it something.
struct ComputerFaction : testing::Test, TestMatch {
    ComputerFaction() {
        StartEmpty(kDuel);
        Rival().resources = {};
    }

    Player& Rival() { return Slot(slot::Invaders); }
    Tract& Base() { return *Rival().startTract; }
    Thing& Enlist(int kindId) { return Spawn(kindId, slot::Invaders, Base().currentPos); }
    // Takes a pointer to a bool field of ThingType, so one helper can count workers or whatever
    // else a flag marks among the faction's things.
    auto Count(bool ThingType::*flag) {
        return std::ranges::count_if(Rival().things, [&](const Thing* thing) { return thing->thingType->*flag; });
    }

    // The faction alone thinks, once, and nothing moves.
    void Think() {
        // Tests change tract owners and terrain by hand, so the players' tract lists are rebuilt
        // before the AI reads them.
        general.RefreshPlayerTracts();
        // The order matters: filling comes first and holds back every slot, then the zeros make
        // this one due. The other way round, the fill would undo the zero.
        std::ranges::fill(ai.aiUpdateTimers, AI::kUpdateTimerMax);
        ai.aiUpdateTimers[slot::Invaders] = 0;
        ai.aiSlowActionTimers[slot::Invaders] = 0;
        ai.CustomUpdate();
    }

    AI& ai = general.ai;
};

TEST(ComputerPlayers, PaceFollowsDifficultyAndStrength) {
    struct Case {
        int level, maxAttacks, shortestRaidPeriod, strength, slowActionPeriod;
    };
    // Each case needs a match of its own, because the settings are given at its start. The raid
    // period only has to fall in a window: at level 2 that is from 72000 up to, but not including,
    // 72000 * 4 / 3 = 96000.
    for (const Case& c : {Case{0, 1, 108000, 0, 7480}, Case{1, 1, 108000, 1, 6277}, Case{2, 2, 72000, 2, 5000},
                          Case{3, 4, 72000, 3, 4993}, Case{5, 14, 72000, 4, 4986}}) {
        TestMatch match;
        match.Start({.activePlayers = 2, .difficulty = c.level, .aiLevel = c.strength});
        const AI& ai = match.general.ai;
        EXPECT_EQ(ai.maxAttacks, c.maxAttacks);
        EXPECT_GE(ai.aiAttackTimerMaxs[slot::Barbarians], c.shortestRaidPeriod);
        EXPECT_LT(ai.aiAttackTimerMaxs[slot::Barbarians], c.shortestRaidPeriod * 4 / 3);
        EXPECT_EQ(ai.aiSlowActionTimerMaxs[slot::Invaders], c.slowActionPeriod);
    }
}

TEST(NeutralSides, RaidOnlyAfterThePeaceAndOnceMoreThanTheCap) {
    constexpr int kPeaceOnEasy = 891896;
    TestMatch match;
    match.StartEmpty({.mapSize = 5, .difficulty = difficulty_level::Easy});
    General& general = match.general;
    std::vector<Thing*> raiders;
    for (Tract* tract : general.tracts) {
        tract->hasEverBeenDiscovered = true;
        if (tract != &match.Home()) raiders.push_back(&match.Spawn(kind::Knight, slot::Barbarians, tract->currentPos));
    }

    // Starts the clock 10000 short of the peace's end, so a raid sent too early would give a
    // negative difference below and fail.
    general.levelDuration = kPeaceOnEasy - 10000;
    ASSERT_TRUE(match.RunUntil([&] { return general.ai.sentAttacks > 0; }));
    EXPECT_THAT(general.levelDuration - kPeaceOnEasy, testing::AllOf(testing::Gt(0), testing::Lt(1100)));
    EXPECT_EQ(general.ai.sentAttacks, 2);
    EXPECT_EQ(std::ranges::count_if(raiders, [](const Thing* raider) { return raider->seekTargetsInConnectedTract; }),
              2);

    // The count falls as time passes instead of totalling the raids: 20100 later one of the two
    // has dropped out, and after as long again none is left.
    match.Run(20100);
    EXPECT_EQ(general.ai.sentAttacks, 1);
    match.Run(20100);
    EXPECT_EQ(general.ai.sentAttacks, 0);
}

TEST_F(ComputerFaction, AnArmyLeavesTheWoundedAndTheWorkersBehindAndWarnsThePlayer) {
    AttackedTracts attacked;
    general.listener.Add(attacked);
    Thing& fit = Enlist(kind::Knight);
    Thing& wounded = Enlist(kind::Knight);
    Thing& worker = Enlist(kind::Worker);
    wounded.hp = 1;

    ai.SendTractToAttackTract(Base(), Home(), Rival(), true);

    // The order is stored as the tract to seek targets in, so comparing the pointer also proves
    // the destination.
    EXPECT_EQ(fit.seekTargetsInConnectedTract, &Home());
    EXPECT_FALSE(wounded.IsMoving());
    EXPECT_FALSE(worker.IsMoving());
    EXPECT_THAT(attacked.tracts, testing::ElementsAre(&Home()));
}

TEST_F(ComputerFaction, RetreatsByHealthUnlessAlreadySafe) {
    struct Case {
        int hp, hpMax;
        bool retreats;
    };
    Thing& knight = Enlist(kind::Knight);
    // Half health alone does not decide: 35000 of 70000 and 20000 of 40000 stay, yet 40000 of
    // 80000 retreats. At a maximum of 40000 the limit is exact, as one point less than half is
    // enough.
    for (const Case& c : {Case{40000, 80000, true}, Case{50000, 80000, false}, Case{35000, 70000, false},
                          Case{20000, 40000, false}, Case{19999, 40000, true}}) {
        knight.hp = c.hp;
        knight.hpMax = c.hpMax;
        EXPECT_EQ(ai.ThingIsReasonableToRetreat(knight), c.retreats) << c.hp << " of " << c.hpMax;
    }
    // The knight still has 19999 of 40000 from the last case, which called for a retreat, so only
    // its standing in the safe tract can change the answer.
    ai.mainSafeTracts[slot::Invaders] = &Base();
    EXPECT_FALSE(ai.ThingIsReasonableToRetreat(knight));
}

TEST_F(ComputerFaction, WorkersFleeFromAnIntruder) {
    Thing& worker = Enlist(kind::Worker);
    // A first think without an enemy shows that the flag is not set anyway.
    Think();
    EXPECT_FALSE(worker.ignoreTargetSeekingUntilStop);

    general.levelDuration = 1000;
    for (Tract* next : Base().connectedTracts) next->terrainType = &content.terrainTypes[terrain::SunnyForest];
    Spawn(kind::Knight, slot::You, Base().currentPos + V2Int{2000, 0});
    Think();
    ASSERT_TRUE(worker.ignoreTargetSeekingUntilStop);
    // The last entry of the movement list is where the flight ends. All neighbours have the same
    // terrain, and the first in the list is expected.
    EXPECT_EQ(general.TractWithPoint(worker.movementList.back().pos), Base().connectedTracts.front());
}

TEST_F(ComputerFaction, AttacksOnlyWithStrengthToSpare) {
    for (Tract* next : Base().connectedTracts) next->terrainType = &content.terrainTypes[terrain::SunnyForest];
    std::vector<Thing*> army(5);
    for (Thing*& knight : army) knight = &Enlist(kind::Knight);
    // The largest guard that five knights will attack, rounded down. If a knight were worth 100,
    // this would be (500 - 21) * 10 / 17 = 281, so a guard of 283 is refused and one of 281
    // attacked.
    const int strongestBeatable = (5 * content.thingTypes[kind::Knight].aiValue - 21) * 10 / 17;
    const auto thinkAgainst = [&](int guard) {
        // The guard's strength is written straight into the tracts, so no defenders need to be
        // spawned.
        for (Tract* next : Base().connectedTracts) next->ownerCombinedAIValue = guard;
        Think();
        return army.front()->IsMoving();
    };
    // The refusal has to be tried first: once the army has marched off, IsMoving would stay true
    // whatever the next guard.
    EXPECT_FALSE(thinkAgainst(strongestBeatable + 2));
    EXPECT_TRUE(thinkAgainst(strongestBeatable));
}

TEST_F(ComputerFaction, BuysFarmsOnlyWhenFoodIsShort) {
    general.levelDuration = 1000;
    Base().terrainType = &content.terrainTypes[terrain::SunnyForest];
    const auto farmsWith = [&](int wood, int food) {
        Rival().resources = {wood, food, 0};
        Think();
        return Rival().thingsOfType[kind::Farm];
    };
    // Farms stay on the map between these calls, so the counts are running totals. Food of 20000
    // or 8000 brings none, 3000 brings two, and asking again adds no third.
    EXPECT_EQ(farmsWith(90000, 20000), 0);
    EXPECT_EQ(farmsWith(3000, 8000), 0);
    EXPECT_EQ(farmsWith(8000, 3000), 2);
    EXPECT_EQ(farmsWith(8000, 3000), 2);
    EXPECT_EQ(Rival().thingsOfType[kind::Storehouse], 1);
}

TEST_F(ComputerFaction, HiresTenWorkersAThinkUntilTheTractsWorkIsCovered) {
    general.levelDuration = 1000;
    Base().terrainType = &content.terrainTypes[terrain::SunnyForest];
    const int farms =
        2 * ManageContent::HarvestEffortOfThingTypeOnTerrainType(content.thingTypes[kind::Farm], *Base().terrainType);
    // The farms' effort is taken off beforehand, so with both standing the tract needs 14 * 80 - 1
    // = 1119. At 80 a worker that is one short of a fourteenth, hence 13: ten in the first think,
    // three in the second, none in the third.
    Base().totalHarvestEffort = 14 * 80 - 1 - farms;
    for (const int expected : {10, 13, 13}) {
        // Refilled each round, so that the price never limits the hiring.
        Rival().resources = {90000, 90000, 90000};
        Think();
        EXPECT_EQ(Count(&ThingType::isWorker), expected);
    }
}

TEST_F(ComputerFaction, BanksAndResearchWaitForTwentyOneNonWorkers) {
    // At the very start no tract counts as calm, so nothing else is built.
    ai.buildLists[slot::Invaders].optionsElite.clear();
    Rival().resources = {90000, 90000, 90000};
    for (int i = 0; i < 20; ++i) Enlist(kind::Guard);
    Think();
    EXPECT_EQ(Rival().resources, (ResourceAmounts{90000, 90000, 90000}));

    Enlist(kind::Guard);
    Think();
    EXPECT_EQ(Rival().thingsOfType[kind::Bank], 1);
    EXPECT_TRUE(Rival().techTypeIsResearched[tech::MeleeDam1]);
}

TEST_F(ComputerFaction, AfterABattleAQuieterTractGetsAHealerAndTheWounded) {
    for (Tract* tract : general.tracts) tract->terrainType = &content.terrainTypes[terrain::SunnyForest];
    Base().connectedTracts.front()->owner = &Rival();
    general.levelDuration = 10000;
    Think();
    ASSERT_EQ(ai.mainSafeTracts[slot::Invaders], nullptr);

    Tract& front = *Rival().tracts[0];
    Tract& rear = *Rival().tracts[1];
    // The battle ended 5000 before the present moment of 10000, which sets this tract apart from
    // the rear one.
    front.aiLastBattleEndedMoments[slot::Invaders] = 5000;
    Thing& wounded = Spawn(kind::Knight, slot::Invaders, front.currentPos);
    wounded.hp = 1;
    // Exactly the price of one healer, so the faction cannot afford a second.
    Rival().resources = content.thingTypes[kind::Healer].prices;
    Think();
    EXPECT_EQ(ai.mainSafeTracts[slot::Invaders], &rear);
    EXPECT_EQ(rear.ThingsOfTypeCount(content.thingTypes[kind::Healer]), 1);
    ASSERT_TRUE(wounded.ignoreTargetSeekingUntilStop);
    EXPECT_EQ(general.TractWithPoint(wounded.movementList.back().pos), &rear);
}

// A saved game may name any of them, even the neutral sides' placeholder.
TEST_F(ComputerFaction, FindsWorkersUnderEveryLeader) {
    general.levelDuration = 1000;
    for (const Race& leader : content.races) {
        EmptyTheMap(general);
        Base().totalHarvestEffort = 800;
        Rival().race = &leader;
        Rival().resources = {90000, 90000, 90000};
        // The leader is set before the AI is cleared and started again, so that it starts up with
        // the new one and keeps nothing from the leader before.
        ai.CleanLastGameAI();
        ai.StartAIs(false);
        Think();
        EXPECT_GT(Count(&ThingType::isWorker), 0) << leader.id;
    }
}

TEST_F(ComputerFaction, APassiveOneNeitherActsNorDraws) {
    general.levelDuration = 3'600'000;
    Rival().strategyId = Strategy::Passive;
    Rival().resources = {90000, 90000, 90000};
    // An attack is due as well, so the passive faction has a reason to act on every count.
    ai.aiAttackTimers[slot::Invaders] = 0;
    const RandomMT before = general.rnd;
    Think();
    EXPECT_TRUE(Rival().things.empty());
    // Equal generators mean that not one number was drawn. A single draw would shift every later
    // random result of the match.
    EXPECT_TRUE(general.rnd == before);
}

TEST_F(ComputerFaction, GivesUpOnRecruitingAfterFiftyOneDraws) {
    const BuildOption healer{&content.thingTypes[kind::Healer], 1};
    BuildList& list = ai.buildLists[slot::Invaders];
    list.options = list.optionsElite = {healer, healer};
    RandomMT expected = general.rnd;
    // Replays the expected draws on a copy, each choosing between the two healers. One draw more
    // or less would leave the generators in different states.
    for (int draw = 0; draw < 51; ++draw) expected.Range(0, 2);

    EXPECT_EQ(ai.ChooseBuildableAgressiveThingType(Rival()), nullptr);
    EXPECT_TRUE(general.rnd == expected);
}

}  // namespace
}  // namespace tl
