/*
 * Checks what SettingsStore keeps, and what it does when its files are damaged, missing,
 * unreadable or cannot be written. A store loads when it is built, so the tests learn what was
 * really kept by building another over the same files. Loading goes from settings.json to
 * settings.last-good.json and then to an empty store, and files that cannot be used are moved
 * aside under new names. With a worker, Save only notes the values, WriteSaved hands them over,
 * and a failure comes to light at the frame's next call.
 */
#include "platform/settings_store.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/platform/memory_files.h"
#include "support/platform/memory_log.h"
#include "support/platform/memory_worker.h"

namespace tl {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(SettingsStore, KeepsWhatWasSavedWithItsType) {
    MemoryFiles files;
    MemoryLog log;
    SettingsStore store(files, log);
    store.SetInt("least", INT32_MIN);
    store.SetFloat("whole", 3);
    store.SetFloat("tenth", 0.1F);
    store.SetString("name", "存档\n\"one\"");
    store.Save();
    ASSERT_FALSE(store.HasUnsavedChanges());
    // Set after the good save and followed by one that fails, so the file must still hold the
    // earlier state and the reread store must not know this key.
    store.SetInt("unsaved", 1);
    files.failWrites = true;
    store.Save();
    EXPECT_TRUE(store.HasUnsavedChanges());

    const SettingsStore reread(files, log);
    EXPECT_EQ(reread.GetInt("least"), INT32_MIN);
    EXPECT_EQ(reread.GetFloat("whole"), 3);
    // The value 3 was saved as a float, so asking for an int gives the default: the file has to
    // keep a whole float apart from an int.
    EXPECT_EQ(reread.GetInt("whole", -1), -1);
    EXPECT_EQ(reread.GetFloat("tenth"), 0.1F);
    EXPECT_EQ(reread.GetString("name"), "存档\n\"one\"");
    EXPECT_FALSE(reread.HasKey("unsaved"));
    EXPECT_EQ(log.lines, log.errors);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST(SettingsStore, KeepsADamagedFileAsideAndStartsEmptyWithoutAGoodCopy) {
    // An empty file, one cut off inside a key, and two that are valid JSON but have no object at
    // their root.
    for (const char* damaged : {"", R"({"a": 1, "b)", "[1]", "null"}) {
        MemoryFiles files;
        MemoryLog log;
        files.Put("settings.json", damaged);
        EXPECT_FALSE(SettingsStore(files, log).HasKey("a")) << damaged;
        EXPECT_EQ(files.Read("settings.damaged.json"), damaged);
        EXPECT_FALSE(files.Exists("settings.json"));
        EXPECT_EQ(log.warnings.size(), 2U);
    }
}

TEST(SettingsStore, AValueOfAnUnexpectedTypeCostsOnlyItsKey) {
    // The first four are of types the store does not hold. The whole numbers lie outside 32 bits,
    // some by just one: 2147483648 is INT32_MAX + 1, and 4294967296 would become 0 if its upper
    // bits were dropped. 1e40 fits a double but is past the largest float, about 3.4e38.
    for (const char* odd : {"true", "false", R"({"x": 1})", "[1]", "99999999999", "2147483648", "-2147483649",
                            "4294967296", "18446744073709551615", "1e40", "1e300"}) {
        MemoryFiles files;
        MemoryLog log;
        // Doubled braces are how fmt writes a single one. The neighbours of the odd value must
        // survive, among them the largest int that is still taken.
        files.Put("settings.json", fmt::format(R"({{"a": 2147483647, "odd": {}, "c": "x", "f": 0.5}})", odd));
        const SettingsStore store(files, log);
        EXPECT_EQ(store.GetInt("a"), INT32_MAX) << odd;
        EXPECT_EQ(store.GetString("c"), "x");
        EXPECT_EQ(store.GetFloat("f"), 0.5F);
        EXPECT_FALSE(store.HasKey("odd"));
        EXPECT_FALSE(files.Exists("settings.damaged.json"));
        ASSERT_EQ(log.lines, log.warnings);
        ASSERT_EQ(log.warnings.size(), 1U);
        EXPECT_THAT(log.warnings[0], HasSubstr("\"odd\""));
    }
}

TEST(SettingsStore, NeverReplacesAKeptCopyAndStartsFromTheLastGoodOne) {
    MemoryFiles files;
    MemoryLog log;
    {
        SettingsStore first(files, log);
        first.SetInt("victories", 2);
        first.Save();
        ASSERT_FALSE(first.HasUnsavedChanges());
        first.SetInt("victories", 3);
        first.Save();
        ASSERT_FALSE(first.HasUnsavedChanges());
    }
    // This name is taken from the start, so the two damaged files below have to go to numbers 2
    // and 3.
    files.Put("settings.damaged.json", "earlier");
    files.Put("settings.json", "{");
    EXPECT_EQ(SettingsStore(files, log).GetInt("victories"), 3);
    EXPECT_TRUE(log.Mentions("settings.last-good.json"));
    files.Put("settings.json", "[2]");
    EXPECT_EQ(SettingsStore(files, log).GetInt("victories"), 3);

    EXPECT_EQ(files.Read("settings.damaged.json"), "earlier");
    EXPECT_EQ(files.Read("settings.damaged.2.json"), "{");
    EXPECT_EQ(files.Read("settings.damaged.3.json"), "[2]");
    // Without the last good copy the value can come only from settings.json, which the store
    // before must have written again.
    ASSERT_TRUE(files.Delete("settings.last-good.json"));
    EXPECT_EQ(SettingsStore(files, log).GetInt("victories"), 3) << "settings.json was made whole again";
}

TEST(SettingsStore, StartsFromTheLastGoodCopyWhenTheFileIsGone) {
    // As after a damaged file was kept aside in a run that could save nothing in its place.
    MemoryFiles files;
    MemoryLog log;
    files.Put("settings.last-good.json", R"({"victories": 3})");
    EXPECT_EQ(SettingsStore(files, log).GetInt("victories"), 3);
    EXPECT_TRUE(log.Mentions("settings.last-good.json"));
    EXPECT_EQ(SettingsStore(files, log).GetInt("victories"), 3) << "settings.json was made whole again";
}

TEST(SettingsStore, KeepsALastGoodCopyAsideThatCannotBeTaken) {
    for (const bool isReadable : {true, false}) {
        // The casts give both elements one type, without which the type of the braced list could
        // not be deduced.
        for (const char* file : {static_cast<const char*>("{"), static_cast<const char*>(nullptr)}) {
            MemoryFiles files;
            MemoryLog log;
            if (file) files.Put("settings.json", file);
            files.Put("settings.last-good.json", "[3]");
            if (!isReadable) files.unreadable.emplace("settings.last-good.json");
            SettingsStore store(files, log);
            EXPECT_FALSE(store.HasKey("victories"));
            store.SetInt("victories", 1);
            // A save writes a last good copy too, so it would destroy the bad one had that not
            // been moved aside first.
            store.Save();
            ASSERT_FALSE(store.HasUnsavedChanges());
            files.unreadable.clear();
            // A damaged settings.json is moved first and takes the plain name, which leaves number
            // 2 for the last good copy.
            const std::string kept = file ? "settings.damaged.2.json" : "settings.damaged.json";
            EXPECT_EQ(files.Read(kept), "[3]") << isReadable << (file ? file : "no file");
            EXPECT_TRUE(log.Mentions(kept));
        }
    }
}

TEST(SettingsStore, LeavesAFileThatCannotBeReadAndSavesNothingOverIt) {
    MemoryFiles files;
    MemoryLog log;
    files.Put("settings.json", R"({"victories": 5})");
    files.unreadable.emplace("settings.json");
    SettingsStore store(files, log);
    EXPECT_TRUE(store.CannotBeRead());
    EXPECT_FALSE(store.HasKey("victories"));
    store.SetInt("victories", 1);
    store.Save();
    // Nothing was written here, so a false answer does not prove that the values reached the disk.
    EXPECT_FALSE(store.HasUnsavedChanges()) << "the player hears of it once, as a file that cannot be read";

    files.unreadable.clear();
    EXPECT_EQ(files.Read("settings.json"), R"({"victories": 5})");
    EXPECT_FALSE(files.Exists("settings.damaged.json") || files.Exists("settings.last-good.json"));
    ASSERT_EQ(log.lines, log.errors);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("memory"), HasSubstr("cannot be read"))));
}

