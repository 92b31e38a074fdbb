#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/thread_worker.h"
#include "platform/file_analytics.h"
#include "platform/settings_store.h"
#include "support/platform/manual_clock.h"
#include "support/platform/memory_platform.h"

// Stands in for the C library's fsync in this program, to see which files and folders are made to last, or to fail
// folders as a disk would that fails a folder's sync.
std::set<std::string> syncedFolders;
int fileSyncs = 0;
bool folderSyncsFail = false;

extern "C" int fsync(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) ++fileSyncs;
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
using testing::ElementsAre;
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
        EXPECT_FALSE(files.Write(outside, "x") || files.Append(outside, "x") ||
                     files.Rename("Saves/a.sav", outside, Lasting::AtOnce));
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
    ASSERT_TRUE(files.Rename("Saves/a.sav", "settings.json", Lasting::AtOnce));
    EXPECT_THAT(syncedFolders, UnorderedElementsAre(scratch, scratch + "/Saves"));
}

TEST_F(FolderOnDisk, AnAppendAndARenameThatMayBeUndoneWaitForNoDisk) {
    FolderFiles files(scratch);
    syncedFolders.clear();
    fileSyncs = 0;
    ASSERT_TRUE(files.Append("analytics.jsonl", "{}\n") && files.Append("analytics.jsonl", "{}\n"));
    ASSERT_TRUE(files.Rename("analytics.jsonl", "analytics.old.jsonl", Lasting::InTime));
    EXPECT_EQ(fileSyncs, 0);
    EXPECT_TRUE(syncedFolders.empty());
    ASSERT_TRUE(files.Write("settings.json", "{}"));
    EXPECT_EQ(fileSyncs, 1) << "a write is made to last";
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
    // More than a file holds, and less than two, which may wait while the writer writes the settings: so that none
    // need be let go however far it falls behind. The first is written alone, as the game's first event is.
    constexpr int kEvents = 2500;
    ASSERT_LT(kEvents * line(kEvents).size(), FileAnalytics::kMostWaiting);
    {
        SettingsStore store(files, log, writer);
        FileAnalytics analytics(files, clock, log, writer);
        analytics.SetUserId("p");
        for (int n = 0; n < kEvents; ++n) {
            analytics.CustomEvent("bought", {{"n", n}, {"pad", padding}});
            if (n == 0) writer.Finish();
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

// The events of the lines that are whole, in order. A line cut short is none, nor one that another has been
// written onto.
std::vector<std::string> WholeEvents(const std::string& text) {
    static const std::regex whole(R"re(\{"time":"[-0-9T:]+","user":"[^"]*","event":"([^"]*)","values":\{[^{}]*\}\})re");
    std::vector<std::string> events;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, whole)) events.push_back(match[1]);
    }
    return events;
}

// While it lasts, no file of this program grows past a size. The kernel then cuts a write short at that size and
// fails the rest, as it does on a full disk, without the rights that mounting a small disk would take.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int);
};

