#pragma once

#include <span>

namespace tl {

// Both ends are included.
struct CountRange {
    int min = 0;
    int max = 0;
};

// One line of a camp's recipe. The odds are per mille, and never leave anything out of the boss's tract.
struct ContentRow {
    int thingTypeId = 0;
    CountRange normal;
    CountRange inBossTract;
    int oddsToNotAppear = 0;
};

// What a neutral side builds on a terrain with this `aiFaction`, in the order in which it spends the tract's budget.
std::span<const ContentRow> FactionRecipe(int aiFaction);

}  // namespace tl
