// Saving and loading three computer factions on the largest map after half an hour, to and from a real folder, and
// the sizes of the save and of the replay; and what a frame spends when the player changes a setting.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "long_match.h"
#include "measure.h"
#include "platform/desktop/folder_files.h"
#include "platform/desktop/thread_worker.h"
#include "support/saves/saved_match.h"
#include "support/simulation/test_match.h"

namespace tl {
namespace {

// By the wall clock, because the player waits for the disk as well. What is done between the rounds is not timed.
template <typename Work>
double MedianMilliseconds(Work work, const std::function<void()>& between = {}) {
    std::vector<double> rounds(9);
    for (double& round : rounds) {
        const auto start = std::chrono::steady_clock::now();
        work();
        round = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (between) between();
    }
    std::ranges::sort(rounds);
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
    return worked && settingsWorked ? 0 : 1;
}
