/*
 * Formats a message and passes it, with its level, to the one virtual Write, so an implementation
 * supplies that alone and gets the three helpers with it.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace tl {

enum class LogLevel { Information, Warning, Error };

// Where problems are reported. The operation that met one returns without effect.
class Log {
public:
    virtual ~Log() = default;

    // From the helpers below, the line is a view of a temporary string, so an implementation that
    // keeps it must copy it.
    virtual void Write(LogLevel level, std::string_view line) = 0;

    template <typename... Args>
    void Info(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Information, fmt::vformat(text, fmt::make_format_args(args...)));
    }

    template <typename... Args>
    void Warning(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(text, fmt::make_format_args(args...)));
    }

    template <typename... Args>
    void Error(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(text, fmt::make_format_args(args...)));
    }
};

}  // namespace tl
