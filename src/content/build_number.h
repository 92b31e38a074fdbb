/*
 * Defines the build number as a compile-time string.
 */
#pragma once

#include <string_view>

namespace tl {

inline constexpr std::string_view kBuildNumber = "1.3.3";

}  // namespace tl
