/*
 * Counts elapsed time on the steady clock, which setting the system's time does not move, and
 * takes the date from the system's clock.
 */
#include "platform/desktop/desktop_clock.h"

#include <ctime>
#include <thread>

namespace tl {

std::int64_t DesktopClock::Microseconds() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - launch_).count();
}

DateTime DesktopClock::LocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 100 and 0 become January 2000.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void DesktopClock::Sleep(std::int64_t microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

}  // namespace tl
