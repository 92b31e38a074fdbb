/*
 * Follows a match from its end through the statistics, the treasury and the list of unlocked
 * items, back to the menus. Tests set up counters or progress, end the match through general, and
 * step through the screens by clicks, keys and frames. What is kept is checked by opening the
 * settings again from the data folder. Other tests call the ranking and the report directly,
 * without going through the screens.
 */
#include <gmock/gmock.h>

#include "menus/match_end/match_report.h"
#include "menus/menu_screens.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

using testing::HasSubstr;

// Enough frames for the score on the statistics screen to finish counting up.
constexpr int kCountUpFrames = 200;

struct MatchEnd : testing::Test, TestGame {
    // The kills give the match a score above zero, so that a missing or doubled addition shows in
    // the total.
    void StartWithScore(const MatchOptions& options = {}) {
        StartMatch(options);
        You().thingsOfTypeFraggedEver[kind::Knight] = 40;
    }
    // Opens a new store on each call, so it sees what was written to the data folder and not what
    // the game holds in memory.
    int StoredTotal() { return SettingsStore(platform.dataFolder, platform.log).GetInt("totalScore"); }
};

TEST(WholeWay, FromTheCoverToAVictoryAndBackAndAllIsStillThereAfterARelaunch) {
    TestGame run;
    if (run.layers.menus.IsIntroShown()) run.Tap(Key::Escape);
    run.Frames();
    // One click for each step, in the order in which the screens appear. The last name includes
    // its parent, as other screens have a Continue button too.
    for (const char* button : {"NewGame", "RaceOption1", "Continue", "GameModeOption0", "Continue", "MonsterOption0",
                               "Start", "IntroText/Continue"}) {
        run.Click(button);
    }
    run.general.DiscoverAll();
    run.Seconds(1);
    const auto boss = std::ranges::find_if(run.general.allThings, &Thing::isBoss);
    ASSERT_NE(boss, run.general.allThings.end());
    (*boss)->DestroyDetailed({.ignoreExtraLives = true});
    // Time for the victory to be noticed and the statistics to open after the boss has fallen.
    run.Seconds(11);
    ASSERT_THAT(run.TextOf("StatsMenu"), HasSubstr("Victory!"));

    run.Click("Continue");
    run.Click("TreasuryHelpModal/Continue");
    run.Seconds(10);
    run.Click("TreasureMenu/Continue");
    EXPECT_THAT(run.TextOf("UnlockedMenu"), HasSubstr(run.content.monsterHuntTypes[1].name));
    run.Click("Continue");
    run.Click("Back");
    EXPECT_TRUE(run.IsShown("StartMenu"));
    const std::string heap = run.game.store.GetString("treasury_content");
    ASSERT_NE(heap, "");

    // The second game shares the first one's data folder, which stands for a relaunch, so run has
    // to outlive it.
    TestGame next({.dataFolder = &run.platform.dataFolder});
    EXPECT_EQ(next.general.progress.highScore, run.general.score);
    EXPECT_EQ(next.general.progress.totalScoreEver, run.general.score);
    EXPECT_FALSE(next.content.monsterHuntTypes[1].locked);
    // The unlocked item was already announced in the first run and must not be announced again.
    EXPECT_TRUE(next.general.progress.recentlyUnlockedItems.empty());

    if (next.layers.menus.IsIntroShown()) next.Tap(Key::Escape);
    next.Frames();
    next.Click("Vault");
    // The help was dismissed in the first run, so it has to stay away here. Visiting the vault
    // must also leave the stored treasure as it was.
    EXPECT_FALSE(next.IsShown("TreasuryHelpModal"));
    next.Seconds(4);
    next.Click("Continue");
    EXPECT_TRUE(next.IsShown("StartMenu"));
    EXPECT_EQ(next.game.store.GetString("treasury_content"), heap);
}

TEST_F(MatchEnd, TheScoreCountsUpToWhatIsStored) {
    general.progress.highScore = 100;
    general.progress.totalScoreEver = 5000;
    StartWithScore();
    general.DeclareVictory();
    // Without a score above the old record, the high score line could not show a change.
    ASSERT_GT(general.score, 100);
    // Before any counting, the old values are shown, not those of the finished match.
    EXPECT_EQ(TextOf("ScoreSmall"), "High score: 100\nTotal score accumulated: 5000");

    Frames(kCountUpFrames);
    EXPECT_THAT(TextOf("ScoreBig"), testing::EndsWith(fmt::format("! Score: {}", general.score)));
    EXPECT_EQ(TextOf("ScoreSmall"),
              fmt::format("High score: {}\nTotal score accumulated: {}", general.score, StoredTotal()));
    EXPECT_EQ(StoredTotal(), 5000 + general.score);
}