TEST_F(FolderOnDisk, AnEventAfterALineCutShortByAFullDiskOrAKillIsWholeOnALineOfItsOwn) {
    FolderFiles files(scratch);
    MemoryLog log;
    const ManualClock clock;
    ThreadWorker writer;
    const auto send = [](FileAnalytics& analytics, std::string_view name) {
        analytics.CustomEvent(name, {{"pad", std::string(200, 'x')}});
    };
    {
        FileAnalytics analytics(files, clock, log, writer);
        send(analytics, "applicationStart");
        writer.Finish();
        {
            const FileSizeLimit fullDisk(*files.SizeOf(FileAnalytics::kFile) + 100);
            send(analytics, "levelStart");
            writer.Finish();
        }
        send(analytics, "applicationQuit");
    }
    EXPECT_THAT(WholeEvents(*files.Read(FileAnalytics::kFile)), ElementsAre("applicationStart", "applicationQuit"));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Could not write")));

    // A run killed in the middle of a write leaves a part of its line.
    ASSERT_TRUE(files.Append(FileAnalytics::kFile, R"({"time":"2024-05-17T12:00:00","user":"","event":"levelWo)"));
    {
        FileAnalytics analytics(files, clock, log, writer);
        send(analytics, "applicationStart");
    }
    EXPECT_THAT(WholeEvents(*files.Read(FileAnalytics::kFile)),
                ElementsAre("applicationStart", "applicationQuit", "applicationStart"));
    EXPECT_EQ(log.lines.size(), 1U);
}

// The player's folder, on a disk that stops answering while an append is under way until the test lets it go on; a
// write waits for it too. A disk that hangs cannot be made to without rights that the tests do not have.
class HangingFolder : public FolderFiles {
public:
    using FolderFiles::FolderFiles;

    bool Append(std::string_view path, std::string_view bytes) override {
        {
            std::unique_lock lock(mutex_);
            ++appends_;
            for (std::size_t at = 0; (at = bytes.find(R"("event":)", at)) != std::string_view::npos; ++at) ++events_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !isHanging_ || passes_ > 0; });
            if (isHanging_) --passes_;
        }
        return FolderFiles::Append(path, bytes);
    }
    bool Write(std::string_view path, std::string_view bytes) override {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !isHanging_; });
        }
        return FolderFiles::Write(path, bytes);
    }

    void Hang() {
        const std::scoped_lock lock(mutex_);
        isHanging_ = true;
        appendsBeforeHang_ = appends_;
    }
    // One that has begun since the disk stopped answering.
    void WaitForAnAppend() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return appends_ > appendsBeforeHang_; });
    }
    void Answer() {
        {
            const std::scoped_lock lock(mutex_);
            isHanging_ = false;
        }
        changed_.notify_all();
    }
    // The append under way is done, and the disk stops answering at the next.
    void AnswerOnce() {
        {
            const std::scoped_lock lock(mutex_);
            ++passes_;
            appendsBeforeHang_ = appends_;
        }
        changed_.notify_all();
    }
    // The events in the appends, begun or done.
    std::size_t EventsAppended() {
        const std::scoped_lock lock(mutex_);
        return events_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool isHanging_ = false;
    int passes_ = 0;
    std::size_t appends_ = 0;
    std::size_t appendsBeforeHang_ = 0;
    std::size_t events_ = 0;
};

// The numbers of the events that are whole on the lines of the file, or of the two files, in the order that they stand.
std::vector<int> NumbersIn(const std::string& text) {
    static const std::regex number(R"re(^\{.*"values":\{"n":(\d+),)re");
    std::vector<int> numbers;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, number)) numbers.push_back(std::stoi(match[1]));
    }
    return numbers;
}
std::vector<int> NumbersOnDisk(const FolderFiles& files) {
    return NumbersIn(files.Read(FileAnalytics::kFormerFile).value_or("") +
                     files.Read(FileAnalytics::kFile).value_or(""));
}

// How many events the log says were let go, over all its lines.
std::size_t ToldLetGo(const MemoryLog& log) {
    static const std::regex count(R"(Let go of (\d+) )");
    std::size_t told = 0;
    for (const std::string& line : log.lines) {
        std::smatch match;
        if (std::regex_search(line, match, count)) told += std::stoul(match[1]);
    }
    return told;
}

