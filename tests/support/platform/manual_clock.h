#pragma once

#include "platform/clock.h"

namespace tl {

// Time that passes only when the test says so, or when the game sleeps. The calendar stands still.
class ManualClock : public Clock {
public:
    std::int64_t Microseconds() const override { return microseconds_; }
    DateTime LocalTime() const override { return localTime; }
    void Sleep(std::int64_t microseconds) override { Advance(microseconds); }

    void Advance(std::int64_t microseconds) { microseconds_ += microseconds; }
    void AdvanceSeconds(double seconds) { Advance(static_cast<std::int64_t>(seconds * 1e6)); }

    DateTime localTime{.year = 2024, .month = 5, .day = 17, .hour = 12};

private:
    std::int64_t microseconds_ = 0;
};

}  // namespace tl
