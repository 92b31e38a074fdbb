// Feeds the whole game random pointer and key input without a window, and reports what it reached and what went wrong.

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "monkey/monkey.h"

namespace {

void Print(std::string_view heading, const tl::Monkey::Counts& counts) {
    for (const auto& [what, count] : counts) fmt::print("{:8}{:7}  {}\n", heading, count, what);
}

}  // namespace

int main(int count, char** arguments) {
    const int minutes = count == 3 ? std::atoi(arguments[2]) : 0;
    if (minutes <= 0) {
        fmt::print(stderr, "usage: monkey SEED MINUTES\n");
        return 2;
    }

    tl::Monkey monkey(std::strtoull(arguments[1], nullptr, 10));
    const tl::Monkey::Record& record = monkey.record;
    for (int minute = 1; minute <= minutes; ++minute) {
        monkey.PlayUntil(minute * 60);
        fmt::print("minute {:3}  in matches {:5.1f}  faults {}\n", minute, record.matchSeconds / 60,
                   record.faults.size());
        std::fflush(stdout);
    }
    Print("pressed", record.presses);
    Print("event", record.events);
    Print("warning", record.warnings);
    Print("fault", record.faults);
    return record.faults.empty() ? 0 : 1;
}
