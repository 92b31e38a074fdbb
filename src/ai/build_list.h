#pragma once

#include <vector>

namespace tl {

struct Race;
struct ThingType;

struct BuildOption {
    const ThingType* thingType = nullptr;
    int max = 0;
};

// What a computer faction recruits from: everything its leader offers, and the best of that once more.
struct BuildList {
    explicit BuildList(const Race& race);

    std::vector<BuildOption> options;
    std::vector<BuildOption> optionsElite;
};

}  // namespace tl
