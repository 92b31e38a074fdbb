#pragma once

#include <cstdint>
#include <string_view>

namespace tl {

// An expansion. Its content is always playable; the menus only name it and tint its tiles.
struct DLCType {
    int id = 0;
    std::string_view name;
    std::uint32_t tileColor = 0xFFFFFF;  // 0xRRGGBB
};

inline constexpr DLCType kZorvathMonsters = {.id = 0, .name = "Zorvath Monsters", .tileColor = 0x9E9E9E};

}  // namespace tl
