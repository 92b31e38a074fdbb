#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/thread_worker.h"
#include "platform/file_analytics.h"
#include "platform/settings_store.h"
#include "support/platform/manual_clock.h"
#include "support/platform/memory_platform.h"

// Stands in for the C library's fsync in this program, to see which folders are made to last, or to fail them as a
// disk would that fails a folder's sync.
std::set<std::string> syncedFolders;
bool folderSyncsFail = false;

extern "C" int fsync(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        syncedFolders.insert(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)));
        if (folderSyncsFail) {
            errno = EIO;
            return -1;
        }
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace tl {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class FolderOnDisk : public testing::Test {
protected:
    FolderOnDisk() { EXPECT_TRUE(mkdtemp(scratch.data())); }
    ~FolderOnDisk() override { std::filesystem::remove_all(scratch); }

    std::string scratch = testing::TempDir() + "tractlords-XXXXXX";
};

TEST_F(FolderOnDisk, WritesListsAndStaysInside) {
    FolderFiles files(scratch + "/data");
    ASSERT_TRUE(files.Write("Saves/b.sav", std::string("b\0b", 3)));
    ASSERT_TRUE(files.Write("Saves/a.sav", "a") && files.Append("Saves/a.sav", "+") && files.Write("Saves/old/c", ""));
    EXPECT_EQ(files.Read("Saves/a.sav"), "a+");
    EXPECT_EQ(files.SizeOf("Saves/b.sav"), 3U);
    EXPECT_FALSE(files.Read("Saves/old") || files.SizeOf("Saves/old"));
    EXPECT_TRUE(files.MakeFolder("Saves/old") && files.MakeFolder("Replays") && files.HasFolder("Replays"));
    EXPECT_FALSE(files.MakeFolder("Saves/a.sav") || files.HasFolder("Saves/a.sav") || files.MakeFolder("../x"));

    const std::vector<FileEntry> saves = files.List("Saves");
    ASSERT_EQ(saves.size(), 2U);
    EXPECT_EQ(saves[1].name, "b.sav");
    EXPECT_EQ(saves[1].size, 3);

    for (const std::string& outside : {std::string("../x"), std::string("Saves/../../x"), scratch + "/x"}) {
        EXPECT_FALSE(files.Write(outside, "x") || files.Append(outside, "x") || files.Rename("Saves/a.sav", outside));
    }
    EXPECT_TRUE(FolderFiles(scratch).List("").empty());
}

TEST_F(FolderOnDisk, AFailedWriteLeavesTheOldFileWhole) {
    FolderFiles files(scratch);
    ASSERT_TRUE(files.Write("game.sav", "old"));
    std::filesystem::create_symlink("/dev/full", scratch + "/game.sav.unfinished");
    EXPECT_FALSE(files.Write("game.sav", "new"));
    EXPECT_EQ(files.Read("game.sav"), "old");
}

TEST_F(FolderOnDisk, ARenameIsMadeToLastWithTheFoldersThatItChanged) {
    FolderFiles files(scratch);
    syncedFolders.clear();
    ASSERT_TRUE(files.Write("Saves/a.sav", "a"));
    EXPECT_THAT(syncedFolders, UnorderedElementsAre(scratch + "/Saves"));
    syncedFolders.clear();
    ASSERT_TRUE(files.Rename("Saves/a.sav", "settings.json"));
    EXPECT_THAT(syncedFolders, UnorderedElementsAre(scratch, scratch + "/Saves"));
}

TEST_F(FolderOnDisk, ARenameThatHappenedIsReportedAsDoneThoughItsFolderCouldNotBeSynced) {
    ASSERT_TRUE(FolderFiles(scratch).Write("settings.json", "{"));
    MemoryLog log;
    FolderFiles files(scratch, log);
    folderSyncsFail = true;
    {
        SettingsStore store(files, log);
        EXPECT_FALSE(store.CannotBeRead());
        store.SetInt("victories", 1);
        store.Save();
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    folderSyncsFail = false;
    EXPECT_EQ(files.Read("settings.damaged.json"), "{");
    EXPECT_EQ(SettingsStore(files, log).GetInt("victories"), 1);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(log.Mentions("settings.damaged.json has its new name"));
    EXPECT_THAT(log.warnings.back(), AllOf(HasSubstr(scratch), HasSubstr(std::strerror(EIO))));
}

TEST_F(FolderOnDisk, WhatWasSavedBesideTheFrameIsThereOnceTheStoreHasFinishedOrEnded) {
    FolderFiles files(scratch);
    MemoryLog log;
    ThreadWorker writer;
    SettingsStore store(files, log, writer);
    store.SetInt("sound", 1);
    store.Save();
    store.WriteSaved();
    store.Finish();
    EXPECT_EQ(SettingsStore(files, log).GetInt("sound"), 1);
    {
        SettingsStore next(files, log, writer);
        next.SetInt("sound", 2);
        next.Save();
    }
    EXPECT_EQ(SettingsStore(files, log).GetInt("sound"), 2);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FolderOnDisk, AnalyticsLinesWrittenBesideTheFrameArriveWholeAndInOrderBesideTheSettings) {
    FolderFiles files(scratch);
    MemoryLog log;
    const ManualClock clock;
    ThreadWorker writer;
    const std::string padding(100, 'x');
    const auto line = [&](int n) {
        return fmt::format(
            R"({{"time":"2024-05-17T12:00:00","user":"p","event":"bought","values":{{"n":{},"pad":"{}"}}}})"
            "\n",
            n, padding);
    };
    constexpr int kEvents = 4000;
    {
        SettingsStore store(files, log, writer);
        FileAnalytics analytics(files, clock, log, writer);
        analytics.SetUserId("p");
        for (int n = 0; n < kEvents; ++n) {
            analytics.CustomEvent("bought", {{"n", n}, {"pad", padding}});
            if (n % 100 == 0) {
                store.SetInt("sound", n);
                store.Save();
                store.WriteSaved();
            }
        }
    }  // each waits for its last writes as it ends

    const std::string former = files.Read(FileAnalytics::kFormerFile).value_or("");
    const std::string current = files.Read(FileAnalytics::kFile).value_or("");
    EXPECT_LE(former.size(), FileAnalytics::kLargestFile);
    EXPECT_LE(current.size(), FileAnalytics::kLargestFile);
    const auto lines = std::ranges::count(former + current, '\n');
    ASSERT_GT(lines * line(0).size(), FileAnalytics::kLargestFile) << "a full file was passed on";
    std::string expected;
    for (auto n = kEvents - lines; n < kEvents; ++n) expected += line(static_cast<int>(n));
    EXPECT_TRUE(former + current == expected) << "the last " << lines << " lines, whole and in order";
    EXPECT_EQ(SettingsStore(files, log).GetInt("sound"), kEvents - 100);
    EXPECT_TRUE(log.lines.empty());
}

TEST(DesktopWorker, DoesItsJobsInTurnOnAThreadOfItsOwnAndEachBeforeItEnds) {
    std::vector<int> done;
    std::set<std::thread::id> threads;
    {
        ThreadWorker worker;
        const auto job = [&](int number) {
            return [&, number] {
                done.push_back(number);
                threads.insert(std::this_thread::get_id());
            };
        };
        for (int number = 0; number < 100; ++number) worker.Give(job(number));
        worker.Finish();
        EXPECT_EQ(done.size(), 100U);
        for (int number = 100; number < 200; ++number) worker.Give(job(number));
    }
    ASSERT_EQ(done.size(), 200U);
    EXPECT_TRUE(std::ranges::is_sorted(done));
    EXPECT_EQ(threads.size(), 1U);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

TEST_F(FolderOnDisk, SettingsInAPlaceThatCannotBeReadAreLeftAlone) {
    std::filesystem::create_directories(scratch + "/settings.json/inside");
    FolderFiles files(scratch);
    MemoryLog log;
    SettingsStore store(files, log);
    EXPECT_TRUE(store.CannotBeRead());
    store.Save();
    EXPECT_TRUE(std::filesystem::is_directory(scratch + "/settings.json/inside"));
    EXPECT_EQ(files.List("").size(), 0U);
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_THAT(log.errors[0], AllOf(HasSubstr(scratch), HasSubstr(std::strerror(EISDIR))));
}

TEST(DesktopAudio, PlaysOnADeviceAndIsSilentWithoutOne) {
    MemoryPlatform platform;
    platform.AddSound("sound/hit/b", 5);
    platform.AddSound("sound/hit/a", 0.25F);
    platform.assets.Put("sound/hit/broken.wav", "RIFF");
    for (const bool hasDevice : {true, false}) {
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "missing", 1);
        const std::unique_ptr<Audio> audio = OpenSdlAudio(platform.assets, platform.log);
        const std::vector<const AudioClip*> hits = audio->LoadFolder("sound/hit/");
        ASSERT_EQ(hits.size(), 2U);
        EXPECT_EQ(hits[0]->seconds, 0.25F);
        EXPECT_EQ(audio->Load("sound/missing"), nullptr);

        for (const bool streamed : {false, true}) {
            const VoiceId first = audio->Play(*hits[1], {.streamed = streamed});
            audio->Stop(first);
            const VoiceId second = audio->Play(*hits[1], {.streamed = streamed});
            audio->Stop(first);
            EXPECT_FALSE(audio->IsPlaying(first));
            EXPECT_EQ(audio->IsPlaying(second), hasDevice);
        }
        EXPECT_EQ(platform.log.warnings.size(), hasDevice ? 0U : 1U);
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(DesktopDeathTest, SaysSoWhenThereIsNoDisplay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start = [] {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
        std::_Exit(DesktopPlatform().IsOpen() ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(EXIT_FAILURE), "^[^\n]*needs a display[^\n]*\n$");
}

}  // namespace
}  // namespace tl
