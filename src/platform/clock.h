#pragma once

#include <compare>
#include <cstdint>

namespace tl {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

class Clock {
public:
    virtual ~Clock() = default;

    // Since launch; never runs backward.
    virtual std::int64_t Microseconds() const = 0;
    virtual DateTime LocalTime() const = 0;
    virtual void Sleep(std::int64_t microseconds) = 0;
};

}  // namespace tl
