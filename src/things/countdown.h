#pragma once

namespace tl {

// Counts a timer down. When it has run out, restarts it at `period` and returns true.
constexpr bool ComesDue(int& timer, int elapsed, int period) {
    timer -= elapsed;
    if (timer > 0) return false;
    timer = period;
    return true;
}

}  // namespace tl