TEST_F(MatchEnd, TheProgressOfAVictoryIsWrittenOnce) {
    StartMatch({.gameMode = mode::MonsterHunt});
    const std::int64_t writesBefore = platform.dataFolder.nextModified;  // each write is stamped a second later
    general.DeclareVictory();
    Frames();
    EXPECT_EQ(platform.dataFolder.nextModified - writesBefore, 2) << "the settings and their last good copy";
    const SettingsStore stored(platform.dataFolder, platform.log);
    EXPECT_EQ(stored.GetInt("monster_hunt"), 1);
    // The default of 1 makes a missing key fail, so 0 must really have been stored.
    EXPECT_EQ(stored.GetInt("map_size_locked0", 1), 0);
}

TEST_F(MatchEnd, EachMatchIsScoredOnceHoweverItsStatisticsAreLeft) {
    StartWithScore();
    general.LoseLevel();
    const int first = general.score;
    // Restart is clicked before the count has run, yet the full score has to be in the total.
    Click("Restart");
    EXPECT_FALSE(general.isInMainMenu);
    EXPECT_FALSE(IsShown("StatsMenu"));
    EXPECT_EQ(StoredTotal(), first);

    Click("MenuButton");
    Click("InGameMenu/Quit");
    Frames(kCountUpFrames);
    EXPECT_EQ(TextOf("ScoreBig"), fmt::format("Score: {}", general.score));
    // Showing the statistics a second time must not add the same score again.
    layers.menus.ShowGameFinished();
    Frames(kCountUpFrames);
    EXPECT_EQ(StoredTotal(), first + general.score);

    StartWithScore();
    const int before = StoredTotal();
    // A victory in a replay counts for nothing, so the total stays as it was.
    general.isWatchingReplay = true;
    general.DeclareVictory();
    Frames(kCountUpFrames);
    EXPECT_EQ(StoredTotal(), before);
}

