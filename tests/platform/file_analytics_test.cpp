/*
 * Checks how FileAnalytics behaves when its writing is done beside the frame. Events become jobs
 * on a worker that holds them until the test lets them run, so each order of frame and writer is
 * played out on a single thread. What was written is read back from the file, and what was told
 * from the log. The last test puts a SettingsStore on the same files and worker to see how the two
 * take turns.
 */
#include "platform/file_analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/settings_store.h"
#include "support/platform/manual_clock.h"
#include "support/platform/memory_files.h"
#include "support/platform/memory_log.h"
#include "support/platform/memory_worker.h"

namespace tl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lets the test act as the frame would while the writer is in the middle of an append.
class FilesThatWait : public MemoryFiles {
public:
    bool Append(std::string_view path, std::string_view bytes) override {
        // The hook is taken out before it is called, so it runs during one append only; left in
        // place, it would send and save again at the next one. It runs before the bytes are added.
        if (const std::function<void()> meanwhile = std::exchange(whileAppending, {})) meanwhile();
        return MemoryFiles::Append(path, bytes);
    }

    std::function<void()> whileAppending;
};

struct WriterBesideTheFrame : testing::Test {
    WriterBesideTheFrame() { writer.holdsJobs = true; }

    void Send(std::string_view name) { analytics.CustomEvent(name, {{"n", 1}}); }
    // Gives the events' names in the order of the file by searching its text. A missing file
    // counts as one without events.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        const std::string text = files.Read(FileAnalytics::kFile).value_or("");
        for (std::size_t at = 0; (at = text.find(R"("event":")", at)) != std::string::npos;) {
            // Nine is the length of the text searched for, so this lands on the first letter of
            // the name.
            at += 9;
            events.push_back(text.substr(at, text.find('"', at) - at));
        }
        return events;
    }

    // The analytics are built from the four members above them and so stand last: members are
    // constructed in the order of declaration and destroyed in reverse.
    FilesThatWait files;
    MemoryLog log;
    ManualClock clock;
    MemoryWorker writer;
    FileAnalytics analytics{files, clock, log, writer};
};

TEST_F(WriterBesideTheFrame, TheFrameHandsTheLinesOverAndHearsOfAFailureFromTheWriter) {
    Send("a");
    Send("b");
    EXPECT_FALSE(files.Exists(FileAnalytics::kFile)) << "the frame hands the writing over";
    writer.DoHeldJobs();
    EXPECT_THAT(Events(), ElementsAre("a", "b"));

    files.failWrites = true;
    Send("lost");
    writer.DoHeldJobs();
    EXPECT_TRUE(log.lines.empty()) << "the writer leaves the telling to the frame";
    // The failure of the job before is told at this next event, from the frame's side. This
    // event's own write fails as well, which the count at the end shows is not told again.
    Send("lost too");
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_THAT(log.warnings[0], HasSubstr("analytics.jsonl"));
    writer.DoHeldJobs();

    files.failWrites = false;
    Send("c");
    writer.DoHeldJobs();
    EXPECT_THAT(Events(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(log.lines.size(), 1U) << "a failure is told once in a run";
}

TEST_F(WriterBesideTheFrame, SettingsAndAnalyticsOnOneWriterKeepTheirOrderAndWaitForOneJobOfTheOtherAtMost) {
    SettingsStore store(files, log, writer);
    const auto save = [&](int sound) {
        store.SetInt("sound", sound);
        store.Save();
        store.WriteSaved();
    };
    Send("a");
    save(1);
    Send("b");
    save(2);
    files.whileAppending = [&] {
        Send("c");
        save(3);
    };

    // Two jobs wait here, one for the analytics and one for the settings. The first writes a and b
    // together, and c and the third save arrive while it runs. The settings job, still waiting,
    // then takes the newest value, 3, so that save needs no job of its own, and the third job
    // writes c.
    ASSERT_TRUE(writer.DoNextJob());
    EXPECT_THAT(Events(), ElementsAre("a", "b"));
    EXPECT_FALSE(files.Exists(SettingsStore::kFile));
    ASSERT_TRUE(writer.DoNextJob());
    EXPECT_EQ(SettingsStore(files, log).GetInt("sound"), 3) << "what came during the first job waits no longer";
    EXPECT_THAT(Events(), ElementsAre("a", "b"));
    ASSERT_TRUE(writer.DoNextJob());
    EXPECT_THAT(Events(), ElementsAre("a", "b", "c"));
    EXPECT_FALSE(writer.DoNextJob());
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace tl
