#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace tl {

// Tells of what the other peer sent and was refused, without letting a flood of it fill the log: the first few of
// each kind are written out, and of the rest only how many there were, at ever longer intervals and when the
// connection ends.
class RefusalLog {
public:
    static constexpr int kLinesInFull = 10;

    explicit RefusalLog(Log& log) : log_(log) {}

    // The kind is what the refusals that are counted together have in common; the detail tells one from another.
    // What is only too late, not forbidden, is told of as a warning.
    void Refuse(std::string_view kind, std::string_view detail = {}, LogLevel level = LogLevel::Error);
    // Tells how many have gone untold, and starts afresh.
    void Close();

private:
    struct Tally {
        LogLevel level = LogLevel::Error;
        int inFull = 0;
        std::uint64_t counted = 0;  // since the lines in full
        std::uint64_t untold = 0;
    };

    void TellTheUntold(std::string_view kind, Tally& tally);

    Log& log_;
    std::map<std::string, Tally, std::less<>> tallies_;
};

}  // namespace tl
