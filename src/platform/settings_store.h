#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tl {

class Files;
class Log;

// Settings and progress by key. Changes reach the disk only through Save.
class SettingsStore {
public:
    // Reads the stored file. A damaged one is kept aside under another name and the store starts empty.
    SettingsStore(Files& dataFolder, Log& log);

    bool HasKey(std::string_view key) const;

    // A key that is missing, or holds a value of another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    // A failure is logged and leaves the stored file as it was.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    Files& dataFolder_;
    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace tl
