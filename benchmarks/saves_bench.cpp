// Saving and loading three computer factions on the largest map after half an hour, to and from a real folder.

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
    StartLongMatch(match);
    match.Run(kLongMatchDuration);

    FolderFiles folder(folderPath);
    Onlooker onlooker;
    Saving saving(match.general, folder, onlooker);
    const std::string_view name = Saving::kQuickSaveGameName;
    bool wasSaved = true;
    PrintFigure("save_ms", MedianMilliseconds([&] { wasSaved &= saving.Save(name); }));
    PrintFigure("load_ms", MedianMilliseconds([&] { saving.Load(Saving::PathOf(name)); }));
    PrintFigure("saved_things", static_cast<double>(match.general.allThings.size()));
    return wasSaved && onlooker.failures.empty();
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