TEST(SettingsStore, AFailedSaveIsHeldUntilASaveSucceeds) {
    MemoryFiles files;
    MemoryLog log;
    SettingsStore store(files, log);
    store.SetInt("victories", 1);
    files.failWrites = true;
    store.Save();
    EXPECT_TRUE(store.HasUnsavedChanges());
    files.failWrites = false;
    // No value is set in between: the store itself has to remember that the earlier save is still
    // owed.
    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(SettingsStore(files, log).GetInt("victories"), 1);
}

TEST(SettingsStore, AWriterBesideTheFrameWritesOnlyTheNewestOfWhatWasSaved) {
    MemoryFiles files;
    MemoryLog log;
    MemoryWorker writer;
    writer.holdsJobs = true;
    SettingsStore store(files, log, writer);
    store.SetInt("sound", 1);
    store.Save();
    store.SetInt("music", 2);
    store.Save();
    EXPECT_FALSE(files.Exists("settings.json")) << "a save only takes note";
    store.WriteSaved();
    store.SetInt("sound", 3);
    store.Save();
    store.WriteSaved();  // the next frame, while the writer is still at the first
    EXPECT_FALSE(files.Exists("settings.json")) << "the frame hands the writing over";

    // The counter goes up with each write, so the difference counts them. Writing both handovers
    // out in full would give 4.
    const std::int64_t writesBefore = files.nextModified;
    writer.DoHeldJobs();
    EXPECT_EQ(files.nextModified - writesBefore, 2) << "the settings and their last good copy, once";
    const SettingsStore reread(files, log);
    EXPECT_EQ(reread.GetInt("sound"), 3);
    EXPECT_EQ(reread.GetInt("music"), 2);
    EXPECT_TRUE(log.lines.empty());
}

TEST(SettingsStore, AFailureBesideTheFrameIsHeardByTheFrameAndTriedOnceMoreAtTheFinish) {
    MemoryFiles files;
    MemoryLog log;
    MemoryWorker writer;
    writer.holdsJobs = true;
    SettingsStore store(files, log, writer);
    store.SetInt("victories", 1);
    store.Save();
    files.failWrites = true;
    store.WriteSaved();
    writer.DoHeldJobs();
    EXPECT_TRUE(log.lines.empty()) << "the writer leaves the telling to the frame";
    // Nothing new was saved since the failed job; this call is where the frame picks the failure
    // up and logs it.
    store.WriteSaved();
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(log.errors.size(), 1U);

    files.failWrites = false;
    // The worker is not told to run its jobs after this, so Finish has to see the write through
    // before it returns.
    store.Finish();
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(SettingsStore(files, log).GetInt("victories"), 1);
}

}  // namespace
}  // namespace tl
