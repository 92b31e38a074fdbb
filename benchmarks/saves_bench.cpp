// Saving and loading three computer factions on the largest map after half an hour, to and from a real folder, and
// the sizes of the save and of the replay.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "long_match.h"
#include "measure.h"
#include "platform/desktop/folder_files.h"
#include "support/saves/saved_match.h"

namespace tl {
namespace {

// By the wall clock, because the player waits for the disk as well.
template <typename Work>
double MedianMilliseconds(Work work) {
    std::vector<double> rounds(9);
    for (double& round : rounds) {
        const auto start = std::chrono::steady_clock::now();
        work();
        round = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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

}  // namespace
}  // namespace tl

int main() {
    std::string folder = std::filesystem::temp_directory_path() / "tractlords-saves-XXXXXX";
    if (!mkdtemp(folder.data())) return 1;
    const bool worked = tl::MeasureSaves(folder);
    std::filesystem::remove_all(folder);
    return worked ? 0 : 1;
}
