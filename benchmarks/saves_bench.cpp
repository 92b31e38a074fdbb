// Saving and loading three computer factions on the largest map after half an hour, to and from a real folder, and
// the sizes of the save and of the replay; and what a frame spends when the player changes a setting, and on an
// analytics event.

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

#include "long_match.h"
#include "measure.h"
#include "platform/desktop/desktop_clock.h"
#include "platform/desktop/folder_files.h"
#include "platform/desktop/thread_worker.h"
#include "platform/file_analytics.h"
#include "support/platform/manual_clock.h"
#include "support/platform/memory_log.h"
#include "support/saves/saved_match.h"
#include "support/simulation/test_match.h"

namespace tl {
namespace {

// By the wall clock, because the player waits for the disk as well. What is done between the rounds is not timed.
// The rounds come out shortest first.
template <typename Work>
std::vector<double> RoundMilliseconds(int count, Work work, const std::function<void()>& between = {}) {
    std::vector<double> rounds(count);
    for (double& round : rounds) {
        const auto start = std::chrono::steady_clock::now();
        work();
        round = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (between) between();
    }
    std::ranges::sort(rounds);
    return rounds;
}

template <typename Work>
double MedianMilliseconds(Work work, const std::function<void()>& between = {}) {
    const std::vector<double> rounds = RoundMilliseconds(9, work, between);
    return rounds[rounds.size() / 2];
}

bool MeasureSaves(const std::string& folderPath) {
    TestMatch match;
    FolderFiles folder(folderPath);
    ManageReplays replays(match.general, folder);
    match.general.developer.autoSaveReplays = true;
    StartLongMatch(match);
    match.Run(kLongMatchDuration);

    Onlooker onlooker;
    Saving saving(match.general, folder, onlooker);
    const std::string_view name = Saving::kQuickSaveGameName;
    bool wasSaved = true;
    PrintFigure("save_ms", MedianMilliseconds([&] { wasSaved &= saving.Save(name); }));
    // The largest files that a load has to take. A load ends the recording, so the replay is written first.
    const bool wasRecorded = replays.SaveReplay();
    PrintFigure("save_bytes", static_cast<double>(folder.Read(Saving::PathOf(name)).value_or("").size()));
    PrintFigure("replay_bytes", static_cast<double>(folder.Read(ManageReplays::kPath).value_or("").size()));
    PrintFigure("load_ms", MedianMilliseconds([&] { saving.Load(Saving::PathOf(name)); }));
    PrintFigure("saved_things", static_cast<double>(match.general.allThings.size()));
    return wasSaved && wasRecorded && onlooker.failures.empty();
}

// The frame's share when the player sets the sound volume, with all the progress that the store holds; the writer
// beside the frame is done with each round before the next.
bool MeasureSettingsSave(const std::string& folderPath) {
    TestContent device;
    FolderFiles folder(folderPath, device.log);
    ThreadWorker writer;
    SettingsStore store(folder, device.log, writer);
    General general(device.content, store, device.log);
    general.progress.UnLockLockables();
    general.progress.SaveVictoryCounts();
    store.Finish();

    int volume = 0;
    const auto change = [&] {
        volume = (volume + 10) % Settings::kFullVolume;
        general.settings.SetSound(volume, Persist::Yes);
        store.WriteSaved();
    };
    PrintFigure("settings_save_ms", MedianMilliseconds(change, [&] { store.Finish(); }));
    return SettingsStore(folder, device.log).GetInt("sound") == volume && device.log.lines.empty();
}

constexpr std::string_view kUserId = "0123456789abcdef0123456789abcdef";

AnalyticsFields BoughtUnit() {
    return {{"user id", std::string(kUserId)},
            {"difficulty", 1000.0F},
            {"mapSize", 8},
            {"leader", 3},
            {"gameMode", 1},
            {"thingType", "Swordsman"},
            {"thingTypeId", 12},
            {"x", 12345.0F},
            {"y", -6789.0F},
            {"levelDurationAtm", 754.0F},
            {"lastAiNumber", 3},
            {"lastAiDifficulty", 1000.0F},
            {"version", "1.3.3"}};
}

// The frame's share of the event of a bought unit, as a held buy sends them, over enough events that the file is
// passed on once for a new one; the writer beside the frame is done with each round before the next.
bool MeasureAnalyticsEvent(const std::string& folderPath) {
    MemoryLog log;
    FolderFiles folder(folderPath, log);
    DesktopClock clock;
    ThreadWorker writer;
    FileAnalytics analytics(folder, clock, log, writer);
    analytics.SetUserId(kUserId);
    const AnalyticsFields fields = BoughtUnit();
    const std::vector<double> rounds = RoundMilliseconds(
        1000, [&] { analytics.CustomEvent("thingTrained", fields); }, [&] { writer.Finish(); });
    PrintFigure("analytics_event_ms", rounds[rounds.size() / 2]);
    PrintFigure("analytics_event_worst_ms", rounds.back());
    return folder.Exists(FileAnalytics::kFormerFile) && log.lines.empty();
}

// A folder whose disk answers only as many appends as it is let.
class StallingFolder : public FolderFiles {
public:
    using FolderFiles::FolderFiles;

