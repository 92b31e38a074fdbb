#pragma once

#include <array>
#include <vector>

#include "things/handle.h"

namespace tl {

inline constexpr int kControlGroupCount = 10;

// The interface keeps them and a save stores them; no rule reads them. A member that is gone leaves an empty handle.
using ControlGroupLists = std::array<std::vector<ThingHandle>, kControlGroupCount>;

}  // namespace tl
