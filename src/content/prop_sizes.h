#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "geometry/v2int.h"

namespace tl {

inline constexpr int kPropCategoryCount = 6;

// The pixel sizes of one landscape's props, by category. Props are spaced by these sizes with draws from the match's
// generator, so the pictures are made to this table and never the other way round.
struct PropLook {
    std::string_view name;
    std::array<std::vector<V2Int>, kPropCategoryCount> sizes;
};

std::vector<PropLook> PropLooks();

}  // namespace tl
