#include "platform/desktop/asset_folder.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/desktop/folder_files.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/media_headers.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

// The build lists every file of a bake once the bake has ended well: a folder without the list holds no whole bake, and
// one whose files are not all there at their listed sizes was cut short or copied only in part. Either would open on
// black with empty buttons, or play on without some of its pictures and sounds.
constexpr std::string_view kContents = "contents.txt";

struct Listed {
    std::string file;
    std::uintmax_t size = 0;
};

// A line is a size and a path inside the folder. Anything else, such as a file of other bytes under the list's name,
// is no list, and its bytes are not for the player's eyes.
std::optional<Listed> ReadLine(std::string_view line) {
    const std::size_t gap = line.find(' ');
    if (gap == std::string_view::npos || gap == 0) return std::nullopt;
    Listed listed{.file = std::string(line.substr(gap + 1))};
    const auto [end, error] = std::from_chars(line.data(), line.data() + gap, listed.size);
    const bool printable = std::all_of(listed.file.begin(), listed.file.end(),
                                       [](unsigned char byte) { return byte >= 0x80 || std::isprint(byte); });
    if (error != std::errc() || end != line.data() + gap || listed.file.empty() || !printable ||
        !StaysInsideFolder(listed.file))
        return std::nullopt;
    return listed;
}

// The first few of the files missing, and how many more, so that the word stays short when a whole folder is gone.
std::string Named(const std::vector<std::string>& missing) {
    constexpr std::size_t kNamed = 3;
    if (missing.size() <= kNamed) return fmt::format("{}", fmt::join(missing, ", "));
    return fmt::format("{} and {} more", fmt::join(missing.begin(), missing.begin() + kNamed, ", "),
                       missing.size() - kNamed);
}

// Why a file that is there cannot serve as what its name says it is, if it cannot: the loaders would take it for
// missing, and a picture that fails to decode would be drawn as nothing.
std::optional<std::string> WhyUnusable(const FolderFiles& folder, const Indispensable& indispensable) {
    const std::string_view file = indispensable.file;
    const Fallible<std::string> bytes = folder.TryRead(file);
    if (bytes.failure) return fmt::format("{} cannot be read: {}", file, *bytes.failure);
    if (file.ends_with(".png")) {
        if (!PngSize(bytes.value)) return fmt::format("{} is not a PNG picture", file);
        const OwnedSurface picture(IMG_LoadTyped_RW(StreamOf(bytes.value), 1, "PNG"));
        if (!picture) return fmt::format("{} is a damaged picture: {}", file, IMG_GetError());
    }
    if (indispensable.whyUnusable) {
        if (const std::optional<std::string> why = indispensable.whyUnusable(bytes.value))
            return fmt::format("{} {}", file, *why);
    }
    return std::nullopt;
}

// What is wrong with the folder, or nothing when it holds a whole bake: the list itself, the files that it names, and
// those that the game cannot start without.
std::string FaultOf(const fs::path& place, std::span<const Indispensable> indispensable) {
    std::error_code error;
    if (!fs::is_directory(place, error)) return "not there";
    const FolderFiles folder(place.string());
    if (!folder.Exists(kContents)) return fmt::format("without {}", kContents);
    const Fallible<std::string> list = folder.TryRead(kContents);
    if (list.failure) return fmt::format("its {} cannot be read: {}", kContents, *list.failure);

    std::vector<std::string> missing;
    std::string_view lines = list.value;
    bool namesAny = false;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        lines.remove_prefix(std::min(lines.size(), line.size() + 1));
        const std::optional<Listed> listed = ReadLine(line);
        if (!listed) return fmt::format("its {} is not a list of files", kContents);
        namesAny = true;
        if (folder.SizeOf(listed->file) != listed->size) missing.push_back(listed->file);
    }
    // No bake makes nothing, so a list that names nothing is as good as none.
    if (!namesAny) return fmt::format("its {} names no file", kContents);

    std::vector<std::string> faults;
    if (!missing.empty()) faults.push_back(fmt::format("without {}", Named(missing)));
    // Whether they are there at all is the list's to tell.
    for (const Indispensable& file : indispensable) {
        if (!folder.Exists(file.file) || std::find(missing.begin(), missing.end(), file.file) != missing.end())
            continue;
        if (const std::optional<std::string> why = WhyUnusable(folder, file)) faults.push_back(*why);
    }
    return fmt::format("{}", fmt::join(faults, "; "));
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
    for (const Place& place : placesLooked) places += fmt::format("\n  {} ({})", place.path, place.fault);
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

AssetFolder FindAssetFolder(const std::string& programPath, std::span<const Indispensable> indispensable) {
    AssetFolder found;
    for (const fs::path& place : PlacesFor(programPath)) {
        found.placesLooked.push_back({place.string(), FaultOf(place, indispensable)});
        if (found.placesLooked.back().fault.empty()) {
            found.path = place.string();
            found.whole = true;
            return found;
        }
    }
    found.path = found.placesLooked.front().path;
    return found;
}

std::string AssetFolderPath() {
    return FindAssetFolder(ProgramPath()).path;
}

}  // namespace tl
