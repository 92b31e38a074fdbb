#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace tl {

class Clock;
class Files;
class Log;
class Worker;

// Keeps the events on this machine, a line of JSON each, written beside the frame by the worker in the order they
// came. A full file takes the place of the one before it.
class FileAnalytics : public Analytics {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::string_view kFormerFile = "analytics.old.jsonl";
    static constexpr std::size_t kLargestFile = 256 * 1024;

    FileAnalytics(Files& dataFolder, const Clock& clock, Log& log, Worker& writer)
        : dataFolder_(dataFolder), clock_(clock), log_(log), writer_(writer) {}
    FileAnalytics(const FileAnalytics&) = delete;
    FileAnalytics& operator=(const FileAnalytics&) = delete;
    // Waits for the last lines.
    ~FileAnalytics() override;

    void SetUserId(std::string_view id) override { userId_ = id; }
    void CustomEvent(std::string_view name, const AnalyticsFields& fields) override;

private:
    // What the frame and the writer share.
    struct Handover {
        std::mutex mutex;
        std::vector<std::string> lines;  // what waits to be written, oldest first
        bool isWriting = false;          // a job has been given for them
        bool hasFailed = false;          // not yet heard
    };

    // These three on whichever thread writes; they leave the telling to the frame.
    void WriteWaiting();
    bool Append(const std::vector<std::string>& lines);
    bool AppendToFile(std::string& lines);
    void HearFromWriter();

    Files& dataFolder_;
    const Clock& clock_;
    Log& log_;
    Worker& writer_;
    std::string userId_;
    std::optional<std::size_t> size_;  // of the file, once known; the writer's
    bool hasWarned_ = false;
    Handover handover_;
};

}  // namespace tl
