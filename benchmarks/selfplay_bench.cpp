// Three computer factions on the largest map for half an hour, and what a long past adds to the cost of a step.

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "long_match.h"
#include "measure.h"
#include "support/simulation/test_match.h"

namespace tl {
namespace {

void MeasureLongMatch() {
    TestMatch match;
    StartLongMatch(match);

    std::vector<double> steps(kLongMatchDuration / TestMatch::kFrame);
    const auto start = std::chrono::steady_clock::now();
    for (double& step : steps) step = CpuMilliseconds([&] { match.Step(); });
    const std::chrono::duration<double, std::milli> wallTime = std::chrono::steady_clock::now() - start;

    std::ranges::sort(steps);
    PrintFigure("selfplay_speed", match.general.levelDuration / wallTime.count());
    PrintFigure("selfplay_step_p999_ms", steps[steps.size() * 999 / 1000]);
    PrintFigure("selfplay_peak_mb", PeakMegabytes());
}

void Populate(TestMatch& match) {
    for (int i = 0; i < 100; ++i)
        match.Spawn(kind::Worker, slot::You, match.AtHome(i % 10 * 500 - 2500, i / 10 * 500 - 2500));
}

void MeasureHistory() {
    TestMatch fresh;
    fresh.StartEmpty();
    Populate(fresh);

    TestMatch old;
    old.StartEmpty();
    Populate(old);
    for (int i = 0; i < 100000; ++i) {
        Thing& passerBy = old.Spawn(kind::Worker, slot::You, old.AtHome(3500, 0));
        old.Select({&passerBy});
        passerBy.DestroyDetailed({.ignoreExtraLives = true});
        if (i % 100 == 0) old.Step();
    }

    // In turns, and the best round of each, so that both meet the same machine.
    double freshCost = std::numeric_limits<double>::max();
    double oldCost = freshCost;
    for (int round = 0; round < 10; ++round) {
        freshCost = std::min(freshCost, CpuMilliseconds([&] { fresh.Run(10000); }));
        oldCost = std::min(oldCost, CpuMilliseconds([&] { old.Run(10000); }));
    }
    PrintFigure("history_growth", oldCost / freshCost);
}

}  // namespace
}  // namespace tl

int main() {
    tl::MeasureLongMatch();
    tl::MeasureHistory();
}
