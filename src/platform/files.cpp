#include "platform/files.h"

namespace tl {

bool StaysInsideFolder(std::string_view path) {
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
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

}  // namespace tl
