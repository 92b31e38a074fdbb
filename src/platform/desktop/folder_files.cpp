/*
 * Keeps files under one root folder through POSIX and std::filesystem calls. Each path a caller
 * gives goes through FullPath, and one that leads outside becomes an empty name, on which the
 * system calls fail. Reading goes through ReadFile, which can tell why it failed, while writing
 * goes through Store, which makes the parent folders first. Write joins Store and Rename, so that
 * the final name is given only to a complete file.
 */
#include "platform/desktop/folder_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/log.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

// Write gives this ending to a file that is still being written, and List leaves such files out,
// so one left behind by a crash is not listed.
constexpr std::string_view kUnfinishedSuffix = ".unfinished";

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

// Nothing for a missing path, a folder or a device. stat follows links, so a link to a plain file
// counts as one.
std::optional<struct stat> StatusOfFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
}

std::string Reason(int error) {
    return std::strerror(error);
}

// Reads at most `count` bytes: 16 asked of a 10-byte file give 10, and npos gives the whole file.
// The size is taken before the file is opened, so one that shrinks meanwhile fails, and one that
// grows is read only up to its old size.
Fallible<std::string> ReadFile(const std::string& path, std::size_t count) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {.failure = Reason(errno)};
    // Looked at before opening, because fopen can open a folder for reading, and only the read
    // would then fail.
    if (S_ISDIR(status.st_mode)) return {.failure = Reason(EISDIR)};
    if (!S_ISREG(status.st_mode)) return {.failure = "it is not a plain file"};
    const OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file) return {.failure = Reason(errno)};
    std::string bytes(std::min(count, static_cast<std::size_t>(status.st_size)), '\0');
    // With items of one byte, fread returns a count of bytes. An empty file compares 0 with 0 and
    // succeeds.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return {.failure = std::ferror(file.get()) ? Reason(errno) : "it ended early"};
    }
    return {std::move(bytes)};
}

bool MakeFoldersFor(const std::string& path) {
    std::error_code error;
    // The returned bool is also false when the folders already exist, so only the error code tells
    // of a failure.
    fs::create_directories(fs::path(path).parent_path(), error);
    return !error;
}

bool Store(const std::string& path, const char* mode, std::string_view bytes, Lasting lasting) {
    const OpenFile file(MakeFoldersFor(path) ? std::fopen(path.c_str(), mode) : nullptr);
    // The order matters: fflush hands the stdio buffer to the system, and only then can fsync
    // bring it to the disk. Empty content skips fwrite, whose 0 items written would look like a
    // failure.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && (lasting == Lasting::InTime || fsync(fileno(file.get())) == 0);
}

}  // namespace

bool FolderFiles::Exists(std::string_view path) const {
    return StatusOfFile(FullPath(path)).has_value();
}

bool FolderFiles::HasFolder(std::string_view path) const {
    std::error_code error;
    return fs::is_directory(FullPath(path), error);
}

std::optional<std::string> FolderFiles::Read(std::string_view path) const {
    return ReadStart(path, std::string::npos);
}

std::optional<std::string> FolderFiles::ReadStart(std::string_view path, std::size_t count) const {
    Fallible<std::string> bytes = ReadFile(FullPath(path), count);
    if (bytes.failure) return std::nullopt;
    return std::move(bytes.value);
}

Fallible<std::string> FolderFiles::TryRead(std::string_view path) const {
    return ReadFile(FullPath(path), std::string::npos);
}

std::optional<std::size_t> FolderFiles::SizeOf(std::string_view path) const {
    const auto status = StatusOfFile(FullPath(path));
    return status ? std::optional(static_cast<std::size_t>(status->st_size)) : std::nullopt;
}

std::vector<FileEntry> FolderFiles::List(std::string_view folder) const {
    std::vector<FileEntry> entries;
    std::error_code error;
    // A folder that cannot be opened sets the error before the first pass and gives an empty list.
    // An error on the way ends the loop and keeps what was found so far.
    for (fs::directory_iterator entry(FullPath(folder), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        const auto status = StatusOfFile(entry->path());
        if (status && !name.ends_with(kUnfinishedSuffix)) entries.push_back({name, status->st_size, status->st_mtime});
    }
    // A directory is read in no particular order, so sorting keeps the result the same from call
    // to call.
    std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    return entries;
}

bool FolderFiles::MakeFolder(std::string_view path) {
    // The slash makes the folder its own parent path: "/data/saves/" has the parent "/data/saves".
    // The check must come first, since the empty path of an outside name would turn into "/",
    // which exists and would count as success.
    return StaysInsideFolder(path) && MakeFoldersFor(FullPath(path) + '/');
}

bool FolderFiles::Write(std::string_view path, std::string_view bytes) {
    // The unfinished file lies in the same folder as the final one, so the rename stays within it
    // and replaces an older file in one step. Until then the old content remains readable.
    const std::string unfinished = std::string(path).append(kUnfinishedSuffix);
    if (Store(FullPath(unfinished), "wb", bytes, Lasting::AtOnce) && Rename(unfinished, path, Lasting::AtOnce)) {
        return true;
    }
    unlink(FullPath(unfinished).c_str());
    return false;
}

bool FolderFiles::Append(std::string_view path, std::string_view bytes) {
    // The bytes reach the system but are not forced to the disk, so a power cut can lose the
    // latest ones.
    return Store(FullPath(path), "ab", bytes, Lasting::InTime);
}

bool FolderFiles::Rename(std::string_view from, std::string_view to, Lasting lasting) {
    const std::string source = FullPath(from);
    const std::string target = FullPath(to);
    if (!MakeFoldersFor(target) || std::rename(source.c_str(), target.c_str()) != 0) return false;
    if (lasting == Lasting::InTime) return true;
    SyncFolderOf(target);
    // A move between folders changes both: one gains the name, the other loses it.
    if (fs::path(source).parent_path() != fs::path(target).parent_path()) SyncFolderOf(source);
    return true;
}

bool FolderFiles::Delete(std::string_view path) {
    return unlink(FullPath(path).c_str()) == 0;
}

std::string FolderFiles::FullPath(std::string_view path) const {
    return StaysInsideFolder(path) ? (root_ + '/').append(path) : std::string();
}

// A rename survives a power cut only once the folder that holds the name is on the disk too. Until then the file
// has its new name all the same, so a folder that fails is only told of.
void FolderFiles::SyncFolderOf(const std::string& path) const {
    const fs::path folderPath = fs::path(path).parent_path();
    const int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A file system that cannot sync a folder needs not.
    const bool synced = folder >= 0 && (fsync(folder) == 0 || errno == EINVAL);
    // Kept now, because close may overwrite errno before the warning is written.
    const int error = errno;
    if (folder >= 0) close(folder);
    if (!synced && log_) {
        log_->Warning("{} has its new name, but {} could not be synced, so a power cut might undo that: {}",
                      fs::path(path).filename().string(), folderPath.string(), Reason(error));
    }
}

std::string DataFolderPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts, so an unset, empty or relative value falls back to HOME.
    // Without HOME the folder is relative to the working directory.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/tractlords";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tractlords";
}

}  // namespace tl
