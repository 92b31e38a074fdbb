#pragma once

#include <fmt/core.h>
#include <sys/resource.h>

#include <ctime>
#include <string_view>

namespace tl {

// The processor time that the work takes on this thread, which other programs on the machine hardly disturb.
template <typename Work>
double CpuMilliseconds(Work work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

inline void PrintFigure(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
}

}  // namespace tl
