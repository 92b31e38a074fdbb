#pragma once

#include <string>

namespace tl {

namespace difficulty_level {
inline constexpr int Easy = 0;
inline constexpr int Normal = 1;
inline constexpr int Hard = 2;
inline constexpr int Extreme = 3;
inline constexpr int Nightmare = 4;
inline constexpr int Impossible = 5;
}  // namespace difficulty_level

namespace ai_level {
inline constexpr int Friendly = 0;
inline constexpr int Medium = 1;
inline constexpr int Agressive = 2;
inline constexpr int Brutal = 3;
inline constexpr int Insane = 4;
}  // namespace ai_level

namespace map_size {
inline constexpr int XS = 0;
inline constexpr int S = 1;
inline constexpr int M = 2;
inline constexpr int L = 3;
inline constexpr int XL = 4;
}  // namespace map_size

// One step of a scale that the player picks from before a match. `locked` and `victories` are the player's progress.
struct MatchLevel {
    int id = 0;
    std::string name;
    std::string description;
    bool locked = false;
    std::string unlockDescription;
};

// How strongly the tracts are guarded.
struct DifficultyLevel : MatchLevel {
    int multiplier = 1000;
    int victories = 0;
};

// How well the computer's factions play, and what they are given.
struct AiDifficultyLevel : MatchLevel {
    int multiplier = 1000;
    int bonusResources = 0;
    int incomeFactor = 1000;
    int mapDifficulty = 1000;  // the multiplier of the difficulty level that goes with it
    int victories = 0;
};

struct MapSize : MatchLevel {
    int size = 0;  // tracts a side
};

}  // namespace tl
