/*
 * Keeps files as a sorted map from full path to bytes and stamp, with no tree of folders behind
 * it. Folders are worked out from the paths, apart from those made explicitly. Writes pass through
 * the failure switch and the path check before they reach Put, which also gives out the stamps.
 */
#include "support/platform/memory_files.h"

#include <utility>

namespace tl {

bool MemoryFiles::Exists(std::string_view path) const {
    return files_.contains(path);
}

// An unmade folder counts only while a file lies directly in it: "a/b/c.txt" makes "a/b" a folder
// but not "a".
bool MemoryFiles::HasFolder(std::string_view path) const {
    return folders_.contains(path) || !List(path).empty();
}

std::optional<std::string> MemoryFiles::Read(std::string_view path) const {
    const auto found = files_.find(path);
    if (found == files_.end() || unreadable.contains(path)) return std::nullopt;
    return found->second.bytes;
}

std::vector<FileEntry> MemoryFiles::List(std::string_view folder) const {
    if (failLists) return {};
    std::string prefix(folder);
    // The slash keeps "save" from matching "saves/x". For "saves", "saves/a" is listed as "a", and
    // "saves/old/b" is passed over.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<FileEntry> entries;
    for (const auto& [path, file] : files_) {
        if (!path.starts_with(prefix) || path.find('/', prefix.size()) != std::string::npos) continue;
        entries.push_back({path.substr(prefix.size()), std::ssize(file.bytes), file.modified});
    }
    return entries;
}

bool MemoryFiles::MakeFolder(std::string_view path) {
    if (!failWrites && StaysInsideFolder(path)) folders_.emplace(path);
    return HasFolder(path);
}

bool MemoryFiles::Write(std::string_view path, std::string_view bytes) {
    if (failWrites || !StaysInsideFolder(path)) return false;
    Put(path, bytes);
    return true;
}

bool MemoryFiles::Append(std::string_view path, std::string_view bytes) {
    return Write(path, Read(path).value_or("").append(bytes));
}

bool MemoryFiles::Rename(std::string_view from, std::string_view to, Lasting /*lasting*/) {
    if (failWrites || !Exists(from) || !StaysInsideFolder(to)) return false;
    // Taken out before the target is assigned, so that renaming a file to its own path keeps it.
    // The stamp moves along, and a file already at the target is replaced.
    File file = std::move(files_.extract(std::string(from)).mapped());
    files_[std::string(to)] = std::move(file);
    return true;
}

bool MemoryFiles::Delete(std::string_view path) {
    return !failWrites && files_.erase(std::string(path)) > 0;
}

void MemoryFiles::Put(std::string_view path, std::string_view bytes) {
    files_[std::string(path)] = {std::string(bytes), nextModified++};
}

}  // namespace tl
