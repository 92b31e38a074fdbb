#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include "support/platform/memory_files.h"
#include "support/platform/memory_log.h"

namespace tl {
namespace {

TEST(SettingsStore, KeepsWhatWasSavedWithItsType) {
    MemoryFiles files;
    MemoryLog log;
    SettingsStore store(files, log);
    store.SetInt("least", INT32_MIN);
    store.SetFloat("whole", 3);
    store.SetFloat("tenth", 0.1F);
    store.SetString("name", "存档\n\"one\"");
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 1);
    files.failWrites = true;
    EXPECT_FALSE(store.Save());

    const SettingsStore reread(files, log);
    EXPECT_EQ(reread.GetInt("least"), INT32_MIN);
    EXPECT_EQ(reread.GetFloat("whole"), 3);
    EXPECT_EQ(reread.GetInt("whole", -1), -1);
    EXPECT_EQ(reread.GetFloat("tenth"), 0.1F);
    EXPECT_EQ(reread.GetString("name"), "存档\n\"one\"");
    EXPECT_FALSE(reread.HasKey("unsaved"));
    EXPECT_EQ(log.lines, log.errors);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST(SettingsStore, KeepsADamagedFileAsideAndStartsEmpty) {
    for (const char* damaged : {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": []})", R"({"a": 99999999999})"}) {
        MemoryFiles files;
        MemoryLog log;
        files.Put("settings.json", damaged);
        EXPECT_FALSE(SettingsStore(files, log).HasKey("a")) << damaged;
        EXPECT_EQ(files.Read("settings.damaged.json"), damaged);
        EXPECT_EQ(log.warnings.size(), 1U);
    }
}

}  // namespace
}  // namespace tl
