/*
 * A clock that counts from the moment it is constructed, so its owner should make it at launch.
 */
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace tl {

class DesktopClock : public Clock {
public:
    std::int64_t Microseconds() const override;
    DateTime LocalTime() const override;
    void Sleep(std::int64_t microseconds) override;

private:
    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

}  // namespace tl
