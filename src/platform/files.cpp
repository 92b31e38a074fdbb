/*
 * Default implementations built on the virtual Read and Exists, so a folder type that supplies
 * those gets the rest, at the cost of reading the whole file.
 */
#include "platform/files.h"

#include <utility>

namespace tl {

bool StaysInsideFolder(std::string_view path) {
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
    // The added slashes make ".." match only as a whole part: "a/.." becomes "/a/../" and fails,
    // while "a..b" passes.
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

std::optional<std::string> Files::ReadStart(std::string_view path, std::size_t count) const {
    std::optional<std::string> bytes = Read(path);
    if (bytes && bytes->size() > count) bytes->resize(count);
    return bytes;
}

std::optional<std::size_t> Files::SizeOf(std::string_view path) const {
    const std::optional<std::string> bytes = Read(path);
    return bytes ? std::optional(bytes->size()) : std::nullopt;
}

Fallible<std::string> Files::TryRead(std::string_view path) const {
    if (std::optional<std::string> bytes = Read(path)) return {std::move(*bytes)};
    return {.failure = Exists(path) ? "it cannot be read" : "it is not there"};
}

}  // namespace tl
