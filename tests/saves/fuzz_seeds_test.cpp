/*
 * Holds the save fuzzer's seed folder to its purpose: each file must load as a save or play as a
 * replay, told apart by suffix, and the saves together must hold some rarely reached states. The
 * fixture may rewrite the folder first, so both tests judge what is there afterwards. The first
 * test goes through the game's own loading, while the second decodes saves straight into GameState
 * and puts predicates to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "net/nrbf/nrbf.h"
#include "platform/desktop/folder_files.h"
#include "support/platform/fuzz_corpus.h"
#include "support/saves/fuzz_seeds.h"
#include "support/saves/saved_match.h"

namespace tl {
namespace {

struct FuzzSeeds : testing::Test {
    FuzzSeeds() { WriteSeedsAnewWhenAsked(corpus, MakeFuzzSeeds); }

    FolderFiles corpus{TRACTLORDS_SAVE_FUZZER_DIR "/corpus"};
};

// The save fuzzer starts from saves and replays that the game takes, so that its changes begin where files are
// well formed. TRACTLORDS_WRITE_FUZZ_SEEDS=1 plays their matches anew and writes them.
TEST_F(FuzzSeeds, AreSavesAndReplaysThatTheGameTakes) {
    int saves = 0;
    int replays = 0;
    for (const FileEntry& file : corpus.List("")) {
        SCOPED_TRACE(file.name);
        // A file that cannot be read goes on as empty bytes, so the load has to judge it and the
        // loop still reaches the others.
        const std::string bytes = corpus.Read(file.name).value_or("");
        SavedMatch match;
        if (file.name.ends_with(kSaveSuffix)) {
            ++saves;
            EXPECT_TRUE(match.LoadFile(bytes));
        } else {
            ++replays;
            EXPECT_TRUE(file.name.ends_with(kReplaySuffix));
            EXPECT_TRUE(match.WatchFile(bytes));
        }
    }
    // The loop passes on an empty folder, so only these counts notice that seeds are gone.
    EXPECT_GE(saves, 2);
    EXPECT_GE(replays, 2);
}

// The fuzzer seldom makes these of its own accord: a changed value mostly makes a file that the load refuses.
TEST_F(FuzzSeeds, HoldWhatLeadsTheLoaderOffItsCommonPaths) {
    const TestContent catalogues;
    // Turns a question about one thing into one about a whole state. The inner lambda copies the
    // predicate, because the temporary behind the reference is gone by the time the list is used.
    const auto anyThing = [](const std::function<bool(const ThingData&)>& holds) {
        return [=](const GameState& state) { return std::ranges::any_of(state.thingDatas, holds); };
    };
    const std::vector<std::pair<std::string_view, std::function<bool(const GameState&)>>> deeperPaths{
        {"a thing caught levelling up", [](const GameState& s) { return !s.levelUpDatas.empty(); }},
        {"a control group with members",
         [](const GameState& s) {
             return std::ranges::any_of(s.controlGroupIds, std::not_fn(&std::vector<int>::empty));
         }},
        {"a wall on its wall point", anyThing([](const ThingData& t) { return t.wallPointTractAreaToSplit != kNoId; })},
        {"a thing with a target", anyThing([](const ThingData& t) { return t.targetThingId != kNoId; })},
        {"a worker sent to a thing", anyThing([](const ThingData& t) { return t.preferredTargetThingId != kNoId; })},
        {"a thing that burns", anyThing([](const ThingData& t) { return t.lastThingThatAppliedBurnId != kNoId; })},
        {"a poisoned thing", anyThing([](const ThingData& t) { return t.lastThingThatAppliedPoisonId != kNoId; })},
        {"a victory counting down", [](const GameState& s) { return s.certainVictoryDelay != kCountdownOff; }},
        {"a spawn noted as none",
         anyThing([](const ThingData& t) { return std::ranges::count(t.noTargetSpawnedThingsIds, kNoId) > 0; })},
        {"a file without built kinds",
         [](const GameState& s) {
             return std::ranges::all_of(s.playerDatas, &std::vector<int>::empty, &PlayerData::thingTypeHasBeenBuilt);
         }},
        {"a file from a smaller catalogue",
         [&](const GameState& s) {
             return std::ranges::any_of(s.playerDatas, [&](const PlayerData& player) {
                 const std::size_t kinds = player.thingTypeHasBeenBuilt.size();
                 // Zero kinds belongs to the case above. With a catalogue of 40 kinds, a list of
                 // 39 counts here, and lists of 0 or 40 do not.
                 return kinds > 0 && kinds < catalogues.content.thingTypes.size();
             });
         }},
    };

    std::vector<GameState> saves;
    for (const FileEntry& file : corpus.List("")) {
        if (!file.name.ends_with(kSaveSuffix)) continue;
        std::optional<GameState> save = nrbf::Read<GameState>(corpus.Read(file.name).value_or(""));
        if (save) saves.push_back(std::move(*save));
    }
    // One save is enough for a path, and different saves may cover different paths.
    for (const auto& [path, isTaken] : deeperPaths) EXPECT_TRUE(std::ranges::any_of(saves, isTaken)) << path;
}

}  // namespace
}  // namespace tl
