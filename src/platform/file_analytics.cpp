#include "platform/file_analytics.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/worker.h"

namespace tl {
namespace {

using Json = nlohmann::ordered_json;

std::string Timestamp(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

}  // namespace

FileAnalytics::~FileAnalytics() {
    writer_.Finish();
    HearFromWriter(true);
}

void FileAnalytics::CustomEvent(std::string_view name, const AnalyticsFields& fields) {
    Json values = Json::object();
    for (const auto& [key, value] : fields)
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    const Json event{{"time", Timestamp(clock_.LocalTime())}, {"user", userId_}, {"event", name}, {"values", values}};

    std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    longestLine_ = std::max(longestLine_, line.size());
    bool isIdle = false;
    {
        const std::scoped_lock lock(handover_.mutex);
        handover_.waitingBytes += line.size();
        handover_.lines.push_back(std::move(line));
        // While the lines that the writer is appending begin in one file and end in the next, what waits beyond the
        // room left there passes that next file on, and the one before goes, with this run's lines in it. Those are
        // older than any that wait, and so they are let go rather than the newest.
        if (handover_.linesInFormer > 0 && handover_.waitingBytes > handover_.roomInFile) {
            letGo_ += std::exchange(handover_.linesInFormer, 0);
            takingsAtLetGo_ = handover_.takings;
        }
        while (handover_.waitingBytes > MostWaiting()) {
            handover_.waitingBytes -= handover_.lines.front().size();
            handover_.lines.pop_front();
            ++letGo_;
            takingsAtLetGo_ = handover_.takings;
        }
        isIdle = !std::exchange(handover_.isWriting, true);
    }
    if (isIdle) writer_.Give([this] { WriteWaiting(); });
    HearFromWriter();
}

// While the writer appends lines that it took, what waits goes into the room left after them, and then into a new
// file. Otherwise the writer takes it next, and where the file is too full for it, two new files keep it. Packed as
// whole lines, the file before a change may leave up to a line's length unused.
std::size_t FileAnalytics::MostWaiting() const {
    if (!handover_.isAppending) return kMostWaiting - std::min(longestLine_, kLargestFile);
    const std::size_t room = handover_.roomInFile;
    return room + kLargestFile - std::min(room, longestLine_);
}

// The writer's job: it writes what waits as it begins, and what comes meanwhile goes to the back of the worker's
// queue, so that a held buy never keeps a settings write waiting longer than one job. Lines that the room left and one
// more file cannot keep, as may wait while the writer does something else, begin a new file rather than one that goes
// once they fill the next: what goes is then the file's older lines, told as let go.
void FileAnalytics::WriteWaiting() {
    if (!size_) FindEndOfFile();
    std::deque<std::string> lines;
    bool startsNewFile = false;
    {
        const std::scoped_lock lock(handover_.mutex);
        lines.swap(handover_.lines);
        handover_.waitingBytes = 0;
        ++handover_.takings;
        Packing packing = Pack(lines, false);
        startsNewFile = packing.letsOwnLinesGo;
        if (startsNewFile) packing = Pack(lines, true);
        handover_.isAppending = true;
        handover_.roomInFile = packing.roomInFile;
        handover_.linesInFormer = packing.linesInFormer;
        handover_.letGoByWriter += packing.linesLetGo;
    }
    const bool isWritten = Append(lines, startsNewFile);
    bool isDone = false;
    {
        const std::scoped_lock lock(handover_.mutex);
        handover_.hasFailed |= !isWritten;
        handover_.isAppending = false;
        handover_.linesInFormer = 0;
        isDone = handover_.lines.empty();
        if (isDone) handover_.isWriting = false;
    }
    if (!isDone) writer_.Give([this] { WriteWaiting(); });
}

// From the file as it is, or from a new one. The first change of file passes the file on, and the one before goes, as
// whenever a file is full; at a later change, the one that goes is a file that they found or filled, with this run's
// lines in it. A file passed on before the first of them holds none of theirs.
FileAnalytics::Packing FileAnalytics::Pack(const std::deque<std::string>& lines, bool startsNewFile) const {
    Packing packing;
    std::size_t size = *size_ + (endsCutShort_ && !lines.empty() ? 1 : 0);
    std::size_t linesInFile = linesInFile_;
    std::size_t linesInFormer = 0;
    bool hasOwnLinesInFile = false;
    bool hasOwnLinesInFormer = false;
    bool hasChangedFile = false;
    const auto changeFile = [&] {
        if (std::exchange(hasChangedFile, true)) {
            packing.linesLetGo += linesInFormer;
            packing.letsOwnLinesGo |= hasOwnLinesInFormer;
        }
        linesInFormer = std::exchange(linesInFile, 0);
        hasOwnLinesInFormer = std::exchange(hasOwnLinesInFile, false);
        size = 0;
    };
    if (startsNewFile) changeFile();
    for (const std::string& line : lines) {
        if (size + line.size() > kLargestFile) changeFile();
        size += line.size();
        ++linesInFile;
        hasOwnLinesInFile = true;
    }
    packing.roomInFile = kLargestFile - std::min(size, kLargestFile);
    packing.linesInFormer = hasOwnLinesInFormer ? linesInFormer : 0;
    return packing;
}

// Each line goes where it would have gone alone, and the lines between two changes of file are one append. Neither
// waits for the disk to have them: a record may lose its newest lines to a power cut, and a burst of events would
// otherwise find the writer still waiting and have to let go of some.
bool FileAnalytics::Append(const std::deque<std::string>& lines, bool startsNewFile) {
    bool isWritten = true;
    std::string waiting;
    for (const std::string& line : lines) {
        if (!size_) FindEndOfFile();
        const std::size_t ending = endsCutShort_ && waiting.empty() ? 1 : 0;
        if (std::exchange(startsNewFile, false) || *size_ + ending + waiting.size() + line.size() > kLargestFile) {
            isWritten &= AppendToFile(waiting);
            if (dataFolder_.Exists(kFile) && !dataFolder_.Rename(kFile, kFormerFile, Lasting::InTime)) {
                isWritten = false;
                continue;
            }
            size_ = 0;
            endsCutShort_ = false;
            linesInFile_ = 0;
        }
        if (endsCutShort_ && waiting.empty()) waiting = '\n';
        waiting += line;
        ++linesInFile_;
    }
    return AppendToFile(waiting) && isWritten;
}

bool FileAnalytics::AppendToFile(std::string& lines) {
    if (lines.empty()) return true;
    const bool isWritten = dataFolder_.Append(kFile, lines);
    // A failed append may have left part of the lines, so the end of the file is found anew.
    size_ = isWritten && size_ ? std::optional(*size_ + lines.size()) : std::nullopt;
    endsCutShort_ &= !isWritten;
    lines.clear();
    return isWritten;
}

// Reads the file, no more than a full one, as the writer begins and after a failed append. One past its largest size
// is passed on at the next line, however it ends. One that cannot be read is taken to end cut short: an event after
// an empty line costs nothing, one joined to a part of a line is lost.
void FileAnalytics::FindEndOfFile() {
    size_ = dataFolder_.SizeOf(kFile).value_or(0);
    endsCutShort_ = false;
    if (*size_ == 0 || *size_ > kLargestFile) return;
    const std::optional<std::string> bytes = dataFolder_.ReadStart(kFile, *size_);
    endsCutShort_ = !bytes || bytes->empty() || bytes->back() != '\n';
}

void FileAnalytics::HearFromWriter(bool isClosing) {
    bool hasFailed = false;
    bool hasTakenSinceLetGo = isClosing;
    {
        const std::scoped_lock lock(handover_.mutex);
        hasFailed = std::exchange(handover_.hasFailed, false);
        if (handover_.letGoByWriter > 0) {
            letGo_ += std::exchange(handover_.letGoByWriter, 0);
            takingsAtLetGo_ = handover_.takings;
        }
        hasTakenSinceLetGo |= handover_.takings != takingsAtLetGo_;
    }
    if (hasFailed && !std::exchange(hasWarned_, true)) log_.Warning("Could not write to {}", kFile);
    // Once the writer has taken what came after them, no more of that wait is let go, and it is told. What a later wait
    // lets go is told as the game closes, so that no more than two lines tell of it however often the disk stalls.
    if (letGo_ > 0 && (isClosing || (hasTakenSinceLetGo && !hasToldLetGo_))) {
        const std::string events = std::exchange(hasToldLetGo_, true) ? fmt::format("{} more events", letGo_)
                                                                      : fmt::format("{} events", letGo_);
        log_.Warning("Let go of {}, which waited for {} longer than it keeps them", events, kFile);
        letGo_ = 0;
    }
}

}  // namespace tl
