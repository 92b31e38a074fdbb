#pragma once

#include <optional>
#include <string>
#include <variant>

namespace tl {

// What a call into foreign code gives back. After a failure the value is its type's default.
template <typename T = std::monostate>
struct [[nodiscard]] Fallible {
    T value{};
    std::optional<std::string> failure;
};

}  // namespace tl
