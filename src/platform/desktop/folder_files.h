#pragma once

#include "platform/files.h"

namespace tl {

class Log;

// A folder on disk. It is made when the first file is written.
class FolderFiles : public Files {
public:
    explicit FolderFiles(std::string root) : root_(std::move(root)) {}
    // The log is told of a folder that could not be synced after a rename; the rename stands all the same.
    FolderFiles(std::string root, Log& log) : root_(std::move(root)), log_(&log) {}

    std::string Location() const override { return root_; }
    bool Exists(std::string_view path) const override;
    bool HasFolder(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    std::optional<std::string> ReadStart(std::string_view path, std::size_t count) const override;
    std::optional<std::size_t> SizeOf(std::string_view path) const override;
    Fallible<std::string> TryRead(std::string_view path) const override;
    std::vector<FileEntry> List(std::string_view folder) const override;
    bool MakeFolder(std::string_view path) override;
    bool Write(std::string_view path, std::string_view bytes) override;
    bool Append(std::string_view path, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to, Lasting lasting) override;
    bool Delete(std::string_view path) override;

private:
    // Empty, and so the name of no file, for a path that leads outside.
    std::string FullPath(std::string_view path) const;
    void SyncFolderOf(const std::string& path) const;

    std::string root_;
    Log* log_ = nullptr;  // none for a folder whose lasting nobody needs to hear of
};

// Where the player's settings and saves belong, by the XDG rules.
std::string DataFolderPath();

}  // namespace tl
