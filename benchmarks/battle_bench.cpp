// The cost of a step while armies fight, and how it grows with their number.

#include <algorithm>
#include <array>

#include "measure.h"
#include "support/simulation/arena.h"

namespace tl {
namespace {

constexpr int kUnitsPerTract = 250;
constexpr int kRuns = 3;
constexpr int kWarmUp = 2000;
constexpr int kMeasuredSteps = 1000;
constexpr std::array kArmy{kind::Guard,  kind::Knight, kind::Archer,      kind::Hammerman,  kind::Crossbowman,
                           kind::Goblin, kind::Healer, kind::HorseArcher, kind::AxeThrower, kind::Wizard};

// Brings both sides of every tract back to strength, so that the battle never thins out.
void Reinforce(Arena& arena, RandomMT& dice) {
    for (Tract* tract : arena.grid) {
        for (Player* side : {&arena.you, &arena.Slot(slot::Bandits)}) {
            while (tract->tractPlayerLists[side->id].ourThings.size() < kUnitsPerTract / 2) {
                const int kindId = kArmy[dice.Range(0, kArmy.size())];
                const int x = dice.Range(0, 3000) * (side->isHumanPlayer ? -1 : 1);
                arena.Spawn(kindId, *side, tract->currentPos + V2Int{x, dice.Range(-3000, 3000)});
            }
        }
    }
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
