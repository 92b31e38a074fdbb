#pragma once

#include <string_view>

namespace tl {

class Files;
class Log;
class SettingsStore;

// Mirrors integer settings in an INI file beside the settings store.
class SettingsStoreBackup {
public:
    static constexpr std::string_view kPrefsFileName = "Storemirror.txt";

    SettingsStoreBackup(SettingsStore& store, Files& dataFolder, Log& log)
        : store_(store), dataFolder_(dataFolder), log_(log) {}

    // Into the store and into the file.
    void SetInt(std::string_view key, int value);
    // From the file alone.
    int GetInt(std::string_view key, int fallback) const;

private:
    SettingsStore& store_;
    Files& dataFolder_;
    Log& log_;
};

}  // namespace tl
