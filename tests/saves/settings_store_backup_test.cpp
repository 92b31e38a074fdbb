#include "net/saves/settings_store_backup.h"

#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "support/platform/memory_files.h"
#include "support/platform/memory_log.h"

namespace tl {
namespace {

TEST(SettingsStoreBackup, MirrorsIntegersAndKeepsTheRestOfItsFile) {
    MemoryLog log;
    MemoryFiles dataFolder;
    SettingsStore store(dataFolder, log);
    SettingsStoreBackup backup(store, dataFolder, log);
    EXPECT_EQ(backup.GetInt("sound", 7), 7);

    dataFolder.Put("Storemirror.txt", "[Other]\nsound=1\n[Player]\nmusic = 300\nquality=high\nnonsense\n");
    EXPECT_EQ(backup.GetInt("sound", 7), 7);
    EXPECT_EQ(backup.GetInt("quality", 7), 7);
    backup.SetInt("sound", -20);
    EXPECT_EQ(backup.GetInt("sound", 7), -20);
    EXPECT_EQ(SettingsStore(dataFolder, log).GetInt("sound"), -20);
    EXPECT_EQ(dataFolder.Read("Storemirror.txt"), "[Other]\nsound=1\n[Player]\nmusic=300\nquality=high\nsound=-20\n");
}

}  // namespace
}  // namespace tl
