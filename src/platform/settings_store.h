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
    // Reads the stored file. A value of a type that no setting has is skipped. A damaged file is kept aside under a
    // name of its own, and the store starts from the last file that was read or written well, or else empty; so it
    // does when the file is not there but such a copy is. A copy that is damaged too is kept aside as well. A file
    // that is there but cannot be read is left alone, and nothing is saved over it while this store lives.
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

    // A failure is logged and leaves the stored file as it was; the next Save writes everything again.
    bool Save();

    // Where the player would find the file.
    std::string Location() const;
    bool CannotBeRead() const { return cannotBeRead_; }
    // The last Save failed, so what is on the disk is older than what the game holds.
    bool HasUnsavedChanges() const { return hasUnsavedChanges_; }

    static constexpr std::string_view kFile = "settings.json";
    static constexpr std::string_view kLastGoodFile = "settings.last-good.json";

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    bool Take(const std::string& text, std::string_view fileName);
    bool IsThere(std::string_view fileName) const;
    bool KeepDamagedFileAside(std::string_view fileName);
    void StartFromLastGood();
    void KeepAsLastGood(const std::string& text);

    Files& dataFolder_;
    Log& log_;
    Values values_;
    bool cannotBeRead_ = false;
    bool hasUnsavedChanges_ = false;
    std::string lastGoodText_;  // as the last good copy holds it
};

}  // namespace tl
