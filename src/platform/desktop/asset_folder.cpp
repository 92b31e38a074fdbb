#include "platform/desktop/asset_folder.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <string_view>

namespace tl {
namespace {

namespace fs = std::filesystem;

// One file of each kind that every bake makes and that the game cannot do without. A folder that lacks any of them
// is not the game's, or was copied only in part, and the game would open on black with empty buttons.
constexpr std::array<std::string_view, 4> kLandmarks = {"img/ui/cover.png", "sound/main_theme.ogg", "video/intro.ogv",
                                                        "Localization/Simplified Chinese.csv"};

std::vector<std::string> MissingFrom(const fs::path& folder) {
    std::vector<std::string> missing;
    std::error_code error;
    for (const std::string_view landmark : kLandmarks) {
        if (!fs::is_regular_file(folder / landmark, error)) missing.emplace_back(landmark);
    }
    return missing;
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
            places += fmt::format("\n  {} (without {})", place, fmt::join(missing, ", "));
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
