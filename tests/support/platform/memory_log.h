#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log.h"

namespace tl {

// Keeps every line, by level.
class MemoryLog : public Log {
public:
    void Write(LogLevel level, std::string_view line) override {
        (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(line);
        lines.emplace_back(line);
    }

    // Whether a line of any level contains the text.
    bool Mentions(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    void Clear() { *this = {}; }

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    std::vector<std::string> lines;  // all three, in the order written
};

}  // namespace tl
