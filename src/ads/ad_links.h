#pragma once

#include <functional>

namespace tl {

struct ThingType;

// What the advertising layer asks of the layers beside it.
struct AdLinks {
    std::function<void()> hideAllMenus;
    std::function<bool()> isDialogShown;
    std::function<void()> delayEscape;
    // The next press on the map places them.
    std::function<void(const ThingType&, int count)> armFreeUnits;
};

}  // namespace tl
