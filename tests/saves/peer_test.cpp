/*
 * Checks the save and replay formats against a second implementation, a C# program compiled and
 * run under Mono. The fixture plays a match to a busy moment, and files then pass through a
 * scratch folder: ours go in, and the peer writes a dump of the values and a file of its own. Both
 * are compared with what we read, and files from a peer built without the optional members must
 * still load.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "net/saves/replay.h"
#include "platform/desktop/folder_files.h"
#include "support/saves/record_walk.h"
#include "support/saves/saved_match.h"
#include "support/simulation/match_digest.h"

namespace tl {
namespace {

std::string MakeScratchFolder() {
    std::string path = testing::TempDir() + "tractlords-peer-XXXXXX";
    return mkdtemp(path.data());
}

// A match in the thick of a fight, and Mono to read and write its files.
struct MonoPeer : testing::Test, SavedMatch {
    MonoPeer() {
        general.playerName = "领主 Ünal";
        Start({.seed = 4'000'000'000, .gameMode = mode::ImperialConflict, .activePlayers = 3});
        general.GrantReward(ThingReward{kind::Archer, 2, AtHome()});
        Play(30000);
        Spawn(kind::Knight, slot::Bandits, AtHome(2000));
        RunUntil([&] { return !general.arrows.empty(); });
        Thing& recruit = Spawn(kind::Guard, slot::You, AtHome());
        // Nothing steps the match after this, so the saved state holds the level-up together with
        // the arrow awaited above.
        recruit.GainXp(recruit.xpMax);
        onlooker.view = {{1.25F, -7.1F}, 9.5F, {{{}, {general.allThings[2]->handle}}}};
    }

    ~MonoPeer() override { std::filesystem::remove_all(scratch); }

    bool Shell(std::string_view command) const {
        // The commands name files relative to the scratch folder, and a failed change of folder
        // keeps them from running.
        return std::system(fmt::format("cd '{}' && {}", scratch, command).c_str()) == 0;
    }

    // The files name the library of their classes, so the peer goes by that name.
    bool BuildPeer(std::string_view options) const {
        return Shell(fmt::format("mcs {} -out:Tractlords.exe '{}'", options, TRACTLORDS_PEER_SOURCE));
    }

    std::string PassThroughPeer(std::string_view bytes) {
        EXPECT_TRUE(folder.Write("in", bytes) && Shell("mono Tractlords.exe in dump out"));
        return folder.Read("out").value_or("");
    }

    template <typename Root>
    void ExpectAgreementOn(const std::string& file) {
        const Root ours = nrbf::Read<Root>(file).value();
        const std::string theirs = PassThroughPeer(file);
        // The dump is that of the peer's latest run, so it must be read after the pass above.
        EXPECT_EQ(FirstDifference(Dump(ours), folder.Read("dump").value_or("")), "");
        EXPECT_TRUE(nrbf::Read<Root>(theirs) == ours);
    }

    // Declared before folder, which is initialised from it.
    std::string scratch = MakeScratchFolder();
    FolderFiles folder{scratch};
};

TEST_F(MonoPeer, ReadsEveryValueOfOurFilesAndWeReadItsOwn) {
    ASSERT_TRUE(BuildPeer("-define:OPTIONAL_MEMBERS"));
    // With either list empty, the agreement below would say nothing about that kind of record.
    ASSERT_FALSE(State().arrowDatas.empty() || State().levelUpDatas.empty());
    EXPECT_TRUE(nrbf::Read<GameState>(SaveFile()) == State());
    ExpectAgreementOn<GameState>(SaveFile());
    ExpectAgreementOn<Replay>(ReplayFile());
}

TEST_F(MonoPeer, FilesWithoutTheOptionalMembersLoad) {
    ASSERT_TRUE(BuildPeer(""));
    const std::string replay = PassThroughPeer(ReplayFile());
    const std::string save = PassThroughPeer(SaveFile());
    // Shows that the peer really left an optional member out; otherwise the loads below would
    // prove nothing.
    ASSERT_EQ(save.find("raceId"), std::string::npos);

    SavedMatch other;
    ASSERT_TRUE(other.LoadFile(save));
    EXPECT_TRUE(other.State().thingDatas == State().thingDatas);
    ASSERT_TRUE(other.WatchFile(replay));
    other.Run(1000);
    EXPECT_EQ(other.general.orders.History(), general.orders.History());
    EXPECT_GE(other.general.levelDuration, 1000);
}

}  // namespace
}  // namespace tl
