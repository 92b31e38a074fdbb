#pragma once

#include <string>

namespace tl {

namespace slot {
inline constexpr int Monsters = 0;
inline constexpr int Kingdom = 1;
inline constexpr int Barbarians = 2;
inline constexpr int Bandits = 3;
inline constexpr int You = 4;
inline constexpr int Invaders = 5;
inline constexpr int Cult = 6;
inline constexpr int Rebels = 7;
}  // namespace slot

// The side that plays in one of the eight slots.
struct PlayerType {
    int id = 0;
    std::string name;
};

}  // namespace tl
