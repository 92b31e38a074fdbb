#include "platform/desktop/asset_folder.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace tl {
namespace {

namespace fs = std::filesystem;

// The build lists every file of a bake once the bake has ended well: a folder without the list holds no whole bake, and
// one whose files are not all there at their listed sizes was cut short or copied only in part. Either would open on
// black with empty buttons, or play on without some of its pictures and sounds.
constexpr std::string_view kContents = "contents.txt";

// What is missing from the folder, or cut short there: the list itself, or the files that it names.
std::vector<std::string> MissingFrom(const fs::path& folder) {
    std::ifstream list(folder / kContents);
    if (!list) return {std::string(kContents)};
    std::vector<std::string> missing;
    std::string line;
    bool namesAny = false;
    while (std::getline(list, line)) {
        namesAny = true;
        const std::size_t gap = line.find(' ');
        if (gap == std::string::npos) {
            missing.push_back(line);
            continue;
        }
        std::uintmax_t size = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + gap, size);
        const std::string file = line.substr(gap + 1);
        std::error_code sizeError;
        if (error != std::errc() || end != line.data() + gap || fs::file_size(folder / file, sizeError) != size)
            missing.push_back(file);
    }
    // No bake makes nothing, so a list that names nothing is as good as none.
    if (!namesAny) return {std::string(kContents)};
    return missing;
}

// The first few of the files missing, and how many more, so that the word stays short when a whole folder is gone.
std::string Named(const std::vector<std::string>& missing) {
    constexpr std::size_t kNamed = 3;
    if (missing.size() <= kNamed) return fmt::format("{}", fmt::join(missing, ", "));
    return fmt::format("{} and {} more", fmt::join(missing.begin(), missing.begin() + kNamed, ", "),
                       missing.size() - kNamed);
}

// The build's link is looked at only where the build left one, so that an installed game names only its own place.
std::vector<fs::path> PlacesFor(const fs::path& program) {
    const fs::path beside = program.parent_path();
    std::vector<fs::path> places = {(beside / TRACTLORDS_INSTALLED_ASSETS).lexically_normal()};
    std::error_code error;
    if (fs::is_symlink(beside / TRACTLORDS_BUILD_ASSETS, error)) places.push_back(beside / TRACTLORDS_BUILD_ASSETS);
    return places;
}

}  // namespace

std::string AssetFolder::Complaint() const {
    std::string places;
    for (const std::string& place : placesLooked) {
        std::error_code error;
        const std::vector<std::string> missing = MissingFrom(place);
        if (!fs::is_directory(place, error)) {
            places += fmt::format("\n  {} (not there)", place);
        } else {
            places += fmt::format("\n  {} (without {})", place, Named(missing));
        }
    }
    const bool inItsBuild = placesLooked.size() > 1;
    return fmt::format(
        "Tractlords cannot find its pictures, sounds and translations, and so cannot start. It looked in:{}\n"
        "An installed game keeps them in share/tractlords beside its bin folder; install it again, whole.{}",
        places, inItsBuild ? "\nA game in its build folder finds those that its build baked; build them." : "");
}

std::string ProgramPath() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).string();
}

AssetFolder FindAssetFolder(const std::string& programPath) {
    AssetFolder found;
    for (const fs::path& place : PlacesFor(programPath)) {
        found.placesLooked.push_back(place.string());
        if (MissingFrom(place).empty()) {
            found.path = place.string();
            found.whole = true;
            return found;
        }
    }
    found.path = found.placesLooked.front();
    return found;
}

std::string AssetFolderPath() {
    return FindAssetFolder(ProgramPath()).path;
}

}  // namespace tl
