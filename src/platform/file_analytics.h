#pragma once

#include <optional>

#include "platform/analytics.h"

namespace tl {

class Clock;
class Files;
class Log;

// Keeps the events on this machine, a line of JSON each. A full file takes the place of the one before it.
class FileAnalytics : public Analytics {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::string_view kFormerFile = "analytics.old.jsonl";
    static constexpr std::size_t kLargestFile = 256 * 1024;

    FileAnalytics(Files& dataFolder, const Clock& clock, Log& log)
        : dataFolder_(dataFolder), clock_(clock), log_(log) {}

    void SetUserId(std::string_view id) override { userId_ = id; }
    void CustomEvent(std::string_view name, const AnalyticsFields& fields) override;

private:
    bool Append(std::string_view line);

    Files& dataFolder_;
    const Clock& clock_;
    Log& log_;
    std::string userId_;
    std::optional<std::size_t> size_;  // of the file, once known
    bool hasWarned_ = false;
};

}  // namespace tl
