#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace tl {

// A timing for each player of a network match, which rises at once and falls slowly.
struct RollingAverage {
    RollingAverage(int numofPlayers, int initValue)
        : currentValues(numofPlayers, initValue), playerAverages(currentValues) {}

    void Add(int newValue, int playerId) {
        int& average = playerAverages[playerId];
        average = average < newValue ? newValue : static_cast<int>((newValue + 9LL * average) / 10);
        currentValues[playerId] = newValue;
    }

    int GetMax() const {
        return playerAverages.empty() ? std::numeric_limits<int>::min() : *std::ranges::max_element(playerAverages);
    }

    std::vector<int> currentValues;
    std::vector<int> playerAverages;
};

}  // namespace tl
