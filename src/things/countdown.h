#pragma once

#include <algorithm>

namespace tl {

// However long a match is played, a timer that waits for something to wind it up falls no further behind than this,
// and a count of how long something has stood still or idle rises no higher. No rule tells such depths apart, and 32
// bits, like a saved game, hold them.
inline constexpr int kLongOverdue = -2'000'000'000;
inline constexpr int kLongSince = 2'000'000'000;

// Counts a timer down. When it has run out, restarts it at `period` and returns true.
constexpr bool ComesDue(int& timer, int elapsed, int period) {
    timer -= elapsed;
    if (timer > 0) return false;
    timer = period;
    return true;
}

// Counts down a timer that something else winds up again.
constexpr void CountDown(int& timer, int elapsed) {
    timer = std::max(timer, kLongOverdue + elapsed) - elapsed;
}

// Counts up how long something has gone on.
constexpr void CountUp(int& duration, int elapsed) {
    duration = std::min(duration, kLongSince - elapsed) + elapsed;
}

}  // namespace tl
