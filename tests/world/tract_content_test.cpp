/*
 * Checks how a tract gets its content and how it changes later: spawn sets, camps, props, the
 * boss, shared experience, regrowth and visibility. The fixture empties one tract and its terrain
 * type, and a test puts in just the sets and values it needs before Discover or a creation method
 * fills the tract. Content is made once, guarded by contentIsCreated, so tests that want another
 * round reset that flag. Budgets decide what fits, and DrawsOf checks how many random numbers the
 * choices use up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/simulation/drawn_map.h"
#include "things/create_thing_request.h"

namespace tl {
namespace {

// The tract under test is the upper right one, which nobody has discovered and nobody starts in.
struct TractContent : testing::Test, DrawnMap {
    using TestMatch::Run;

    // The map is a line of tracts 0, 2 and 3, so the tract under test has tract 2 as its one
    // neighbour. Clearing contentIsCreated makes the next Discover fill it anew, and without
    // canBeAiStart no camp comes unless a test allows it.
    TractContent() : DrawnMap(2, {{0, 2}, {2, 3}}) {
        tract.contentIsCreated = false;
        tract.props.clear();
        ground.canBeAiStart = false;
        ground.spawnSets.clear();
    }

    int Count(int kindId) { return tract.ThingsOfTypeCount(Kind(kindId)); }

    void SetWorth(int kindId, int aiValue, int richnessValue) {
        Kind(kindId).aiValue = aiValue;
        Kind(kindId).richnessValue = richnessValue;
        // Cuts the kind off from its next level, whose own values would not be the ones set here.
        Kind(kindId).nextLevelThingType = nullptr;
    }

    Tract& tract = At(3);
    TerrainType& ground = content.terrainTypes[terrain::SunnyForest];
};

TEST_F(TractContent, DifficultyIsCountedForEachThingAndRichnessForEachSet) {
    SetWorth(kind::Tree, 0, 100);
    SetWorth(kind::BerryBush, 0, 1);
    SetWorth(kind::Zombie, 70, -1000);
    ground.spawnSets = {{&Kind(kind::Tree), 5, 5}, {&Kind(kind::BerryBush), 1, 1}, {&Kind(kind::Zombie), 9, 9}};
    tract.Discover(false);
    // A second call must change nothing; the counts below would otherwise include a second
    // filling.
    tract.Discover(false);

    // Five trees count as one set worth 100 and leave no room for a bush worth 1. Zombies are paid
    // for one by one: four cost 280 and leave 18, too little for a fifth at 70.
    EXPECT_EQ(Count(kind::Tree), 5);
    EXPECT_EQ(Count(kind::BerryBush), 0);
    EXPECT_EQ(Count(kind::Zombie), 4);
    EXPECT_EQ(tract.maxThingsToSpawn[kind::Tree], 5);
    EXPECT_EQ(tract.totalHarvestEffort,
              5 * ManageContent::HarvestEffortOfThingTypeOnTerrainType(Kind(kind::Tree), ground));
    EXPECT_EQ(tract.unsharedAiValueBudget, 18);
    EXPECT_FALSE(tract.isVisible);
}

TEST_F(TractContent, AStartTractIsSparedCampsAndDangerousKinds) {
    ground.canBeAiStart = true;
    Kind(kind::Zombie).canSpawnInPlayerStartTract = false;
    ground.spawnSets = {{&Kind(kind::Zombie), 1, 1}};
    // The ground would allow a camp, but a player's start takes precedence: the tract stays with
    // the Monsters.
    You().startTract = &tract;
    tract.Discover(true);
    EXPECT_TRUE(tract.things.empty());
    EXPECT_EQ(tract.owner->id, slot::Monsters);
}

TEST_F(TractContent, ACampKeepsToItsBudgetAndOnlyARichOneHasWalls) {
    ground.canBeAiStart = true;
    for (const int difficulty : {150, 600}) {
        int walledCamps = 0;
        for (int seed = 1; seed < 40; seed += 2) {
            // A new generator for each seed makes a round independent of how many numbers the
            // earlier rounds drew.
            general.rnd = RandomMT(seed);
            tract.difficulty = difficulty;
            tract.CreateTractAIContent(Slot(slot::Bandits));
            EXPECT_EQ(tract.owner->id, slot::Bandits);
            EXPECT_LE(tract.ownerCombinedAIValueWithoutCapturables, difficulty);
            walledCamps += Count(kind::WoodWall) > 0;
            while (!tract.things.empty()) Remove(*tract.things.back());
        }
        // At 150 no camp may have walls and at 600 some must. The next check keeps it below 20,
        // the number of seeds, so walls stay a matter of chance even for a rich camp.
        EXPECT_EQ(walledCamps > 0, difficulty >= 200);
        EXPECT_LT(walledCamps, 20);
    }
}

// With a budget that affords nothing, only the choices themselves draw.
TEST_F(TractContent, ChoicesThatComeToNothingStillTakeTheirDraws) {
    SetWorth(kind::Zombie, 70, 0);
    SetWorth(kind::Tree, 0, 0);
    ground.spawnSets = {{&Kind(kind::Zombie), 1, 1}, {&Kind(kind::Tree), 0, 0}};
    tract.difficulty = 1;
    general.bossTract = &tract;
    // Each set's rarity, and the count of the one that is affordable.
    EXPECT_EQ(DrawsOf([&] { tract.CreateTractNaturalContent(); }), 2 + 1);

    ground.canBeAiStart = true;
    // Gives 33, 29 and 17 draws for the three factions. A row has to take its two draws even if
    // nothing is built from it, or all later draws would shift.
    const auto makeCamp = [&] { tract.CreateTractAIContent(Slot(slot::Kingdom)); };
    // The walls; then the odds and the count of every row, none of which a boss's tract leaves out.
    for (const auto& [aiFaction, rows] : {std::pair{0, 16}, {1, 14}, {2, 8}}) {
        ground.aiFaction = aiFaction;
        EXPECT_EQ(DrawsOf(makeCamp), 1 + 2 * rows);
    }
    // Without any budget the rows are not gone through at all, which leaves the one draw for the
    // walls.
    tract.difficulty = 0;
    EXPECT_EQ(DrawsOf(makeCamp), 1);
    EXPECT_TRUE(tract.things.empty());
}

TEST_F(TractContent, AWipeOutSparesNoExtraLife) {
    Spawn(kind::Tree, slot::Monsters, tract.currentPos);
    // With two extra lives, destroying the guard once would not be enough to empty the tract.
    Spawn(kind::Guard, slot::Kingdom, tract.currentPos).GetExtraLives(2, tract.currentPos);
    tract.WipeOutEverything();
    EXPECT_TRUE(tract.things.empty());
}

TEST_F(TractContent, BarbariansKeepAwayFromTheStarts) {
    ground.canBeAiStart = true;
    // A budget of 0 keeps the camps empty, so nothing piles up over the rounds and just the choice
    // of owner is tested.
    tract.difficulty = 0;
    std::vector<int> camps(kPassivePlayersNr);
    for (int seed = 1; seed < 60; seed += 2) {
        general.rnd = RandomMT(seed);
        tract.contentIsCreated = false;
        tract.Discover(false);
        // The owner's id is used as an index, so it must be below kPassivePlayersNr.
        ++camps[tract.owner->id];
    }
    EXPECT_EQ(camps[slot::Barbarians], 0);
    EXPECT_GT(camps[slot::Bandits], 0);
    EXPECT_GT(camps[slot::Kingdom], 0);
}

TEST_F(TractContent, ATractFoundLateIsStrongerOnlyAboveNormal) {
    const struct {
        // At 1600 the tract keeps its 300 even after thirty minutes. At 2200 ten minutes double
        // it, and thirty raise it to 960.
        int matchDifficulty, minutes, expected;
    } cases[] = {{1600, 30, 300}, {2200, 10, 600}, {2200, 30, 960}};
    for (const auto& [matchDifficulty, minutes, expected] : cases) {
        general.difficulty = matchDifficulty;
        general.levelDuration = minutes * 60000;
        tract.difficulty = 300;
        tract.contentIsCreated = false;
        tract.Discover(false);
        EXPECT_EQ(tract.difficulty, expected);
    }
}

TEST_F(TractContent, TheBossTractGetsFullSetsAndABossWithLivesByDifficulty) {
    // An ordinary set may yield any count from 0 to 7; the boss's tract must take the upper end.
    ground.spawnSets = {{&Kind(kind::Tree), 0, 7}};
    ground.everyBodySleepsInitially = true;
    general.bossTract = &tract;
    general.difficulty = content.difficultyLevels[difficulty_level::Extreme].multiplier;
    tract.Discover(false);

    EXPECT_EQ(Count(kind::Tree), 7);
    // Relies on the boss being the last thing added to the tract.
    const Thing& boss = *tract.things.back();
    EXPECT_EQ(boss.thingType, general.selectedMonsterHuntType->thingType);
    EXPECT_TRUE(boss.isBoss);
    EXPECT_EQ(boss.extraLives, boss.thingType->extraLives + 3);
    EXPECT_TRUE(boss.IsAsleep());
}

TEST_F(TractContent, ExperienceGoesToOneThingAtATimeAndThenExtraLivesToMany) {
    tract.contentIsCreated = true;
    Kind(kind::Guard).aiValue = 50;
    Kind(kind::ExtraLife).richnessValue = 40;
    std::vector<Thing*> guards;
    for (int i = 0; i < 3; ++i) {
        guards.push_back(&Spawn(kind::Guard, slot::Kingdom, tract.currentPos));
        // So high that the shared experience stays below it: the 200000 given below are a fifth.
        guards.back()->xpMax = 1'000'000;
    }
    // A start of 1 singles out the guard that is to receive the whole share; the other two stay at
    // 0.
    guards[1]->xp = 1;

    tract.ShareXpToTractContent(Slot(slot::Kingdom), 80);
    EXPECT_EQ(guards[1]->xp, 200001);
    EXPECT_EQ(guards[0]->xp + guards[2]->xp, 0);
    // A share may overdraw the budget, which is why it ends below zero.
    EXPECT_EQ(tract.unsharedAiValueBudget, -20);

    tract.unsharedAiValueBudget = 200;
    tract.aiValueBudgetSharingRoundsDone = 7;
    tract.CustomUpdate();
    // Two guards have one extra life each and the third has none, because the budget is used up by
    // then.
    EXPECT_EQ(std::ranges::count(guards, 1, &Thing::extraLives), 2);
    EXPECT_EQ(tract.unsharedAiValueBudget, 0);
}

TEST_F(TractContent, ALostResourceGrowsBackAfterItsDelay) {
    Kind(kind::Tree).reSpawnDelay = tract.thingsToSpawnCooldowns[kind::Tree] = 4000;
    ground.spawnSets = {{&Kind(kind::Tree), 2, 2}};
    tract.Discover(false);
    Run(1500);
    Remove(*tract.things[0]);
    // Index 0 again, since the first removal has moved the remaining tree to the front.
    Remove(*tract.things[0]);

    // Counted from the removal, there is no tree at 2000, one at 4000 and two at 8000: they return
    // one at a time, 4000 apart. The last two steps show that regrowth stops at the set's count of
    // 2.
    for (const int expected : {0, 1, 1, 2, 2, 2}) {
        Run(2000);
        EXPECT_EQ(Count(kind::Tree), expected);
    }
}

TEST_F(TractContent, ATractStaysShownWhileItIsWatchedFromNextDoor) {
    // The tower stands in the neighbouring tract, so it is sight across the corridor that keeps
    // this one visible.
    Thing& watcher = Spawn(kind::Tower, slot::You, At(2).currentPos);
    EXPECT_TRUE(tract.isVisible);
    Run(15000);
    EXPECT_TRUE(tract.isVisible);

    Remove(watcher);
    // Sight does not end with the watcher: the tract is still shown after 4000 and hidden by 6000.
    Run(4000);
    EXPECT_TRUE(tract.isVisible);
    Run(2000);
    EXPECT_FALSE(tract.isVisible);
    EXPECT_TRUE(tract.hasEverBeenDiscovered);
}

TEST_F(TractContent, PropsOfABatchKeepApartAndABatchEndsWhenItRunsOutOfRoom) {
    // The radius depends on the picture, 100 for the first and 300 for the second, so checks look
    // it up by spriteIndex.
    const PropType shrub{.radiuses = {100, 300}};
    ground.propTypesSpot = ground.propTypesRare = ground.propTypesRareStanding = {};
    ground.propTypesCommonStanding = ground.propTypesUltraCommon = {};
    ground.propTypesCommon = {&shrub};
    tract.Discover(false);

    ASSERT_GE(tract.props.size(), 2U);
    EXPECT_LT(tract.props.size(), 18U);
    for (const Prop& prop : tract.props) {
        const int radius = shrub.radiuses[prop.spriteIndex];
        EXPECT_TRUE(tract.PointIsInTractNoConnections(prop.currentPos, 990 + radius));
        for (const Prop& other : tract.props) {
            if (&other == &prop) continue;
            // The gap is measured between edges: two shrubs of radius 100 and 300 must have
            // centres more than 2900 apart.
            EXPECT_GT(V2Int::Distance(prop.currentPos, other.currentPos),
                      2500 + radius + shrub.radiuses[other.spriteIndex]);
        }
    }
    // The tract is already filled, so showing it again must not touch the random generator.
    EXPECT_EQ(DrawsOf([&] { tract.Discover(true); }), 0);
}

TEST_F(TractContent, ASearchForRoomTakesAllItsDraws) {
    // Two such boulders need centres more than 8500 apart, yet each must keep 3990 away from the
    // edge, so a second one cannot fit. Its search runs through all 201 positions at three draws
    // each, which makes 613 draws in total.
    const PropType boulder{.radiuses = {3000}};
    ground.propTypesSpot = ground.propTypesRare = ground.propTypesRareStanding = {};
    ground.propTypesCommonStanding = ground.propTypesUltraCommon = {};
    ground.propTypesCommon = {&boulder};
    // Three counts; then a kind, a picture and a position that fits; then another kind, a picture and 201 positions.
    EXPECT_EQ(DrawsOf([&] { tract.CreateProps(); }), 3 + (2 + 3) + (2 + 201 * 3));
}

}  // namespace
}  // namespace tl
