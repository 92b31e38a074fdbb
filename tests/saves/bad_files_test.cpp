/*
 * Offers the game saves and replays that are cut short, swapped, spoiled, inflated or too large,
 * and checks that a refusal leaves the running match as it was and that whatever is taken can be
 * played on and saved. All tests but one share a fixture with a small match already under way;
 * they take its state or replay as records, change something and hand it back through Load,
 * LoadFile or WatchFile. MatchDigest compares the match before and after, the log tells why a file
 * was refused, and the onlooker counts saves and failures. Saving is held to the same rules, so a
 * match that a load would refuse must not replace a file that loads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "net/nrbf/nrbf.h"
#include "net/saves/record_file.h"
#include "net/saves/replay.h"
#include "platform/desktop/folder_files.h"
#include "support/saves/record_walk.h"
#include "support/saves/saved_match.h"
#include "support/simulation/match_digest.h"

namespace tl {
namespace {

struct BadFiles : testing::Test, SavedMatch {
    // The reward is there for the replay tests as well: they rewrite the one reward that this
    // leaves on record.
    BadFiles() {
        Start({.mapSize = 2, .gameMode = mode::ImperialConflict, .activePlayers = 2});
        general.GrantReward(ThingReward{kind::Archer, 2, AtHome()});
        Play(3000);
    }
};

TEST_F(BadFiles, ATruncatedOrForeignFileLeavesTheMatchAsItWas) {
    const std::string save = SaveFile();
    const std::string replay = ReplayFile();
    const std::uint64_t before = MatchDigest(general);
    // Cuts 1, 98, 195 and so on bytes off the end, a sample of lengths instead of each one. The
    // sizes are unsigned, so the check on the replay's size keeps the subtraction from wrapping
    // round when the replay is the shorter file.
    for (std::size_t missing = 1; missing < save.size(); missing += 97) {
        EXPECT_FALSE(LoadFile(save.substr(0, save.size() - missing)));
        if (missing < replay.size()) {
            EXPECT_FALSE(WatchFile(replay.substr(0, replay.size() - missing)));
        }
    }
    // Both files are whole here and wrong only in their kind.
    EXPECT_FALSE(WatchFile(save));
    EXPECT_FALSE(LoadFile(replay));
    EXPECT_EQ(onlooker.failures, std::vector{LoadFailure::Damaged});
    EXPECT_EQ(MatchDigest(general), before);
    EXPECT_FALSE(general.loadingIsInProgress);
}

TEST_F(BadFiles, AnImpossibleSaveLeavesTheMatchAsItWas) {
    // Each entry spoils one thing and names the words the log must hold, which shows that the
    // intended check refused the save and not some other. The second corridor, for one, is a copy
    // of the first that gets its own id back, so that the repeated pair of tracts is what remains
    // wrong.
    const std::pair<std::string_view, void (*)(GameState&)> cases[] = {
        {"map size", [](GameState& s) { s.mapSize = 6; }},
        {"number of tracts", [](GameState& s) { s.mapSize = 3; }},
        {"difficulty", [](GameState& s) { s.difficulty = 1; }},
        {"AI strength", [](GameState& s) { s.activeAIStrength = 0; }},
        {"number of players", [](GameState& s) { s.playerDatas.pop_back(); }},
        {"local player", [](GameState& s) { s.localControlledPlayerId = slot::Monsters; }},
        {"AI timers", [](GameState& s) { s.aiAttackTimers.pop_back(); }},
        {"camera", [](GameState& s) { s.cameraX = std::nanf(""); }},
        {"start tract", [](GameState& s) { s.playerDatas[slot::You].startTractId = kNoId; }},
        {"statistics", [](GameState& s) { s.playerDatas[0].thingsOfTypeFraggedEver.push_back(0); }},
        {"tract's place", [](GameState& s) { s.tractDatas[1].y = 0; }},
        {"corridor's length", [](GameState& s) { s.connectionDatas[0].tract2Id = s.connectionDatas[0].tract1Id; }},
        {"second corridor", [](GameState& s) { (s.connectionDatas[1] = s.connectionDatas[0]).id = 1; }},
        {"kind of thing", [](GameState& s) { s.thingDatas[0].thingTypeId = 129; }},
        {"reference", [](GameState& s) { s.thingDatas[0].targetThingId = static_cast<int>(s.thingDatas.size()); }},
        {"waypoints", [](GameState& s) { s.thingDatas[0].movementListX.push_back(0); }},
        {"load", [](GameState& s) { s.thingDatas[0].carringResourceAmount = 5; }},
        {"trait", [](GameState& s) { s.thingDatas[0].traitHpMaxFactor = 0; }},
        {"stock", [](GameState& s) { s.thingDatas[0].resourceAmountTotal = -1; }},
        {"experience", [](GameState& s) { s.thingDatas[0].xp = -1; }},
        {"clock", [](GameState& s) { s.thingDatas[0].idleTime = -1; }},
        {"state", [](GameState& s) { s.thingDatas[0].isBoss = -1; }},
        {"resources", [](GameState& s) { s.playerDatas[slot::You].resources[resource::Gold] = -1; }},
        {"resources", [](GameState& s) { s.playerDatas[slot::You].resourcesHarvestedEver[resource::Wood] = -1; }},
        {"last battles", [](GameState& s) { s.tractDatas[0].aiLastBattleEndedMoments[slot::You] = -1; }},
        {"wall without its wall point", [](GameState& s) { s.thingDatas[0].thingTypeId = kind::WoodWall; }},
        {"wall point under a thing", [](GameState& s) { s.thingDatas[0].wallPointTractAreaToSplit = 0; }},
    };
    const std::uint64_t before = MatchDigest(general);
    for (const auto& [reason, spoil] : cases) {
        // Taken afresh for each case, so the damage of one does not carry over into the next.
        GameState state = State();
        spoil(state);
        log.Clear();
        EXPECT_FALSE(Load(state)) << reason;
        EXPECT_TRUE(log.Mentions(reason)) << reason;
        // Ends the test at the first difference, as the later cases would otherwise be measured
        // against a match that has already changed.
        ASSERT_EQ(MatchDigest(general), before) << reason;
    }
}

// Sets each number of the root, and of the first record of each list, to one odd value after another.
template <typename Root>
void ForEachOddValue(Root root, const std::function<void(const std::string& bytes)>& take) {
    ForEachMember(nrbf::RecordRef::To(root), [&](const std::string& path, const nrbf::Member::Value& value) {
        // A member of the root has no bracket in its path, so both searches give npos and it is
        // kept. With "[0]" as the first index both find the same place; with "[3]" they differ,
        // and the record is skipped to keep the number of files down.
        if (path.find('[') != path.find("[0]")) return;
        int* number = std::holds_alternative<int*>(value) ? std::get<int*>(value) : nullptr;
        const auto* list = std::get_if<std::vector<int>*>(&value);
        // A list of numbers is tried through its last element; an empty one has none to change.
        if (list && !(*list)->empty()) number = &(*list)->back();
        if (!number) return;

        // The pointer leads into this function's own copy of the root. The former value is put
        // back after the odd ones, so each file has a single number changed.
        const int former = *number;
        // One below zero, zero itself, and the number to which nothing can be added without
        // overflow.
        for (const int odd : {-1, 0, std::numeric_limits<int>::max()}) {
            *number = odd;
            take(nrbf::Write(root));
        }
        *number = former;
    });
}

TEST_F(BadFiles, WhateverIsNotRefusedCanBePlayed) {
    const Replay replay = nrbf::Read<Replay>(ReplayFile()).value();
    int taken = 0;
    int refused = 0;
    // Offers the bytes as a save and, if that is refused, as a replay, so one function serves both
    // kinds. A file that is taken replaces the match and is played for a while, and the next file
    // is then loaded over it. A refused one must leave the step count alone.
    const auto take = [&](const std::string& bytes) {
        const int stepBefore = general.gameStepId;
        if (LoadFile(bytes) || WatchFile(bytes)) {
            ++taken;
            Play(1000, 250);
        } else {
            ++refused;
            EXPECT_EQ(general.gameStepId, stepBefore);
        }
    };
    ForEachOddValue(State(), take);
    ForEachOddValue(replay, take);
    // Without these two bounds the test would also pass if each file were refused, or each taken.
    EXPECT_GT(taken, 100);
    EXPECT_GT(refused, 100);
}

// Play runs the match's clocks on, and a timer that waits for something keeps running out: here an archer that never
// shoots, a worker without work and a storehouse that never moves. However far a file has taken those, whatever
// loads can be played on and saved again.
TEST_F(BadFiles, WhatLoadsCanBePlayedOnAndSavedAgain) {
    StartEmpty();
    Spawn(kind::Archer, slot::You, AtHome(-1000));
    Spawn(kind::Worker, slot::You, AtHome(1000));
    Spawn(kind::Storehouse, slot::You, AtHome(0, 1500));
    // Both extremes still fit an int, whose limits lie near 2'147 million, with some 147 million
    // left for the clocks to run on.
    constexpr int kLongRunOut = -2'000'000'000;
    constexpr int kLongStill = 2'000'000'000;
    constexpr int kLongPlayed = 1'000'000'000;
    // 3 * 24 * 3600 * 1000 is 259'200'000 milliseconds. A match that long has to load, while a
    // clock at kLongPlayed, nearly four times as much, is refused.
    constexpr int kThreeDays = 3 * 24 * 3600 * 1000;
    // Takes a pointer to a member and returns a function that sets this field in each thing. The
    // capture is by value because the parameters are gone by the time the case is run.
    const auto everyThing = [](int ThingData::*field, int value) {
        return [=](GameState& s) {
            for (ThingData& thing : s.thingDatas) thing.*field = value;
        };
    };
    const auto everyPlayer = [](std::vector<int> GameState::*timers, int value) {
        return [=](GameState& s) { std::ranges::fill(s.*timers, value); };
    };
    const struct {
        std::string_view edge;
        std::function<void(GameState&)> set;
        bool loads;
    } cases[] = {
        {"attack cool-downs", everyThing(&ThingData::coolDown, kLongRunOut), true},
        {"work cool-downs", everyThing(&ThingData::nonFightActivityCoolDown, kLongRunOut), true},
        {"chases", everyThing(&ThingData::moveAgainToTargetTimer, kLongRunOut), true},
        {"searches held off",
         [](GameState& s) {
             // The timer is set together with the flag that holds the search off, so the two are
             // tested in combination.
             for (ThingData& thing : s.thingDatas) {
                 thing.ignoreTargetSeekingUntilStop = 1;
                 thing.seekTargetTimer = kLongRunOut;
             }
         },
         true},
        {"standing", everyThing(&ThingData::haveBeenStandingTime, kLongStill), true},
        {"idleness", everyThing(&ThingData::idleTime, kLongStill), true},
        {"raids", everyPlayer(&GameState::aiAttackTimers, kLongRunOut), true},
        {"slow actions", everyPlayer(&GameState::aiSlowActionTimers, kLongRunOut), true},
        {"a match of three days",
         [](GameState& s) {
             s.levelDuration = kThreeDays;
             // Steps and turns are moved along with the clock, one for each kFrame of the three
             // days, so the three agree with each other.
             s.gameStepId = s.currentLockStepId = kThreeDays / kFrame;
         },
         true},
        {"the match's clock", [](GameState& s) { s.levelDuration = kLongPlayed; }, false},
        {"its steps", [](GameState& s) { s.gameStepId = kLongPlayed; }, false},
        {"its turns", [](GameState& s) { s.currentLockStepId = kLongPlayed; }, false},
        {"its things' ids", [](GameState& s) { s.lastAssignedThingPermaId = kLongPlayed; }, false},
    };
    // Kept from before the loop, since each case that loads replaces the match and plays it on.
    const GameState fresh = State();
    for (const auto& [edge, set, loads] : cases) {
        GameState state = fresh;
        set(state);
        log.Clear();
        const bool taken = Load(state);
        EXPECT_EQ(taken, loads) << edge;
        if (!taken) continue;
        TestMatch::Run(3000);
        // What is streamed is evaluated only when the check fails, so back() is not called on the
        // list that was just cleared when the save succeeds.
        EXPECT_TRUE(saving.Save(kFileName)) << edge << ": " << log.errors.back();
    }
}

// A match in full swing harvests, makes things and destroys them within seconds; here an archer also earns its next
// level.
TEST_F(BadFiles, StatisticsAtTheirMostCanBePlayedOnAndSaved) {
    // Each case sets one statistic, for all players, to a height that still has to load; the play
    // that follows then tries to raise it further.
    const std::pair<std::string_view, void (*)(PlayerData&)> cases[] = {
        {"stocks", [](PlayerData& p) { std::ranges::fill(p.resources, 1'000'000'000); }},
        {"harvests", [](PlayerData& p) { std::ranges::fill(p.resourcesHarvestedEver, 1'000'000'000); }},
        {"things made", [](PlayerData& p) { std::ranges::fill(p.thingsOfTypeCreatedEver, 1'000'000); }},
        {"things destroyed", [](PlayerData& p) { std::ranges::fill(p.thingsOfTypeFraggedEver, 1'000'000); }},
        {"levels gained", [](PlayerData& p) { p.levelsGainedEver = 1'000'000'000; }},
    };
    const GameState fresh = State();
    for (const auto& [statistic, set] : cases) {
        GameState state = fresh;
        std::ranges::for_each(state.playerDatas, set);
        ASSERT_TRUE(Load(state)) << statistic;
        log.Clear();
        // The first star gives the pointer found in the list, the second the thing itself. The
        // search comes after the load, so this is an archer of the match just loaded.
        Thing& archer =
            **std::ranges::find(general.allThings, kind::Archer, [](const Thing* t) { return t->thingType->id; });
        ASSERT_TRUE(archer.GainXp(archer.xpMax)) << statistic;
        Play(20000);
        EXPECT_TRUE(saving.Save(kFileName)) << statistic << ": " << log.errors.back();
    }
}

// Besides loot, a stock grows by income, rewards and refunds.
TEST_F(BadFiles, AStockAtItsMostTakesMoreAndIsSaved) {
    StartEmpty();
    // The camp needs a price for its deconstruction to have something to pay back.
    content.thingTypes[kind::Camp].prices = {100, 100, 100};
    Spawn(kind::Camp, slot::You, AtHome(2000));
    GameState state = State();
    // Only this player's stocks are filled. They start at the limit, so whatever the cases add has
    // to be cut off.
    std::ranges::fill(state.playerDatas[slot::You].resources, 1'000'000'000);
    const std::pair<std::string_view, void (*)(General&, Player&)> cases[] = {
        {"income", [](General&, Player& you) { you.GainResource(resource::Wood, 10); }},
        {"a reward",
         [](General& general, Player&) {
             general.GrantReward(ResourceReward{resource::Gold, 3000});
         }},
        {"a refund",
         [](General& general, Player& you) {
             // The camp is the one thing spawned for this player, so it is the front of the list.
             general.AddOrderActionButton(ActionType::Deconstruct, 0, you.things.front(), you);
         }},
    };
    for (const auto& [income, take] : cases) {
        ASSERT_TRUE(Load(state)) << income;
        log.Clear();
        Player& you = *general.players[slot::You];
        take(general, you);
        // An order is carried out as the match runs, so the refund needs this time to arrive.
        TestMatch::Run(1000);
        EXPECT_THAT(you.resources, testing::Each(1'000'000'000)) << income;
        EXPECT_TRUE(saving.Save(kFileName)) << income << ": " << log.errors.back();
    }
}

// The developer's resource cheat, cast again and again as the pause menu casts it, fills each stock to its most and no
// further, and income taken then leaves it there.
TEST_F(BadFiles, TheResourceCheatStopsAtTheMostAStockHolds) {
    Player& you = *general.players[slot::You];
    // The <= casts once more than the quotient. At a million a cast that reaches the limit even
    // from an empty stock, and what goes beyond it has to be dropped.
    for (int cast = 0; cast <= kMostInStock / 1'000'000; ++cast) ASSERT_TRUE(general.ApplyCheat(Cheat::GainResources));
    EXPECT_THAT(you.resources, testing::Each(kMostInStock));
    log.Clear();
    EXPECT_TRUE(saving.Save(kFileName)) << log.errors.back();
    const int wood = you.resources[resource::Wood];
    you.GainResource(resource::Wood, 10);
    EXPECT_EQ(you.resources[resource::Wood], wood);
}

// A gift of life, claimed by a thing that holds as many lives as a save does.
TEST_F(BadFiles, AThingWithAllTheLivesASaveHoldsTakesOneMoreAndIsSaved) {
    StartEmpty();
    Spawn(kind::Archer, slot::You, AtHome(-300));
    Spawn(kind::ExtraLife, slot::Monsters, AtHome(300));
    GameState state = State();
    // The archer gets the 1000 lives at which the count must stop; the gift itself gets none.
    for (ThingData& thing : state.thingDatas) thing.extraLives = thing.thingTypeId == kind::Archer ? 1000 : 0;
    ASSERT_TRUE(Load(state));
    // Ask only for a kind that is on the map, as the result of the search is dereferenced at once.
    const auto first = [&](int kindId) {
        return *std::ranges::find(general.allThings, kindId, [](const Thing* t) { return t->thingType->id; });
    };
    Thing& archer = *first(kind::Archer);
    Player& you = *general.players[slot::You];
    // The selection has to come first: the right click names the target and the player, but not
    // who is to go there.
    general.AddOrderSelect(std::array{archer.handle}, you, false);
    general.AddOrderRightClickAThing(*first(kind::ExtraLife), you);
    log.Clear();
    TestMatch::Run(20000);
    // Shows that the gift was really claimed. Without this, 1000 lives at the end could also mean
    // that the archer never got there.
    ASSERT_EQ(you.thingsOfTypeFraggedEver[kind::ExtraLife], 1);
    EXPECT_EQ(archer.extraLives, 1000);
    EXPECT_TRUE(saving.Save(kFileName)) << log.errors.back();
}

// A tract's content is made when it is first found: above the normal difficulty its guard has grown meanwhile, and
// what it holds may grow back.
TEST_F(BadFiles, ATractAtTheMostASaveHoldsCanBeFoundAndSaved) {
    // These are amounts that a save may hold before the content exists; what is made from them
    // must fit into a save as well.
    const std::pair<std::string_view, void (*)(TractData&)> cases[] = {
        {"guard", [](TractData& t) { t.difficulty = 1'000'000; }},
        {"regrowth", [](TractData& t) { std::ranges::fill(t.maxThingsToSpawn, 1000); }},
    };
    const GameState fresh = State();
    for (const auto& [budget, set] : cases) {
        GameState state = fresh;
        TractData& hidden = state.tractDatas.back();
        // With both flags cleared, the tract's content is not taken from the file but made by
        // Discover below, out of the extreme amounts just set.
        hidden.isVisible = hidden.contentIsCreated = 0;
        set(hidden);
        ASSERT_TRUE(Load(state)) << budget;
        log.Clear();
        general.tracts[hidden.id]->Discover(true);
        Play(1000);
        EXPECT_TRUE(saving.Save(kFileName)) << budget << ": " << log.errors.back();
    }
}

TEST_F(BadFiles, InflatedStatisticsDoNotOverflowTheScore) {
    GameState state = State();
    PlayerData& you = state.playerDatas[slot::You];
    // Both lists need one entry for each kind of thing, as a save with an entry too many is
    // refused. A million made and a million destroyed of each kind must bring the score to its
    // limit and not round to a negative number.
    you.thingsOfTypeCreatedEver = you.thingsOfTypeFraggedEver = std::vector(content.thingTypes.size(), 1'000'000);
    ASSERT_TRUE(Load(state));
    general.QuitLevel();
    EXPECT_EQ(general.score, 1'000'000'000);
}

TEST_F(BadFiles, AFileFarLargerThanAnyMatchMakesIsRefused) {
    // Adds zeros after the end of the records, which themselves stay whole. The size is then the
    // only ground for refusal, as the last check shows by loading the same save padded to exactly
    // the limit.
    const auto padded = [](std::string bytes, std::size_t size) {
        bytes.resize(size, '\0');
        return bytes;
    };
    const std::string save = SaveFile();
    const std::string replay = ReplayFile();
    const std::uint64_t before = MatchDigest(general);
    EXPECT_FALSE(LoadFile(padded(save, kLargestReadableFile + 1)));
    EXPECT_EQ(onlooker.failures, std::vector{LoadFailure::Damaged});
    // Put straight into the folder, so that LoadReplay meets the oversized file where it looks for
    // a replay.
    dataFolder.Put(ManageReplays::kPath, padded(replay, kLargestReadableFile + 1));
    EXPECT_EQ(replays.LoadReplay(), LoadFailure::Damaged);
    EXPECT_EQ(MatchDigest(general), before);

    // What follows the end of the records is never read.
    EXPECT_TRUE(LoadFile(padded(save, kLargestReadableFile)));
}

TEST_F(BadFiles, AMatchThatWouldMakeAFileTooLargeToLoadIsNotSaved) {
    // A hand-edited file as large as a load takes, most of it the player's name.
    GameState state = State();
    const auto sizeOf = [](const GameState& file) { return nrbf::Write(file).size(); };
    // Fills the spare bytes with letters. The format stores a string's length in a varying number
    // of bytes, two instead of one from 128 bytes on, so the longer name can push the file
    // slightly past the limit; the next line takes that excess off again.
    state.playerName.append(kLargestReadableFile - sizeOf(state), 'x');
    state.playerName.resize(state.playerName.size() - (sizeOf(state) - kLargestReadableFile));
    ASSERT_EQ(sizeOf(state), kLargestReadableFile);
    ASSERT_TRUE(Load(state));
    ASSERT_TRUE(saving.Save(kFileName)) << "as large as a load takes";
    const std::optional<std::string> saved = dataFolder.Read(Saving::PathOf(kFileName));

    // One more archer adds to the records, and the file was already exactly at the limit.
    general.GrantReward(ThingReward{kind::Archer, 1, AtHome()});
    log.Clear();
    EXPECT_FALSE(saving.Save(kFileName));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("larger than a load takes")));
    EXPECT_FALSE(log.Mentions("Successfully"));
    // The one save counted is the good one above; the refused one must not be announced.
    EXPECT_EQ(onlooker.saves, 1);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole files on failure.
    EXPECT_TRUE(dataFolder.Read(Saving::PathOf(kFileName)) == saved) << "the last file that loads is kept";
}

// A replay grows with each step, so one of a match left running for most of a day passes what a load takes.
TEST(LongReplay, ThatALoadWouldNotTakeIsNotWrittenOverOneThatLoads) {
    std::string scratch = testing::TempDir() + "tractlords-replay-XXXXXX";
    // Replaces the six X in place with a name of its own and creates the folder, which is why it
    // needs the string's writable buffer.
    ASSERT_TRUE(mkdtemp(scratch.data()));
    FolderFiles folder(scratch);
    TestMatch match;
    ManageReplays replays(match.general, folder);
    match.general.developer.autoSaveReplays = true;
    match.StartEmpty({.mapSize = 2});
    const auto playHours = [&](int hours) {
        // An hour is 3'600'000 milliseconds, so this makes as many steps as fit into the given
        // hours at kFrame each.
        for (int step = 0; step < hours * 3'600'000 / TestMatch::kFrame; ++step) match.Step();
    };
    playHours(4);
    ASSERT_TRUE(replays.SaveReplay());
    const std::optional<std::string> loadable = folder.Read(ManageReplays::kPath);
    ASSERT_LT(loadable.value_or("").size(), kLargestReadableFile);

    // The match goes on from where it was, ten hours in all, and its replay still has to hold the
    // steps from the start.
    playHours(6);
    match.log.Clear();
    EXPECT_FALSE(replays.SaveReplay());
    EXPECT_THAT(match.log.errors, testing::ElementsAre(testing::HasSubstr("larger than a load takes")));
    EXPECT_FALSE(match.log.Mentions("Successfully"));
    EXPECT_TRUE(folder.Read(ManageReplays::kPath) == loadable) << "the last replay that loads is kept";
    // No failure comes back, so the file that was kept is not merely unchanged but still loads.
    EXPECT_EQ(replays.LoadReplay(), std::nullopt);
    std::filesystem::remove_all(scratch);
}

TEST_F(BadFiles, AFailedWriteKeepsTheOldFilesAndClaimsNoSuccess) {
    const std::string save = SaveFile();
    const std::string replay = ReplayFile();
    // Moves the match on so that new files would differ from the old ones; otherwise the
    // comparisons below could not tell a kept file from a rewritten one.
    Play(1000);
    log.Clear();
    dataFolder.failWrites = true;
    EXPECT_FALSE(saving.Save(kFileName));
    EXPECT_FALSE(replays.SaveReplay());
    EXPECT_FALSE(log.Mentions("Successfully"));
    EXPECT_EQ(onlooker.saves, 1);
    EXPECT_EQ(dataFolder.Read(Saving::PathOf(kFileName)), save);
    EXPECT_EQ(dataFolder.Read(ManageReplays::kPath), replay);
}

TEST_F(BadFiles, AMatchThatCouldNotBeLoadedAgainIsNotSavedOverAGoodFile) {
    const std::string save = SaveFile();
    // Far above the most a stock holds. A load would refuse this, so Save has to notice it before
    // it touches the file.
    You().resources[resource::Gold] = std::numeric_limits<int>::max();
    EXPECT_FALSE(saving.Save(kFileName));
    EXPECT_EQ(dataFolder.Read(Saving::PathOf(kFileName)), save);
}

TEST_F(BadFiles, ASmallReplayCannotAskForAHordeOfFreeUnits) {
    Replay replay = nrbf::Read<Replay>(ReplayFile()).value();
    // A single reward of 1000 units is still taken, which shows that the refusal below comes from
    // the hundred together, 100'000 units, and not from the size of one.
    replay.rewardAmounts = {1000};
    ASSERT_TRUE(WatchFile(nrbf::Write(replay)));
    // These lists run side by side with one entry for each reward, so all six have to grow to the
    // same length.
    for (auto* list : {&replay.rewardSteps, &replay.rewardResourceTypeIds, &replay.rewardThingTypeIds,
                       &replay.rewardAmounts, &replay.rewardPositionsX, &replay.rewardPositionsY}) {
        *list = std::vector(100, list->front());
    }
    EXPECT_FALSE(WatchFile(nrbf::Write(replay)));
}

TEST_F(BadFiles, AReplayCannotGiveAWallThatStandsOnNoWallPoint) {
    Replay replay = nrbf::Read<Replay>(ReplayFile()).value();
    // The loop below swaps the kind of this one reward, so it has to be the only one and not a
    // wall already.
    ASSERT_EQ(replay.rewardThingTypeIds, std::vector{kind::Archer});
    for (const int wall : {kind::WoodWall, kind::StoneWall, kind::FineWall}) {
        // Nothing but the kind changes, and the log must name the wall, so no other check can be
        // what refuses the replay.
        replay.rewardThingTypeIds = {wall};
        log.Clear();
        EXPECT_FALSE(WatchFile(nrbf::Write(replay))) << wall;
        EXPECT_TRUE(log.Mentions("a wall as a reward")) << wall;
    }
}

TEST_F(BadFiles, NothingOutsideTheSaveFolderIsWrittenOrDeleted) {
    // One name leads up out of the folder, one down into a folder below it, and one is a folder
    // itself.
    for (const std::string_view name : {"../settings", "deeper/game.sav", ".."})
        EXPECT_FALSE(saving.Save(name)) << name;
    for (const std::string_view path : {"precious", "Saves/../precious", "Saves/deeper/precious"}) {
        // The file has to exist first, or a failed delete would prove nothing. Two of the paths
        // begin with the save folder's name and still lead elsewhere, so a look at the beginning
        // is not enough.
        dataFolder.Put(path, "!");
        EXPECT_FALSE(saving.DeleteSaveGame(path)) << path;
        EXPECT_TRUE(dataFolder.Exists(path)) << path;
    }
}

TEST_F(BadFiles, ANetworkMatchIsNotReplacedOnOnePeer) {
    // Taken from the earlier match outside the network, where this file would load.
    const std::string save = SaveFile();
    Start({.activePlayers = 2, .network = true});
    EXPECT_FALSE(LoadFile(save));
    // The file is whole, so the reason given must be the network match and not damage: a load on
    // one peer would part it from the others.
    EXPECT_EQ(onlooker.failures, std::vector{LoadFailure::NetworkMatch});
}

}  // namespace
}  // namespace tl
