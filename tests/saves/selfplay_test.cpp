#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/saves/pinned_match.h"

namespace tl {
namespace {

// The pinned hunt, which is won in its eleventh minute.
constexpr std::string_view kHunt =
    "--seed 7 --mode 0 --size 2 --difficulty 0 --strength 1 --leader 1 --hunt 5 --orders 3";

struct SelfPlay : testing::Test {
    // Its exit status.
    int Record(std::string_view minutes) const {
        const std::string command = fmt::format("'{}' {} --minutes {} --record '{}' >/dev/null 2>&1",
                                                TRACTLORDS_SELFPLAY, kHunt, minutes, path);
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::optional<PinnedMatch> Recorded() const {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return ParsePinnedMatch(text.str());
    }

    std::string path = testing::TempDir() + "selfplay-recorded.match";
};

TEST_F(SelfPlay, RecordsAMatchUpToTheMinutesAskedFor) {
    ASSERT_EQ(Record("5"), 0);
    const std::optional<PinnedMatch> recorded = Recorded();
    ASSERT_TRUE(recorded);
    ASSERT_EQ(recorded->pins.size(), 1U);
    EXPECT_EQ(recorded->pins[0].minute, 5);
    EXPECT_EQ(recorded->outcome, "playing");
    EXPECT_TRUE(recorded->comment.back().ends_with("--minutes 5 --record FILE")) << recorded->comment.back();

    // Its replay would stop at the last pinned minute before it.
    EXPECT_EQ(Record("7"), 2);
}

}  // namespace
}  // namespace tl