// Each event that waits for a disk that hangs is in the files once it answers, or is told as let go; and the files
// keep as many as they hold. The disk stops answering as the first event of the wait is appended, with the file empty,
// half full, or so full from an earlier game that the first event passes it on, and again while the writer appends
// what waited for it.
TEST_F(FolderOnDisk, EachEventThatWaitsForADiskThatHangsIsWrittenOrToldAsLetGo) {
    struct Case {
        std::size_t earlier;  // bytes of whole lines in the file as the game starts
        int before;           // events written as the disk answered
        int first;            // that come while it first hangs
        int second;           // while it hangs again, in the middle of writing those
    };
    constexpr std::size_t kFull = FileAnalytics::kLargestFile;
    const Case cases[] = {
        {0, 0, 1'400, 0}, {0, 0, 100'000, 0}, {0, 350, 1'400, 0}, {kFull, 0, 1'400, 0}, {0, 0, 3'000, 3'000}};
    const std::string padding(300, 'x');
    for (const auto& [earlier, before, first, second] : cases) {
        const std::string name =
            fmt::format("{} bytes before, {} written, {} and {} waiting", earlier, before, first, second);
        const std::string folder = fmt::format("{}/{}-{}-{}-{}", scratch, earlier, before, first, second);
        std::filesystem::create_directory(folder);
        HangingFolder files(folder);
        const std::string earlierLine = R"({"time":"2024-05-17T12:00:00","user":"","event":"applicationQuit"})"
                                        "\n";
        std::string earlierLines;
        while (earlierLines.size() + earlierLine.size() <= earlier) earlierLines += earlierLine;
        ASSERT_TRUE(earlierLines.empty() || files.Write(FileAnalytics::kFile, earlierLines)) << name;
        MemoryLog log;
        const ManualClock clock;
        ThreadWorker writer;
        int sent = 0;
        {
            FileAnalytics analytics(files, clock, log, writer);
            analytics.SetUserId("0123456789abcdef0123456789abcdef");
            const auto send = [&](int events) {
                for (const int end = sent + events; sent < end; ++sent) {
                    analytics.CustomEvent("thingTrained", {{"n", sent}, {"pad", padding}});
                }
            };
            send(before);
            writer.Finish();
            files.Hang();
            send(1);
            files.WaitForAnAppend();
            send(first - 1);
            if (second > 0) {
                files.AnswerOnce();
                files.WaitForAnAppend();
                send(second);
            }
            if (second == 0) {
                EXPECT_TRUE(log.lines.empty()) << name << ": nothing is told while more may be let go";
            }
            files.Answer();
        }

        const std::vector<int> onDisk = NumbersOnDisk(files);
        ASSERT_FALSE(onDisk.empty()) << name;
        EXPECT_TRUE(std::ranges::is_sorted(onDisk) && std::ranges::adjacent_find(onDisk) == onDisk.end())
            << name << ": whole and in order";
        if (second == 0) {
            EXPECT_EQ(onDisk.back(), sent - 1) << name << ": the newest is kept";
        }
        const auto ofTheWait = onDisk.end() - std::ranges::lower_bound(onDisk, before);
        EXPECT_EQ(ToldLetGo(log), static_cast<std::size_t>(sent - before - ofTheWait))
            << name << ": told as many as are missing";
        const std::size_t kept = files.Read(FileAnalytics::kFormerFile).value_or("").size() +
                                 files.Read(FileAnalytics::kFile).value_or("").size();
        const std::size_t line = kept / onDisk.size();
        EXPECT_GT(kept, 2 * FileAnalytics::kLargestFile - 3 * line) << name << ": as many as the two files hold";
        // Events of the wait are let go only once it fills the file and reaches into the former one.
        if (ToldLetGo(log) > 0) {
            EXPECT_THAT(NumbersIn(files.Read(FileAnalytics::kFormerFile).value_or("")),
                        testing::Contains(testing::Ge(before)))
                << name << ": nothing from before the wait is kept in place of it";
        }
        EXPECT_THAT(log.warnings, testing::Each(HasSubstr("events, which waited for analytics.jsonl longer"))) << name;
    }
}

