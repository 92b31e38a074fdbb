#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <thread>

#include "platform/desktop/folder_files.h"
#include "support/e2e/patience.h"
#include "support/e2e/process.h"
#include "support/platform/damage.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// What lies under the name of the list of contents.
enum class List { OfListed, Empty, OtherBytes };

struct Placing {
    std::string_view name;
    std::string_view program;               // where the program is copied, below a folder of the test's own
    std::vector<std::string_view> assets;   // the baked files that lie in share/tractlords there
    std::vector<std::string_view> cut;      // those that lie there cut to half their size
    std::vector<std::string_view> garbled;  // those that lie there at their size, but as other bytes
    std::vector<std::string_view> blank;    // those that lie there at their size, but as NUL bytes
    // Those that lie there at their size, other bytes after as many of their first as are given.
    std::vector<std::pair<std::string_view, std::size_t>> damaged;
    std::vector<std::string_view>
        listed;  // those that its list of contents names, at their baked size; no list if none
    List list = List::OfListed;
    std::string_view told;  // where the console says it looked, below that folder
};

// Baked files of each kind, which the tests lay out and list as a bake or a copy would have left them.
constexpr std::string_view kCover = "img/ui/cover.png";
constexpr std::string_view kTheme = "sound/main_theme.ogg";
constexpr std::string_view kFilm = "video/intro.ogv";
constexpr std::string_view kSheet = "Localization/Simplified Chinese.csv";
constexpr std::string_view kArcher = "img/archer.png";
constexpr std::string_view kTitle = "img/ui/logo.png";
constexpr std::string_view kBackground = "img/ui/menu_background.png";
constexpr std::string_view kClick = "sound/click.wav";
constexpr std::string_view kOtherSheet = "Localization/English.csv";

// As a disk, a copy or a download that went wrong could leave them, the same every run.
std::string OtherBytes(std::size_t count) {
    std::mt19937 bytes(count);
    std::string other(count, '\0');
    for (char& byte : other) byte = static_cast<char>(bytes());
    return other;
}

// Lays the baked files out below the folder as the placing has them.
void LayOut(const Placing& placing, FolderFiles& share) {
    const FolderFiles baked(TRACTLORDS_ASSET_DIR);
    for (const std::string_view file : placing.assets) ASSERT_TRUE(share.Write(file, baked.Read(file).value_or("")));
    for (const std::string_view file : placing.cut) {
        const std::string bytes = baked.Read(file).value_or("");
        ASSERT_TRUE(share.Write(file, std::string_view(bytes).substr(0, bytes.size() / 2)));
    }
    for (const std::string_view file : placing.garbled) {
        ASSERT_TRUE(share.Write(file, OtherBytes(baked.SizeOf(file).value_or(0))));
    }
    for (const std::string_view file : placing.blank) {
        ASSERT_TRUE(share.Write(file, std::string(baked.SizeOf(file).value_or(0), '\0')));
    }
    for (const auto& [file, whole] : placing.damaged) {
        ASSERT_TRUE(share.Write(file, DamagedPast(baked.Read(file).value_or(""), whole)));
    }
    std::string contents;
    for (const std::string_view file : placing.listed)
        contents += fmt::format("{} {}\n", baked.SizeOf(file).value_or(0), file);
    if (placing.list == List::OtherBytes) contents = OtherBytes(1024);
    if (!contents.empty() || placing.list == List::Empty) {
        ASSERT_TRUE(share.Write("contents.txt", contents));
    }
}

bool IsPlainText(std::string_view told) {
    return std::all_of(told.begin(), told.end(),
                       [](char byte) { return byte == '\n' || (byte >= ' ' && byte <= '~'); });
}

void PrintTo(const Placing& placing, std::ostream* out) {
    *out << placing.name;
}

// A copy of the program that has been put where its baked assets are not, or are only in part, as a player who
// copies the program alone, a bake cut short or a packager who leaves out a file would. Nothing but the console is
// there to tell it: no display.
class WithoutItsAssets : public testing::TestWithParam<Placing> {
protected:
    WithoutItsAssets() { EXPECT_TRUE(mkdtemp(scratch.data())); }
    ~WithoutItsAssets() override { fs::remove_all(scratch); }

    std::string scratch = testing::TempDir() + "tractlords-XXXXXX";
};

