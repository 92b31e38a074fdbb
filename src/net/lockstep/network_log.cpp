/*
 * Appends lines in memory until a quota is spent, raising the revision with each one.
 */
#include "net/lockstep/network_log.h"

namespace tl {
namespace {

constexpr int kMostLines = 199;
constexpr std::string_view kHelpText =
    "Use buttons in top-left to host/join game. Don't change any settings after hosting the game or joining one.";

}  // namespace

NetworkLog::NetworkLog() : lines_{std::string(kHelpText)} {}

void NetworkLog::Add(std::string_view line) {
    if (nrOfTimesAddedToLog_ == kMostLines) return;
    ++nrOfTimesAddedToLog_;
    ++revision_;
    lines_.emplace_back(line);
}

void NetworkLog::Clear() {
    lines_.clear();
    // Must come before Add, which in a full log would drop the line and leave the revision
    // unchanged.
    Reopen();
    Add("Log cleared. " + std::string(kHelpText));
}

}  // namespace tl
