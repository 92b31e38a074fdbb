#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "platform/analytics.h"

namespace tl {

class Clock;
class Files;
class Log;
class Worker;

// Keeps the events on this machine, a line of JSON each, written beside the frame by the worker in the order they
// came. A full file takes the place of the one before it. A line that an append left cut short, by a full disk or a
// kill, is ended before the next, so that every later event is whole on a line of its own.
class FileAnalytics : public Analytics {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::string_view kFormerFile = "analytics.old.jsonl";
    static constexpr std::size_t kLargestFile = 256 * 1024;
    // What waits is no more than the two files keep once it is written, and so never more than this: while the writer
    // appends lines that it took, the room left after them and one whole file, and otherwise two whole files, less
    // what packing whole lines leaves unused. The oldest lines that wait beyond it are let go, as a full file would
    // have passed them on. Lines on their way pass a file on, and the one before it goes, as with any full file; a file
    // that goes at a second change holds lines of this run, older than any that wait, and those are told as let go
    // too. So each event is in the files or told as let go. With the lines that the writer is stuck with, and the room
    // that each line's text keeps beyond it, a disk that hangs keeps 1.5 MB of the heap at most with the events of
    // bought units, as the benchmark of saves measures.
    static constexpr std::size_t kMostWaiting = 2 * kLargestFile;

    FileAnalytics(Files& dataFolder, const Clock& clock, Log& log, Worker& writer)
        : dataFolder_(dataFolder), clock_(clock), log_(log), writer_(writer) {}
    FileAnalytics(const FileAnalytics&) = delete;
    FileAnalytics& operator=(const FileAnalytics&) = delete;
    // Waits for the last lines, which are never more than the files keep.
    ~FileAnalytics() override;

    void SetUserId(std::string_view id) override { userId_ = id; }
    void CustomEvent(std::string_view name, const AnalyticsFields& fields) override;

private:
    // What the frame and the writer share.
    struct Handover {
        std::mutex mutex;
        std::deque<std::string> lines;  // what waits to be written, oldest first
        std::size_t waitingBytes = 0;   // of those lines
        std::size_t takings = 0;        // how often the writer has taken the waiting lines
        bool isAppending = false;       // the lines that it took last
        // While it does: what the file takes before it is passed on once they are in it, and this run's lines in the
        // file before when some of theirs go there.
        std::size_t roomInFile = 0;
        std::size_t linesInFormer = 0;
        std::size_t letGoByWriter = 0;  // and not yet heard
        bool isWriting = false;         // a job has been given for them
        bool hasFailed = false;         // not yet heard
    };
    // Where lines go, packed as Append packs them.
    struct Packing {
        std::size_t roomInFile = 0;     // left in the last file that they go into
        std::size_t linesInFormer = 0;  // of this run, in the file before it when some of theirs are there
        std::size_t linesLetGo = 0;     // of this run, in files that go as they are written
        bool letsOwnLinesGo = false;    // some of theirs among those
    };

    // What may wait now, on the frame's thread with the handover's lock held.
    std::size_t MostWaiting() const;
    // These five on whichever thread writes; they leave the telling to the frame.
    void WriteWaiting();
    Packing Pack(const std::deque<std::string>& lines, bool startsNewFile) const;
    bool Append(const std::deque<std::string>& lines, bool startsNewFile);
    bool AppendToFile(std::string& lines);
    void FindEndOfFile();
    // Closing, once the writer has finished.
    void HearFromWriter(bool isClosing = false);

    Files& dataFolder_;
    const Clock& clock_;
    Log& log_;
    Worker& writer_;
    std::string userId_;
    std::size_t longestLine_ = 0;      // that the frame has sent
    std::optional<std::size_t> size_;  // of the file, once known; the writer's, like the next two
    bool endsCutShort_ = false;        // its last line has no end
    std::size_t linesInFile_ = 0;      // that this run has appended to it
    bool hasWarned_ = false;
    std::size_t letGo_ = 0;           // lines that waited too long and have not been told of
    std::size_t takingsAtLetGo_ = 0;  // the writer's takings when the last was let go
    bool hasToldLetGo_ = false;
    Handover handover_;
};

}  // namespace tl
