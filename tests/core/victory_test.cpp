/*
 * Covers how a match ends and what is carried on from it. Holding every tract starts a countdown
 * to victory; having neither land nor a fighter means defeat, though a network match does not
 * declare it. A declared victory opens levels, leaders and hunts and writes them to the settings
 * store, so most progress tests win a match and then inspect a NextRun built on it. Scores are
 * tested apart from this, on a player whose counts are filled in directly.
 */
#include <gmock/gmock.h>

#include "core/statistics.h"
#include "next_run.h"

namespace tl {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

void GiveEveryTract(TestMatch& match, int slotId) {
    // Sets the owner field directly; no conquest takes place.
    for (Tract* tract : match.general.tracts) tract->owner = &match.Slot(slotId);
}

void Win(TestMatch& match, const MatchOptions& options) {
    match.Start(options);
    // Declares the win outright, without the test of the tracts or the countdown.
    match.general.DeclareVictory();
}

template <typename Records>
std::vector<int> Locked(const Records& records) {
    std::vector<int> ids;
    for (const auto& record : records) {
        if (record.locked) ids.push_back(record.id);
    }
    return ids;
}

TEST(Victory, ComesAFixedTimeAfterTheTestThatFindsEveryTractTaken) {
    for (const auto& [gameMode, endsAt] : {std::pair{mode::FullConquest, 9000}, {mode::MonsterHunt, 15000}}) {
        TestMatch match;
        match.StartEmpty({.gameMode = gameMode});
        GiveEveryTract(match, slot::You);
        // Runs for 20,000, well past both endings. The duration must stand still once the match
        // has ended, and the single recorded ending shows that victory is not declared again.
        for (int frame = 0; frame < 200; ++frame) match.Step(100);

        EXPECT_THAT(match.events.endings, ElementsAre(MatchResult::Won));
        EXPECT_EQ(match.general.levelDuration, endsAt);
    }
}

TEST(Victory, ACountdownSurvivesNeitherARestartNorAQuitNorALoss) {
    // The std::function type lets a lambda that supplies an argument and two plain member
    // functions be called alike.
    const std::function<void(General&)> interruptions[] = {[](General& general) { general.RestartLevel(20000); },
                                                           &General::QuitLevel, &General::LoseLevel};
    for (const auto& interrupt : interruptions) {
        TestMatch match;
        match.Start();
        match.general.DeclareVictoryWithDelay();
        interrupt(match.general);
        // Time must run again, or a countdown left behind could not finish and the test would pass
        // for the wrong reason.
        match.general.UnPause();
        match.Run(6000);
        // An interruption may record an ending of its own, so just a victory is ruled out.
        EXPECT_THAT(match.events.endings, Not(Contains(MatchResult::Won)));
    }
}

TEST(Victory, QuittingAWonMatchChangesNothing) {
    TestMatch match;
    Win(match, {});
    match.general.QuitLevel();
    EXPECT_THAT(match.events.endings, ElementsAre(MatchResult::Won));
}

TEST(Loss, ComesWhenNoLandAndNoFighterOnItsFeetIsLeft) {
    for (const auto& [survivor, loses] : {std::pair{kind::Knight, false}, {kind::Tower, true}}) {
        TestMatch match;
        match.StartEmpty();
        match.general.developer.ignoreLossCondition = false;
        match.Spawn(survivor, slot::You, match.AtHome());
        match.Run(4000);
        match.general.CheckLossCondition();
        // The home tract is still owned, so neither survivor has lost yet.
        EXPECT_FALSE(match.general.levelIsFinished);

        // With the land gone the survivor decides: the knight keeps the match going, the tower
        // does not.
        GiveEveryTract(match, slot::Monsters);
        match.general.CheckLossCondition();
        EXPECT_EQ(match.general.levelIsFinished, loses);
        EXPECT_EQ(match.general.isPaused, loses);
    }
}

TEST(Loss, IsNeverDeclaredInANetworkMatchWhichTheSurvivorWins) {
    for (const int netId : {1, 2}) {
        TestMatch match;
        match.link.netId = netId;
        match.StartEmpty({.activePlayers = 2, .network = true});
        match.general.developer.ignoreLossCondition = false;
        match.Slot(slot::You).startTract->owner = &match.Slot(slot::Monsters);
        match.Run(10000);
        // The first argument is a count: peer 2 records one victory, while peer 1, whose start
        // tract was taken, records no ending at all.
        EXPECT_EQ(match.events.endings, std::vector(netId == 2 ? 1 : 0, MatchResult::Won));
    }
}

TEST(Progress, EachVictoryOpensTheLevelsItHasEarnedForGood) {
    const struct {
        MatchOptions won;
        std::vector<int> lockedSizes, lockedDifficulties, lockedAiLevels;
    } cases[] = {
        {{.mapSize = 4}, {4}, {4, 5}, {3, 4}},
        {{.mapSize = 5, .difficulty = difficulty_level::Extreme}, {}, {5}, {3, 4}},
        {{.difficulty = difficulty_level::Nightmare}, {4}, {}, {3, 4}},
        {{.gameMode = mode::ImperialConflict, .difficulty = difficulty_level::Nightmare}, {4}, {4, 5}, {4}},
        {{.gameMode = mode::ImperialConflict, .aiLevel = ai_level::Brutal}, {4}, {4, 5}, {}},
    };
    for (const auto& expected : cases) {
        TestMatch match;
        Win(match, expected.won);
        const NextRun next(match);
        // The mapSize option is a number of tracts, while these lists hold ids: a win on 5 opens
        // id 4, the XL map, and a win on 4 does not.
        EXPECT_EQ(Locked(next.content.mapSizes), expected.lockedSizes);
        // Difficulties and AI levels open separately. In an imperial conflict, winning on
        // Nightmare leaves difficulties 4 and 5 locked, and the AI level decides instead.
        EXPECT_EQ(Locked(next.content.difficultyLevels), expected.lockedDifficulties);
        EXPECT_EQ(Locked(next.content.aiDifficultyLevels), expected.lockedAiLevels);

        // The mode also picks which of the two tables counts the victory; the other stays at 0.
        const bool againstComputers = expected.won.gameMode == mode::ImperialConflict;
        EXPECT_EQ(next.content.aiDifficultyLevels[expected.won.aiLevel].victories, againstComputers ? 1 : 0);
        EXPECT_EQ(next.content.difficultyLevels[expected.won.difficulty].victories, againstComputers ? 0 : 1);
    }
}

TEST(Progress, ALeaderIsEarnedByAnyOneOfItsConditions) {
    const struct {
        Race conditions;
        MatchOptions won;
        bool earned;
    } cases[] = {
        {{}, {}, true},
        {{.unlockDifficultyId = 3}, {.difficulty = 2, .aiLevel = 2}, false},
        {{.unlockDifficultyId = 3}, {.difficulty = 4}, true},
        {{.unlockDifficultyId = 3}, {.difficulty = 0, .aiLevel = 3}, true},
        {{.unlockMapSizeId = map_size::S}, {.mapSize = 4}, false},
        {{.unlockMapSizeId = map_size::S}, {.mapSize = 3}, true},
        {{.unlockWinWithRaceId = race::Mage}, {}, false},
        {{.unlockDifficultyId = 5, .unlockWinWithRaceId = race::Mage}, {.race = race::Mage}, true},
    };
    for (const auto& expected : cases) {
        TestMatch match;
        Race& leader = match.content.races[race::Xot];
        // Copies just the three conditions. Replacing the whole record would wipe the leader's
        // technicalName, from which its stored key is built.
        leader.unlockDifficultyId = expected.conditions.unlockDifficultyId;
        leader.unlockMapSizeId = expected.conditions.unlockMapSizeId;
        leader.unlockWinWithRaceId = expected.conditions.unlockWinWithRaceId;
        // A higher level also meets a difficulty condition, and so does the AI level: where 3 is
        // asked for, difficulty 4 will do, or AI level 3 at difficulty 0. A map size has to match:
        // S is earned on 3 but not on the larger 4.
        Win(match, expected.won);
        // The last case is earned through its race alone, with difficulty 5 unmet. The number
        // printed on failure is the index of the case.
        EXPECT_EQ(NextRun(match).content.races[race::Xot].locked, !expected.earned) << &expected - cases;
    }
}

TEST(Progress, AWonHuntOpensTheNextWhichIsAnnouncedOnlyOnce) {
    TestMatch match;
    // Winning hunt 1 opens hunt 2. Winning hunt 0 once more must neither repeat the announcement
    // nor set the progress back.
    for (const int hunt : {0, 1, 0}) Win(match, {.gameMode = mode::MonsterHunt, .hunt = hunt});
    const UnlockedItemData thirdHunt{Unlockable::MonsterHunt, 2};
    EXPECT_EQ(std::ranges::count(match.general.progress.recentlyUnlockedItems, thirdHunt), 1);

    const NextRun next(match);
    EXPECT_EQ(next.general.progress.GetLastUnlockedMonsterHunt().id, 2);
    // Announcements end with the run that earned them, while the unlock itself is stored.
    EXPECT_TRUE(next.general.progress.recentlyUnlockedItems.empty());

    // Opens the hunts in memory. The stored 2 below shows that neither this nor winning hunt 23
    // reaches the store.
    match.general.progress.UnLockLockables();
    Win(match, {.gameMode = mode::MonsterHunt, .hunt = 23});
    EXPECT_EQ(match.general.progress.GetLastUnlockedMonsterHunt().id, 23);
    EXPECT_EQ(match.settings.GetInt("monster_hunt"), 2);
}

TEST(Progress, ALossOrAWatchedVictoryEarnsNothingButScoresAddUp) {
    TestMatch match;
    match.Start();
    match.general.LoseLevel();
    match.Start();
    // The victory is declared in the same way as a played one, so this flag is what keeps it from
    // earning anything.
    match.general.isWatchingReplay = true;
    match.general.DeclareVictory();
    match.general.progress.RecordScore(700);
    match.general.progress.RecordScore(200);

    const NextRun next(match);
    EXPECT_THAT(Locked(next.content.mapSizes), ElementsAre(map_size::XS, map_size::XL));
    EXPECT_EQ(next.content.difficultyLevels[difficulty_level::Hard].victories, 0);
    EXPECT_EQ(next.general.progress.highScore, 700);
    EXPECT_EQ(next.general.progress.totalScoreEver, 900);
}

TEST(Progress, TheStoredKeysKeepTheirNames) {
    TestMatch match;
    Win(match, {});
    // For locks, 0 means open and 1 locked. Existing stores hold these names, so progress saved
    // under a renamed key would no longer be found.
    const std::pair<std::string, int> stored[] = {
        {"race_locked" + match.content.races[race::Farmer].technicalName, 0},
        {"map_size_locked0", 0},
        {"difficulty_level_locked5", 1},
        {"ai_difficulty_level_locked3", 1},
        {"difficulty_level_victories2", 1},
        {"ai_difficulty_level_victories4", 0},
        {"MatchCount", 1},
    };
    // The fallback of -1 differs from each expected value, so a missing key cannot pass for a
    // stored 0.
    for (const auto& [key, value] : stored) EXPECT_EQ(match.settings.GetInt(key, -1), value) << key;
}

TEST(Score, CountsATenthOfEachKindsValueRoundedDownSeparately) {
    TestMatch match;
    match.StartEmpty();
    Player player(match.general, slot::You);
    EXPECT_EQ(CalculateScore(match.content, player), 0);

    // The two kinds take their value from different fields: the knight counts with its aiValue of
    // 25, the tree with its richnessValue of 40 and not its aiValue of 1.
    match.content.thingTypes[kind::Knight].aiValue = 25;
    match.content.thingTypes[kind::Knight].richnessValue = 0;
    match.content.thingTypes[kind::Tree].aiValue = 1;
    match.content.thingTypes[kind::Tree].richnessValue = 40;
    player.thingsOfTypeCreatedEver[kind::Knight] = 3;
    player.thingsOfTypeFraggedEver[kind::Knight] = 1;
    player.thingsOfTypeFraggedEver[kind::Tree] = 2;
    player.thingsOfType[kind::Knight] = 1;
    player.resources = {19, 19, 100};

    // Knights created give 3 * 25 / 10 = 7, the fragged one 25 / 10 = 2 and the trees 2 * 40 / 10
    // = 8. Rounding the knights together would give 10 instead of 9. The stock of resources adds
    // nothing here.
    EXPECT_EQ(CalculateScore(match.content, player), 7 + 2 + 8);
    // The running score takes what the player holds now: one knight for 2, then 19, 19 and 100 in
    // stock for 1, 1 and 10. Adding up the stock before dividing would give 13 instead of 12.
    EXPECT_EQ(CalculateScoreCurrentInGame(match.content, player), 2 + 1 + 1 + 10);
    // The two totals split the same counts by kind: the knight falls under units, the two trees
    // under what cannot be killed.
    EXPECT_EQ(PlayerTotalFraggedUnits(match.content, player), 1);
    EXPECT_EQ(PlayerTotalDestroyedNonKillableUnits(match.content, player), 2);
}

}  // namespace
}  // namespace tl
