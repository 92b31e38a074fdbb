#pragma once

#include <algorithm>
#include <vector>

namespace tl {

class Thing;

// Takes a thing off a list that holds it at most once, keeping the order. False if it was not there.
inline bool Unlist(std::vector<Thing*>& list, const Thing& thing) {
    const auto entry = std::ranges::find(list, &thing);
    if (entry == list.end()) return false;
    list.erase(entry);
    return true;
}

}  // namespace tl
