#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tl {

namespace resource {
inline constexpr int Wood = 0;
inline constexpr int Food = 1;
inline constexpr int Gold = 2;
}  // namespace resource

inline constexpr int kResourceCount = 3;

// A price, a stock or an income, by resource id.
using ResourceAmounts = std::array<int, kResourceCount>;

// What workers gather and everything is paid in.
struct ResourceType {
    int id = 0;
    std::string name;
    std::string technicalName;
    std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
};

}  // namespace tl
