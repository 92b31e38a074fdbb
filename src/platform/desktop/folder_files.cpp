#include "platform/desktop/folder_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace tl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinishedSuffix = ".unfinished";

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

std::optional<struct stat> StatusOfFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
}

bool MakeFoldersFor(const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    return !error;
}

bool Store(const std::string& path, const char* mode, std::string_view bytes) {
    const OpenFile file(MakeFoldersFor(path) ? std::fopen(path.c_str(), mode) : nullptr);
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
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
    const std::string fullPath = FullPath(path);
    const auto status = StatusOfFile(fullPath);
    const OpenFile file(status ? std::fopen(fullPath.c_str(), "rb") : nullptr);
    if (!file) return std::nullopt;
    std::string bytes(std::min(count, static_cast<std::size_t>(status->st_size)), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

std::optional<std::size_t> FolderFiles::SizeOf(std::string_view path) const {
    const auto status = StatusOfFile(FullPath(path));
    return status ? std::optional(static_cast<std::size_t>(status->st_size)) : std::nullopt;
}

std::vector<FileEntry> FolderFiles::List(std::string_view folder) const {
    std::vector<FileEntry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(FullPath(folder), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        const auto status = StatusOfFile(entry->path());
        if (status && !name.ends_with(kUnfinishedSuffix)) entries.push_back({name, status->st_size, status->st_mtime});
    }
    std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    return entries;
}

bool FolderFiles::MakeFolder(std::string_view path) {
    return StaysInsideFolder(path) && MakeFoldersFor(FullPath(path) + '/');
}

bool FolderFiles::Write(std::string_view path, std::string_view bytes) {
    const std::string unfinished = std::string(path).append(kUnfinishedSuffix);
    if (Store(FullPath(unfinished), "wb", bytes) && Rename(unfinished, path)) return true;
    unlink(FullPath(unfinished).c_str());
    return false;
}

bool FolderFiles::Append(std::string_view path, std::string_view bytes) {
    return Store(FullPath(path), "ab", bytes);
}

bool FolderFiles::Rename(std::string_view from, std::string_view to) {
    return MakeFoldersFor(FullPath(to)) && std::rename(FullPath(from).c_str(), FullPath(to).c_str()) == 0;
}

bool FolderFiles::Delete(std::string_view path) {
    return unlink(FullPath(path).c_str()) == 0;
}

std::string FolderFiles::FullPath(std::string_view path) const {
    return StaysInsideFolder(path) ? (root_ + '/').append(path) : std::string();
}

std::string AssetFolderPath() {
    return TRACTLORDS_ASSET_DIR;
}

std::string DataFolderPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/tractlords";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tractlords";
}

}  // namespace tl
