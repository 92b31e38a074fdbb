/*
 * Counts refusals by kind and writes them to the log ever more sparingly, with Close reporting
 * whatever count is left.
 */
#include "net/lockstep/refusal_log.h"

#include <bit>

#include <fmt/core.h>

namespace tl {

void RefusalLog::Refuse(std::string_view kind, std::string_view detail, LogLevel level) {
    auto found = tallies_.find(kind);
    // The level given with the first refusal of a kind holds for its later ones too.
    if (found == tallies_.end()) found = tallies_.emplace(kind, Tally{.level = level}).first;
    Tally& tally = found->second;
    if (tally.inFull < kLinesInFull) {
        ++tally.inFull;
        log_.Write(tally.level, fmt::format("{}{}", kind, detail));
        return;
    }
    ++tally.untold;
    // After as many again as were written out, then twice as many, and so on.
    if (++tally.counted % kLinesInFull == 0 && std::has_single_bit(tally.counted / kLinesInFull)) {
        TellTheUntold(kind, tally);
    }
}

void RefusalLog::Close() {
    for (auto& [kind, tally] : tallies_) TellTheUntold(kind, tally);
    tallies_.clear();
}

void RefusalLog::TellTheUntold(std::string_view kind, Tally& tally) {
    if (tally.untold == 0) return;
    log_.Write(tally.level, fmt::format("{} more times: {}", tally.untold, kind));
    tally.untold = 0;
}

}  // namespace tl
