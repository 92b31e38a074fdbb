#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/saves/replay.h"
#include "support/simulation/test_match.h"

namespace tl {

class General;

// What a save file holds of a match at one moment: a digest of the file's bytes, and one of the fields of each part
// ("match" for the root's own members, then "thingDatas", "tractDatas" and so on), which tells where two states part.
// The view that a save also keeps, the camera and the control groups, is left as a new match has it.
struct SavedStateDigest {
    std::uint64_t file = 0;
    std::vector<std::pair<std::string, std::uint64_t>> parts;

    bool operator==(const SavedStateDigest&) const = default;
};

SavedStateDigest DigestSavedState(const General& general);

// Empty when they are the same.
std::string WhereTheyPart(const SavedStateDigest& pinned, const SavedStateDigest& played);

// The minutes of game time at which a match is pinned.
inline constexpr std::array kPinnedMinutes{5, 10, 20};

struct MatchPin {
    // For the state at the end of a match that is over before the next of its minutes. No pin follows it.
    static constexpr int kEnd = -1;
    // For the state at the first step that leaves a thing levelling up, before the minute that follows it.
    static constexpr int kLevelUp = -2;

    int minute = 0;  // or kEnd or kLevelUp
    SavedStateDigest state;

    bool operator==(const MatchPin&) const = default;
};

// A whole single-player match as a small text file: the terms of its replay, the orders of its human slot, the length
// of every step, and what its saved state is to be at each of the pinned minutes that it lives to see, and at its end
// if that comes first, and perhaps at the first step that leaves a thing levelling up.
struct PinnedMatch {
    std::vector<std::string> comment;  // the lines before the terms, without their "# "
    Replay replay;                     // without step lengths
    int stepLength = TestMatch::kFrame;
    std::vector<MatchPin> pins;
    std::string outcome;  // "won 612340", "lost ..." with the time of the end in ms, or "playing"
};

std::optional<PinnedMatch> ParsePinnedMatch(std::string_view text, std::string* problem = nullptr);
std::string WritePinnedMatch(const PinnedMatch& match);

// Plays the match of `options` with `act` before each step up to the last of `minutes`, which are the first few of the
// pinned minutes, and records it with its pins, and with that of its first level-up if `pinsALevelUp`. Throws if the
// match cannot be pinned, as when it logged an error.
PinnedMatch RecordPinnedMatch(const MatchOptions& options, int stepLength, std::span<const int> minutes,
                              const std::function<void(General&)>& act, bool pinsALevelUp = false);

struct ReplayedMatch {
    std::vector<MatchPin> pins;
    std::string outcome;
    std::optional<int> bossDefeatedAt;  // ms of game time
    std::string failure;                // when the replay was not taken
};

// Watches the recorded match through the game's own replay player, up to each pinned minute in turn or its end, as
// far as the match was pinned.
ReplayedMatch ReplayPinnedMatch(const PinnedMatch& match);

}  // namespace tl