TEST_F(MatchEnd, RanksFollowTheCubeRootUpToTheTopOne) {
    const int top = static_cast<int>(content.thingTypesForRankOrder.size()) - 1;
    // 80 and 81 lie on either side of the first step up, and 88 and 89 of a later one. Two
    // billion, close to the limit of int, has to stop at the last rank instead of running past the
    // list.
    const std::pair<int, int> cases[] = {{0, 0}, {80, 0}, {81, 1}, {88, 2}, {89, 3}, {2'000'000'000, top}};
    for (const auto& [score, rank] : cases) EXPECT_EQ(GetThingTypeFromScore(content, score).index, rank) << score;
}

TEST_F(MatchEnd, TheReportNamesTheTermsAndMarksNotableKinds) {
    StartMatch({.activePlayers = 2});
    Player& you = You();
    const ThingType& dragon = content.thingTypes[kind::RedDragon];
    you.thingsOfTypeCreatedEver[dragon.id] = 10;
    you.thingsOfTypeFraggedEver[dragon.id] = 4;
    you.resourcesHarvestedEver = {600, 0, 0};
    general.levelDuration = 61'000;
    general.LoseLevel();

    // Halfway through the count, 600 wood shows as 300, ten dragons made as 5 and four killed as
    // 2. The time is not scaled: 61,000 milliseconds read 1:1, without a leading zero. Food and
    // gold are zero and get no line.
    const MatchReport halfway(general, 0.5F);
    EXPECT_EQ(halfway.GeneralText(),
              fmt::format("<b>{}</b>\n{}\nDifficulty: Medium\n\nTime: 1:1\nResources gathered:\nWood: 300\n",
                          general.selectedRace->name, general.gameMode->name));
    EXPECT_THAT(halfway.CreatedText(), HasSubstr(fmt::format("<color=#7fcf20>{}: 5</color>\n", dragon.name)));
    EXPECT_EQ(
        halfway.DestroyedText(),
        fmt::format("<b>Kills: 2</b>\n<color=#ec4916>{}: 2</color>\n\n\n<b>Economy and other: 0</b>\n", dragon.name));
}

TEST_F(MatchEnd, ADefeatPassesTheVaultByAndEachUnlockIsAnnouncedOnce) {
    // Set before the match starts, so the list also has to survive StartMatch.
    general.progress.recentlyUnlockedItems = {{Unlockable::MapSize, map_size::XL},
                                              {Unlockable::DifficultyLevel, difficulty_level::Impossible},
                                              {Unlockable::AiDifficultyLevel, ai_level::Insane},
                                              {Unlockable::Race, race::MeleeMercs}};
    StartMatch();
    general.LoseLevel();
    // After a defeat, this one key leads straight from the statistics to the unlocked items, with
    // no treasury between.
    Tap(Key::Return);
    for (const char* title : {"Map size: XL", "Difficulty: Impossible", "Computer player personality: Insane",
                              "Melee Mercs (Zorvath Monsters!)"}) {
        EXPECT_THAT(TextOf("UnlockedMenu"), HasSubstr(title));
    }
    Tap(Key::Return);
    EXPECT_TRUE(layers.menus.screens->leaders.IsShown());

    // The list was shown once, so the next defeat goes directly to the leaders.
    StartMatch();
    general.LoseLevel();
    Tap(Key::Return);
    EXPECT_TRUE(layers.menus.screens->leaders.IsShown());
}

TEST_F(MatchEnd, EachUnlockedRowSaysWhatItUnlockedInTheGamesOwnWords) {
    const MapSize& size = content.mapSizes[map_size::XL];
    const MatchLevel& level = content.difficultyLevels[difficulty_level::Impossible];
    const MatchLevel& personality = content.aiDifficultyLevels[ai_level::Insane];
    const Race& plainLeader = content.races[1];
    const Race& expansionLeader = content.races[race::MeleeMercs];
    const MonsterHuntType& plainHunt = content.monsterHuntTypes[1];
    const MonsterHuntType& expansionHunt = content.monsterHuntTypes.back();
    // The rows below need one leader and one hunt from the base game and one of each from an
    // expansion. These checks stop the test if the content no longer offers that.
    ASSERT_TRUE(plainLeader.inDLCs.empty() && plainHunt.inDLCs.empty());
    ASSERT_FALSE(expansionLeader.inDLCs.empty() || expansionHunt.inDLCs.empty());

    const std::string y = "<color=#F6EF0DFF>";
    const std::string expansion = " (" + stage.Phrase("dlc1_name") + ")";
    // The markup is compared to the letter. A map size and a plain hunt have a space before the
    // closing tag, while the other rows have none, and only expansion items carry the expansion's
    // name in brackets.
    const std::vector<std::pair<UnlockedItemData, std::string>> rows = {
        {{Unlockable::MapSize, map_size::XL}, y + "Map size: " + size.name + " </color>\n" + size.description},
        {{Unlockable::DifficultyLevel, difficulty_level::Impossible},
         y + "Difficulty: " + level.name + "</color>\n" + level.description},
        {{Unlockable::AiDifficultyLevel, ai_level::Insane},
         y + "Computer player personality: " + personality.name + "</color>\n" + personality.description},
        {{Unlockable::Race, 1},
         y + plainLeader.name + "</color>\n" + plainLeader.description + "\n" + y + plainLeader.perkDescription +
             "</color>\n"},
        {{Unlockable::Race, race::MeleeMercs},
         y + expansionLeader.name + expansion + "</color>\n" + expansionLeader.description + "\n" + y +
             expansionLeader.perkDescription + "</color>\n"},
        {{Unlockable::MonsterHunt, plainHunt.id},
         y + stage.Phrase("game_modes_monster_hunt_name") + ": " + plainHunt.name + " </color>\n" +
             plainHunt.description},
        {{Unlockable::MonsterHunt, expansionHunt.id},
         y + stage.Phrase("game_modes_monster_hunt_name") + ": " + expansionHunt.name + expansion + "</color>\n" +
             expansionHunt.description},
    };
    for (const auto& [item, text] : rows) general.progress.recentlyUnlockedItems.push_back(item);
    StartMatch();
    general.LoseLevel();
    Tap(Key::Return);

    const std::string shown = TextOf("UnlockedMenu");
    for (const auto& [item, text] : rows) EXPECT_THAT(shown, HasSubstr(text));
    EXPECT_THAT(shown, testing::Not(HasSubstr("<b>")));
}

}  // namespace
}  // namespace tl
