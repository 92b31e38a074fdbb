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
    std::string_view told;                 // where the console says it looked, below that folder
};

void PrintTo(const Placing& placing, std::ostream* out) {
    *out << placing.name;
}

// A copy of the program that has been put where its baked assets are not, or are only in part, as a player who
// copies the program alone or a packager who leaves out a folder would. Nothing but the console is there to tell
// it: no display.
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
                .assets = {"img/ui/cover.png", "sound/main_theme.ogg"},
                .told = "{}/share/tractlords (without video/intro.ogv, Localization/Simplified Chinese.csv)"}),
    [](const testing::TestParamInfo<Placing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tl
