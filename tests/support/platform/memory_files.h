#pragma once

#include <map>
#include <set>

#include "platform/files.h"

namespace tl {

// A folder held in memory. Each write is stamped one second later than the last.
class MemoryFiles : public Files {
public:
    std::string Location() const override { return location; }
    bool Exists(std::string_view path) const override;
    bool HasFolder(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<FileEntry> List(std::string_view folder) const override;
    bool MakeFolder(std::string_view path) override;
    bool Write(std::string_view path, std::string_view bytes) override;
    bool Append(std::string_view path, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to, Lasting lasting) override;
    bool Delete(std::string_view path) override;

    // Places a file whatever failures are switched on.
    void Put(std::string_view path, std::string_view bytes);

    std::string location = "memory";
    bool failWrites = false;  // also appending, renaming and deleting
    bool failLists = false;
    std::set<std::string, std::less<>> unreadable;  // there, but reading them fails, as after a change of permissions
    std::int64_t nextModified = 1'700'000'000;

private:
    struct File {
        std::string bytes;
        std::int64_t modified = 0;
    };

    std::map<std::string, File, std::less<>> files_;
    std::set<std::string, std::less<>> folders_;  // those that were made on purpose
};

}  // namespace tl