TEST_P(WithoutItsAssets, SaysWhereItLookedAndEnds) {
    const Placing& placing = GetParam();
    const fs::path program = fs::path(scratch) / placing.program;
    fs::create_directories(program.parent_path());
    fs::copy_file(TRACTLORDS_PROGRAM, program);
    FolderFiles share(scratch + "/share/tractlords");
    LayOut(placing, share);

    const std::string console = scratch + "/console.txt";
    Process game({.words = {program},
                  .environment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + scratch + "/data"},
                  .outputPath = console});
    Await("the program's end", [&] { return game.ExitCode().has_value(); });
    const std::string told = FolderFiles(scratch).Read("console.txt").value_or("");
    EXPECT_NE(game.ExitCode().value_or(0), 0) << told;
    EXPECT_THAT(told, AllOf(HasSubstr("cannot find its pictures, sounds and translations"), Not(HasSubstr(" null"))));
    EXPECT_THAT(told, HasSubstr(fmt::format(fmt::runtime(placing.told), scratch)));
    // The box shows the same words, and a byte that is no letter would cut them short there.
    EXPECT_TRUE(IsPlainText(told)) << told;
}

INSTANTIATE_TEST_SUITE_P(
    Placings, WithoutItsAssets,
    testing::Values(
        Placing{.name = "CopiedAlone", .program = "bin/tractlords", .told = "{}/share/tractlords (not there)"},
        Placing{.name = "InAnInstallWithoutTheFilmAndTranslations",
                .program = "bin/tractlords",
                .assets = {kCover, kTheme},
                .listed = {kCover, kTheme, kFilm, kSheet},
                .told = "{}/share/tractlords (without video/intro.ogv, Localization/Simplified Chinese.csv)"},
        Placing{.name = "OverABakeCutShortBeforeItsList",
                .program = "bin/tractlords",
                .assets = {kCover, kTheme, kFilm, kSheet},
                .told = "{}/share/tractlords (without contents.txt)"},
        Placing{.name = "InAnInstallThatLeftOutAPicture",
                .program = "bin/tractlords",
                .assets = {kCover, kTheme, kFilm, kSheet},
                .listed = {kSheet, kArcher, kCover, kTheme, kFilm},
                .told = "{}/share/tractlords (without img/archer.png)"},
        Placing{.name = "InAnInstallWhoseCopyWasCutShort",
                .program = "bin/tractlords",
                .assets = {kCover, kFilm, kSheet},
                .cut = {kTheme},
                .listed = {kCover, kTheme, kFilm, kSheet},
                .told = "{}/share/tractlords (without sound/main_theme.ogg)"},
        Placing{.name = "OverAListOfOtherBytes",
                .program = "bin/tractlords",
                .assets = {kCover, kTheme, kFilm, kSheet},
                .list = List::OtherBytes,
                .told = "{}/share/tractlords (its contents.txt is not a list of files)"},
        Placing{.name = "OverAnEmptyList",
                .program = "bin/tractlords",
                .assets = {kCover, kTheme, kFilm, kSheet},
                .list = List::Empty,
                .told = "{}/share/tractlords (its contents.txt names no file)"},
        Placing{.name = "InAnInstallWhoseTitleIsOtherBytes",
                .program = "bin/tractlords",
                .assets = {kCover, kBackground, kSheet},
                .garbled = {kTitle},
                .listed = {kCover, kBackground, kTitle, kSheet},
                .told = "{}/share/tractlords (img/ui/logo.png is not a PNG picture)"},
        Placing{.name = "InAnInstallWhoseCoverIsDamagedWithin",
                .program = "bin/tractlords",
                .assets = {kBackground, kTitle, kSheet},
                .damaged = {{kCover, 64}},
                .listed = {kCover, kBackground, kTitle, kSheet},
                .told = "{}/share/tractlords (img/ui/cover.png is a damaged picture: "},
        Placing{.name = "InAnInstallWhoseTranslationIsOtherBytes",
                .program = "bin/tractlords",
                .assets = {kCover, kBackground, kTitle},
                .garbled = {kSheet},
                .listed = {kCover, kBackground, kTitle, kSheet},
                .told = "{}/share/tractlords (Localization/Simplified Chinese.csv is not UTF-8 text)"},
        Placing{.name = "InAnInstallWhoseTranslationIsNulBytes",
                .program = "bin/tractlords",
                .assets = {kCover, kBackground, kTitle},
                .blank = {kSheet},
                .listed = {kCover, kBackground, kTitle, kSheet},
                .told = "{}/share/tractlords (Localization/Simplified Chinese.csv names no phrase)"}),
    [](const testing::TestParamInfo<Placing>& info) { return std::string(info.param.name); });

