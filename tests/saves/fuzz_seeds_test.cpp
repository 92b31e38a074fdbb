#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/folder_files.h"
#include "support/saves/saved_match.h"

namespace tl {
namespace {

constexpr std::string_view kSaveSuffix = ".sav";
constexpr std::string_view kReplaySuffix = ".replay";

// Small matches in full swing, by the name of their files.
void WriteSeeds(Files& corpus) {
    const std::vector<std::pair<std::string, MatchOptions>> matches{
        {"monster-hunt", {.mapSize = 2, .gameMode = mode::MonsterHunt}},
        {"imperial-conflict", {.mapSize = 2, .gameMode = mode::ImperialConflict, .activePlayers = 2}},
    };
    for (const auto& [name, options] : matches) {
        SavedMatch match;
        match.Start(options);
        match.general.GrantReward(ResourceReward{resource::Gold, 5000});
        match.general.GrantReward(ThingReward{kind::Archer, 3, match.AtHome()});
        match.Play(30000, 50);
        ASSERT_TRUE(corpus.Write(name + std::string(kSaveSuffix), match.SaveFile()));
        ASSERT_TRUE(corpus.Write(name + std::string(kReplaySuffix), match.ReplayFile()));
    }
}

// The save fuzzer starts from saves and replays that the game takes, so that its changes begin where files are
// well formed. TRACTLORDS_WRITE_FUZZ_SEEDS=1 plays their matches anew and writes them.
TEST(FuzzSeeds, AreSavesAndReplaysThatTheGameTakes) {
    FolderFiles corpus(TRACTLORDS_SAVE_FUZZER_DIR "/corpus");
    const char* rewrite = std::getenv("TRACTLORDS_WRITE_FUZZ_SEEDS");
    if (rewrite && std::string_view(rewrite) == "1") {
        for (const FileEntry& stale : corpus.List("")) corpus.Delete(stale.name);
        WriteSeeds(corpus);
    }

    int saves = 0;
    int replays = 0;
    for (const FileEntry& file : corpus.List("")) {
        SCOPED_TRACE(file.name);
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
    EXPECT_GE(saves, 2);
    EXPECT_GE(replays, 2);
}

}  // namespace
}  // namespace tl