    bool Append(std::string_view path, std::string_view bytes) override {
        {
            std::unique_lock lock(mutex_);
            ++begun_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return answers_ > 0; });
            --answers_;
        }
        return FolderFiles::Append(path, bytes);
    }
    void Answer(int appends) {
        {
            const std::scoped_lock lock(mutex_);
            answers_ += appends;
        }
        changed_.notify_all();
    }
    void WaitUntilBegun(int appends) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return begun_ >= appends; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int answers_ = 0;
    int begun_ = 0;
};

std::size_t HeapBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The heap that the events of bought units hold at most while the disk stalls: the writer stuck in the first append
// of as many lines as may wait, and as many again sent behind it.
bool MeasureAnalyticsOnAStalledDisk(const std::string& folderPath) {
    MemoryLog log;
    StallingFolder folder(folderPath, log);
    const ManualClock clock;
    ThreadWorker writer;
    const AnalyticsFields fields = BoughtUnit();
    const std::size_t before = HeapBytes();
    std::size_t most = 0;
    {
        FileAnalytics analytics(folder, clock, log, writer);
        analytics.SetUserId(kUserId);
        const auto fill = [&] {
            for (std::size_t bytes = 0; bytes < 2 * FileAnalytics::kMostWaiting; bytes += 300) {
                analytics.CustomEvent("thingTrained", fields);
            }
            most = std::max(most, HeapBytes() - before);
        };
        analytics.CustomEvent("thingTrained", fields);
        folder.WaitUntilBegun(1);
        fill();
        folder.Answer(1);
        folder.WaitUntilBegun(2);
        fill();
        folder.Answer(std::numeric_limits<int>::max() / 2);
    }
    PrintFigure("analytics_stalled_heap_kb", static_cast<double>(most) / 1024);
    return log.Mentions("Let go of");
}

// A folder of its own beside the player's data, on the disk that holds the player's settings.
std::string ScratchFolderBesideTheData() {
    const std::filesystem::path data = DataFolderPath();
    std::error_code error;
    std::filesystem::create_directories(data.parent_path(), error);
    std::string folder = data.string() + "-bench-XXXXXX";
    return mkdtemp(folder.data()) ? folder : std::string();
}

}  // namespace
}  // namespace tl

int main() {
    std::string folder = std::filesystem::temp_directory_path() / "tractlords-saves-XXXXXX";
    if (!mkdtemp(folder.data())) return 1;
    const bool worked = tl::MeasureSaves(folder);
    std::filesystem::remove_all(folder);

    const std::string settingsFolder = tl::ScratchFolderBesideTheData();
    if (settingsFolder.empty()) return 1;
    const bool settingsWorked = tl::MeasureSettingsSave(settingsFolder);
    std::filesystem::remove_all(settingsFolder);

    const std::string analyticsFolder = tl::ScratchFolderBesideTheData();
    if (analyticsFolder.empty()) return 1;
    const bool analyticsWorked = tl::MeasureAnalyticsEvent(analyticsFolder);
    std::filesystem::remove_all(analyticsFolder);

    const std::string stalledFolder = tl::ScratchFolderBesideTheData();
    if (stalledFolder.empty()) return 1;
    const bool stalledWorked = tl::MeasureAnalyticsOnAStalledDisk(stalledFolder);
    std::filesystem::remove_all(stalledFolder);
    return worked && settingsWorked && analyticsWorked && stalledWorked ? 0 : 1;
}
