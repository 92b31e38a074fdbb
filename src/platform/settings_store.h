#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tl {

class Files;
class Log;
class Worker;

// Settings and progress by key. Changes reach the disk only through Save.
class SettingsStore {
public:
    // Reads the stored file. A value of a type that no setting has is skipped. A damaged file is kept aside under a
    // name of its own, and the store starts from the last file that was read or written well, or else empty; so it
    // does when the file is not there but such a copy is. A copy that is damaged too is kept aside as well. A file
    // that is there but cannot be read is left alone, and nothing is saved over it while this store lives.
    SettingsStore(Files& dataFolder, Log& log);
    // The same, with the writing done beside the frame by the worker.
    SettingsStore(Files& dataFolder, Log& log, Worker& writer);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    // Waits for the last write.
    ~SettingsStore();

    bool HasKey(std::string_view key) const;

    // A key that is missing, or holds a value of another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    // Writes everything that the store holds, at once; or, with a writer, as WriteSaved next hands it over, so that
    // the saves of one frame, or of one drag, are one write. A failure is logged and leaves the stored file as it
    // was; the next Save writes everything again.
    void Save();
    // Once a frame: hands the writer what the store holds, if it was saved since, and hears how the writes went.
    // Of what waits for the writer only the newest is written.
    void WriteSaved();
    // Writes what was saved and waits for it, with one more try for a save that failed: as the game closes.
    void Finish();

    // Where the player would find the file.
    std::string Location() const;
    bool CannotBeRead() const { return cannotBeRead_; }
    // The last write failed, so what is on the disk is older than what the game holds.
    bool HasUnsavedChanges() const { return hasUnsavedChanges_; }

    static constexpr std::string_view kFile = "settings.json";
    static constexpr std::string_view kLastGoodFile = "settings.last-good.json";

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    struct Outcome {
        bool isWritten = false;
        bool isCopied = false;  // as the last good copy
    };

    // What the frame and the writer share.
    struct Handover {
        std::mutex mutex;
        std::optional<std::string> newest;  // what waits to be written
        bool isWriting = false;             // a job has been given for it
        std::vector<Outcome> outcomes;      // not yet heard
    };

    void Read();
    bool Take(const std::string& text, std::string_view fileName);
    bool IsThere(std::string_view fileName) const;
    bool KeepDamagedFileAside(std::string_view fileName);
    void StartFromLastGood();

    std::string Text() const;
    // These three on whichever thread writes; they leave the telling to the frame.
    Outcome Write(const std::string& text);
    void WriteNewest();
    bool KeepAsLastGood(const std::string& text);
    void Report(const Outcome& outcome);
    void HearFromWriter();
    void WaitForWriter();

    Files& dataFolder_;
    Log& log_;
    Worker* writer_ = nullptr;  // none when a save writes at once
    Values values_;
    bool cannotBeRead_ = false;
    bool hasUnsavedChanges_ = false;
    bool isSaved_ = true;       // false from a Save until WriteSaved hands it over
    std::string lastGoodText_;  // as the last good copy holds it; the writer's once it has one
    Handover handover_;
};

}  // namespace tl
