// The cost of a step while armies fight, and how it grows with their number.

#include <algorithm>

#include "armies.h"
#include "measure.h"
#include "support/simulation/arena.h"

namespace tl {
namespace {

constexpr int kRuns = 3;
constexpr int kWarmUp = 2000;
constexpr int kMeasuredSteps = 1000;

void Reinforce(Arena& arena, RandomMT& dice) {
    ReinforceArmies(arena.general, arena.grid, dice,
                    [&](int kindId, Player& side, V2Int position) { arena.Spawn(kindId, side, position); });
}

double MeanStepMilliseconds(int tractsPerSide) {
    Arena arena(tractsPerSide, tractsPerSide);
    RandomMT dice(1);
    Reinforce(arena, dice);
    arena.Run(kWarmUp);

    double total = 0;
    for (int step = 0; step < kMeasuredSteps; ++step) {
        Reinforce(arena, dice);
        total += CpuMilliseconds([&] { arena.Step(); });
    }
    return total / kMeasuredSteps;
}

// Every run fights the same battle, so the fastest is the one that the rest of the machine disturbed least.
double BestOfRuns(int tractsPerSide) {
    double best = MeanStepMilliseconds(tractsPerSide);
    for (int run = 1; run < kRuns; ++run) best = std::min(best, MeanStepMilliseconds(tractsPerSide));
    return best;
}

}  // namespace
}  // namespace tl

int main() {
    const double fourTracts = tl::BestOfRuns(2);
    const double sixteenTracts = tl::BestOfRuns(4);
    tl::PrintFigure("battle_step_ms", fourTracts);
    tl::PrintFigure("battle_growth", sixteenTracts / fourTracts);
}
