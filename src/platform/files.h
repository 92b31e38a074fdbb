#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fallible.h"

namespace tl {

struct FileEntry {
    std::string name;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // seconds since 1970
};

// A file that the game cannot start without, such as the cover shown while it loads. Where it would not serve, the
// game says so and ends: a picture must decode, and what else a file must hold is the game's to say.
struct Indispensable {
    std::string_view file;
    // Why its bytes cannot serve, in words that follow its name; none when they can.
    std::optional<std::string> (*whyUnusable)(std::string_view bytes) = nullptr;
};

// When a change is on the disk: before the call returns, so that a power cut cannot undo it, or when the system writes
// it out in its own time, for a record that may lose its newest part rather than keep its writer waiting.
enum class Lasting { AtOnce, InTime };

// False for a path that is absolute or climbs with "..".
bool StaysInsideFolder(std::string_view path);

// One folder and everything below it, such as the player's data folder or the packaged assets.
// Paths are relative and use "/"; one that would lead outside the folder fails.
class Files {
public:
    virtual ~Files() = default;

    // Where the player would find the folder.
    virtual std::string Location() const = 0;

    virtual bool Exists(std::string_view path) const = 0;
    virtual bool HasFolder(std::string_view path) const = 0;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    // The same, saying why a file that is there could not be read.
    virtual Fallible<std::string> TryRead(std::string_view path) const;
    // The first bytes only, for reading a header.
    virtual std::optional<std::string> ReadStart(std::string_view path, std::size_t count) const;
    // In bytes; none for a file that is not there.
    virtual std::optional<std::size_t> SizeOf(std::string_view path) const;

    // The files of a folder in name order; none when it cannot be listed.
    virtual std::vector<FileEntry> List(std::string_view folder) const = 0;

    // True also when it is there already.
    [[nodiscard]] virtual bool MakeFolder(std::string_view path) = 0;
    // Makes the missing folders and replaces the file in one step: a failure, a crash or a power cut leaves the old
    // one whole.
    [[nodiscard]] virtual bool Write(std::string_view path, std::string_view bytes) = 0;
    // Makes the missing folders. The bytes last in time: a power cut may lose them, or leave a part.
    [[nodiscard]] virtual bool Append(std::string_view path, std::string_view bytes) = 0;
    // Replaces the file at the new name, if there is one.
    [[nodiscard]] virtual bool Rename(std::string_view from, std::string_view to, Lasting lasting) = 0;
    [[nodiscard]] virtual bool Delete(std::string_view path) = 0;
};

}  // namespace tl
