#pragma once

#include <random>
#include <string>
#include <string_view>

namespace tl {

// As a disk, a copy or a download that went wrong could leave a file: at its size, whole up to a point and other
// bytes after it, the same on every run.
inline std::string DamagedPast(std::string_view bytes, std::size_t whole) {
    std::mt19937 other(static_cast<std::mt19937::result_type>(bytes.size()));
    std::string damaged(bytes.substr(0, whole));
    while (damaged.size() < bytes.size()) damaged += static_cast<char>(other());
    return damaged;
}

}  // namespace tl