// The first wait that lets events go is told once the disk answers again; what later waits let go, as the game closes.
TEST_F(FolderOnDisk, EveryEventLetGoIsToldAndNoWaitIsToldTwice) {
    HangingFolder files(scratch);
    MemoryLog log;
    const ManualClock clock;
    ThreadWorker writer;
    // The disk stops answering while more events come than may wait, and then answers them all.
    const auto stall = [&](FileAnalytics& analytics, int events) {
        writer.Finish();
        files.Hang();
        analytics.CustomEvent("bought", {});
        files.WaitForAnAppend();
        for (int n = 0; n < events; ++n) analytics.CustomEvent("bought", {});
        files.Answer();
        writer.Finish();
    };
    {
        FileAnalytics analytics(files, clock, log, writer);
        stall(analytics, 20'000);
        analytics.CustomEvent("bought", {});
        ASSERT_EQ(log.lines.size(), 1U);
        EXPECT_GT(ToldLetGo(log), 0U);
        stall(analytics, 20'000);
        stall(analytics, 20'000);
        analytics.CustomEvent("bought", {});
        EXPECT_EQ(log.lines.size(), 1U) << "told again only as the game closes";
    }
    ASSERT_EQ(log.lines.size(), 2U);
    EXPECT_THAT(log.lines[1], HasSubstr("more events"));
    EXPECT_EQ(ToldLetGo(log) + files.EventsAppended(), 3 * 20'001U + 2) << "each event is written or told";
}

// The events of bought units, numbered from 0 in the order sent.
class Purchases {
public:
    explicit Purchases(FileAnalytics& analytics) : analytics_(analytics) {}

    void Send(int events) {
        for (const int end = sent + events; sent < end; ++sent) {
            analytics_.CustomEvent("thingTrained", {{"n", sent}, {"pad", std::string(300, 'x')}});
        }
    }

    int sent = 0;

private:
    FileAnalytics& analytics_;
};

// The files hold every event from the first that they hold to the newest, and each of the others is told as let go.
void ExpectTheNewestAndTheRestTold(const HangingFolder& files, const MemoryLog& log, int sent) {
    const std::vector<int> onDisk = NumbersOnDisk(files);
    ASSERT_FALSE(onDisk.empty());
    EXPECT_EQ(onDisk.back(), sent - 1) << "closing writes the newest";
    const auto hole = std::ranges::adjacent_find(onDisk, [](int a, int b) { return b != a + 1; });
    EXPECT_TRUE(hole == onDisk.end()) << "a hole after " << *hole << ", up to " << *std::next(hole);
    EXPECT_EQ(ToldLetGo(log), static_cast<std::size_t>(sent) - onDisk.size()) << "the others are told";
}

// The disk is slow while the writer appends lines that begin in one file and end in the next, as it is where a file is
// passed on: what comes meanwhile fills the next file beyond them and passes it on in turn, so that the file before
// goes, with this run's lines there, older than what came. Those are told as let go, and closing writes the newest.
TEST_F(FolderOnDisk, WhatComesAsAFileIsPassedOnIsKeptAndTheOlderLinesThatGoAreTold) {
    HangingFolder files(scratch);
    MemoryLog log;
    const ManualClock clock;
    ThreadWorker writer;
    int sent = 0;
    {
        FileAnalytics analytics(files, clock, log, writer);
        Purchases purchases(analytics);
        purchases.Send(650);  // the file is nearly full
        writer.Finish();
        files.Hang();
        purchases.Send(1);
        files.WaitForAnAppend();
        purchases.Send(600);  // these begin in it and end in the next
        files.AnswerOnce();
        files.WaitForAnAppend();
        purchases.Send(200);  // more than the room left after them, less than a file
        files.Answer();
        sent = purchases.sent;
    }
    ExpectTheNewestAndTheRestTold(files, log, sent);
}

// While the writer writes the settings, as much may wait as two files keep. Where that is more than the room left in
// the file and one whole file, it begins a new file, and what goes is the file's older lines of this run, told as let
// go, rather than the first of what waited.
TEST_F(FolderOnDisk, WhatWaitsWhileTheSettingsAreWrittenIsKeptInPlaceOfTheOlderLines) {
    HangingFolder files(scratch);
    MemoryLog log;
    const ManualClock clock;
    ThreadWorker writer;
    int sent = 0;
    {
        SettingsStore store(files, log, writer);
        FileAnalytics analytics(files, clock, log, writer);
        Purchases purchases(analytics);
        purchases.Send(300);  // half a file
        writer.Finish();
        files.Hang();
        store.SetInt("sound", 1);
        store.Save();
        store.WriteSaved();
        purchases.Send(1'100);  // more than the room left and a whole file, less than two
        files.Answer();
        sent = purchases.sent;
    }
    ExpectTheNewestAndTheRestTold(files, log, sent);
    EXPECT_EQ(NumbersOnDisk(files).size(), 1'100U) << "all that waited is in the files";
    EXPECT_EQ(SettingsStore(files, log).GetInt("sound"), 1);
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
        platform.log.Clear();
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
        // Besides a missing device, the damaged clip is told of, and the missing one is not.
        ASSERT_EQ(platform.log.warnings.size(), hasDevice ? 1U : 2U);
        EXPECT_THAT(platform.log.warnings.back(), HasSubstr("sound/hit/broken.wav is neither Ogg Vorbis nor WAV"));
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
