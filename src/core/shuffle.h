#pragma once

#include <utility>
#include <vector>

#include "core/random_mt.h"

namespace tl {

// The simulation's only random reordering. Every entry costs one draw, the last one included.
template <typename T>
void ShuffleDeterministic(std::vector<T>& list, RandomMT& rnd) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[rnd.Range(i, count)]);
}

// One draw. The list must not be empty.
template <typename T>
T PickDeterministic(const std::vector<T>& list, RandomMT& rnd) {
    return list[rnd.Range(0, static_cast<int>(list.size()))];
}

}  // namespace tl