// Counts how often any program opens the file, as the system tells of it. An open is told of apart from the last only
// when a close came between, as one does here.
class Opens {
public:
    explicit Opens(const std::string& path) : events_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(inotify_add_watch(events_, path.c_str(), IN_OPEN | IN_CLOSE), 0) << path;
    }
    Opens(const Opens&) = delete;
    Opens& operator=(const Opens&) = delete;
    ~Opens() { close(events_); }

    int SoFar() {
        alignas(inotify_event) char events[4096];
        for (ssize_t size = 0; (size = read(events_, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                opens_ += (event->mask & IN_OPEN) != 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opens_;
    }

private:
    int events_;
    int opens_ = 0;
};

// What the start can do without may still be damaged: the game plays on without it, and its console says which file
// failed and why, once, however often the game looks for it.
TEST_F(WithoutItsAssets, PlaysOnWithoutWhatCannotBeReadAndSaysWhatOnce) {
    const fs::path program = fs::path(scratch) / "bin/tractlords";
    fs::create_directories(program.parent_path());
    fs::copy_file(TRACTLORDS_PROGRAM, program);
    FolderFiles share(scratch + "/share/tractlords");
    const std::vector<std::string_view> garbled = {kArcher, kClick, kOtherSheet};
    // Whole where they say how they are to be decoded and in their first moments, so that only playing them would
    // find them wanting: the menus ask for their theme on every frame until it plays.
    constexpr std::size_t kTrackStart = 8 * 1024;
    constexpr std::size_t kFilmStart = 16 * 1024;
    LayOut({.assets = {kCover, kBackground, kTitle, kSheet},
            .garbled = garbled,
            .damaged = {{kTheme, kTrackStart}, {kFilm, kFilmStart}},
            .listed = {kCover, kBackground, kTitle, kSheet, kArcher, kClick, kFilm, kOtherSheet, kTheme}},
           share);
    Opens themeOpens(fmt::format("{}/{}", share.Location(), kTheme));
    Opens filmOpens(fmt::format("{}/{}", share.Location(), kFilm));

    const std::string console = scratch + "/console.txt";
    // Any language but the game's own reads the other sheet.
    Process game(
        {.words = {program},
         .environment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "LC_ALL",
                         "LC_MESSAGES", "LANGUAGE", "LANG=en_GB.UTF-8", "XDG_DATA_HOME=" + scratch + "/data"},
         .outputPath = console});
    const auto told = [&] { return FolderFiles(scratch).Read("console.txt").value_or(""); };
    // The film is the last of them that the game opens, once its start-up is over; its menus then stay up a while.
    Await("the theme's and the film's words", [&] {
        const std::string words = told();
        return (words.find(kTheme) != std::string::npos && words.find(kFilm) != std::string::npos) || game.ExitCode();
    });
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_FALSE(game.ExitCode().has_value()) << told();
    game.Stop(SIGTERM);

    const std::string words = told();
    std::vector<std::string_view> damaged = garbled;
    damaged.insert(damaged.end(), {kTheme, kFilm});
    for (const std::string_view file : damaged) {
        std::size_t times = 0;
        for (std::size_t at = words.find(file); at != std::string::npos; at = words.find(file, at + 1)) ++times;
        EXPECT_EQ(times, 1U) << file << " in\n" << words;
    }
    EXPECT_EQ(themeOpens.SoFar(), 1);
    EXPECT_EQ(filmOpens.SoFar(), 1);
    EXPECT_THAT(words, AllOf(HasSubstr("The picture img/archer.png is not a PNG picture"),
                             HasSubstr("The sound sound/click.wav is neither Ogg Vorbis nor WAV"),
                             HasSubstr("The film video/intro.ogv is damaged, and is skipped: its page at byte "),
                             HasSubstr("The sound sound/main_theme.ogg is damaged, and is left out: its page at byte "),
                             HasSubstr("The translation sheet Localization/English.csv cannot be read"),
                             Not(HasSubstr("cannot find its pictures"))));
}

}  // namespace
}  // namespace tl
