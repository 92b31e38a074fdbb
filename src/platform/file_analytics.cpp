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
        const std::size_t most = MostWaiting();
        while (handover_.waitingBytes > most) {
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

// What waits goes into the room left in the file, and then into a new file if the former may be passed on. Packed as
// whole lines, the file before the change may leave up to a line's length unused.
std::size_t FileAnalytics::MostWaiting() const {
    const std::size_t room = handover_.roomInFile;
    if (!handover_.mayPassFileOn) return room;
    return room + kLargestFile - std::min(room, longestLine_);
}

// The writer's job: it writes what waits as it begins, and what comes meanwhile goes to the back of the worker's
// queue, so that a held buy never keeps a settings write waiting longer than one job.
void FileAnalytics::WriteWaiting() {
    if (!size_) FindEndOfFile();
    std::deque<std::string> lines;
    {
        const std::scoped_lock lock(handover_.mutex);
        lines.swap(handover_.lines);
        handover_.waitingBytes = 0;
        ++handover_.takings;
        bool passesOwnLinesOn = false;
        handover_.roomInFile = RoomAfter(lines, passesOwnLinesOn);
        handover_.mayPassFileOn = !passesOwnLinesOn;
    }
    const bool isWritten = Append(lines);
    bool isDone = false;
    {
        const std::scoped_lock lock(handover_.mutex);
        handover_.hasFailed |= !isWritten;
        handover_.mayPassFileOn = true;
        isDone = handover_.lines.empty();
        if (isDone) handover_.isWriting = false;
    }
    if (!isDone) writer_.Give([this] { WriteWaiting(); });
}

// Where the lines will leave the file, packed as Append packs them, and whether some of them go into a file that
// they pass on. A file that they pass on before the first of them holds none of theirs.
std::size_t FileAnalytics::RoomAfter(const std::deque<std::string>& lines, bool& passesOwnLinesOn) const {
    std::size_t size = *size_ + (endsCutShort_ && !lines.empty() ? 1 : 0);
    bool hasLinesInFile = false;
    for (const std::string& line : lines) {
        if (size + line.size() > kLargestFile) {
            size = 0;
            passesOwnLinesOn |= hasLinesInFile;
        }
        size += line.size();
        hasLinesInFile = true;
    }
    return kLargestFile - std::min(size, kLargestFile);
}

// Each line goes where it would have gone alone, and the lines between two changes of file are one append. Neither
// waits for the disk to have them: a record may lose its newest lines to a power cut, and a burst of events would
// otherwise find the writer still waiting and have to let go of some.
bool FileAnalytics::Append(const std::deque<std::string>& lines) {
    bool isWritten = true;
    std::string waiting;
    for (const std::string& line : lines) {
        if (!size_) FindEndOfFile();
        const std::size_t ending = endsCutShort_ && waiting.empty() ? 1 : 0;
        if (*size_ + ending + waiting.size() + line.size() > kLargestFile) {
            isWritten &= AppendToFile(waiting);
            if (dataFolder_.Exists(kFile) && !dataFolder_.Rename(kFile, kFormerFile, Lasting::InTime)) {
                isWritten = false;
                continue;
            }
            size_ = 0;
            endsCutShort_ = false;
        }
        if (endsCutShort_ && waiting.empty()) waiting = '\n';
        waiting += line;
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
