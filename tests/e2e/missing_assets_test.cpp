#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "platform/desktop/folder_files.h"
#include "support/e2e/patience.h"
#include "support/e2e/process.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct Placing {
    std::string_view name;
    std::string_view program;              // where the program is copied, below a folder of the test's own
    std::vector<std::string_view> assets;  // the baked files that lie in share/tractlords there
    std::vector<std::string_view> cut;     // those that lie there cut to half their size
    std::vector<std::string_view>
        listed;             // those that its list of contents names, at their baked size; no list if none
    std::string_view told;  // where the console says it looked, below that folder
};

// Baked files of each kind, which the tests lay out and list as a bake or a copy would have left them.
constexpr std::string_view kCover = "img/ui/cover.png";
constexpr std::string_view kTheme = "sound/main_theme.ogg";
constexpr std::string_view kFilm = "video/intro.ogv";
constexpr std::string_view kSheet = "Localization/Simplified Chinese.csv";
constexpr std::string_view kArcher = "img/archer.png";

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
    const FolderFiles baked(TRACTLORDS_ASSET_DIR);
    for (const std::string_view file : placing.assets) ASSERT_TRUE(share.Write(file, baked.Read(file).value_or("")));
    for (const std::string_view file : placing.cut) {
        const std::string bytes = baked.Read(file).value_or("");
        ASSERT_TRUE(share.Write(file, std::string_view(bytes).substr(0, bytes.size() / 2)));
    }
    std::string contents;
    for (const std::string_view file : placing.listed)
        contents += fmt::format("{} {}\n", baked.SizeOf(file).value_or(0), file);
    if (!contents.empty()) {
        ASSERT_TRUE(share.Write("contents.txt", contents));
    }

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
                .told = "{}/share/tractlords (without sound/main_theme.ogg)"}),
    [](const testing::TestParamInfo<Placing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tl
