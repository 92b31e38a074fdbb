#pragma once

#include "core/general.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {

// The level-ups of a match's first moments are the making of the map, and nothing to celebrate.
inline bool IsLevelUpShown(const Thing& thing, const General& general) {
    constexpr int kQuietOpening = 2000;
    return thing.tract->isVisible && general.levelDuration >= kQuietOpening;
}

}  // namespace tl
