#pragma once

#include "support/simulation/test_match.h"

namespace tl {

inline constexpr int kLongMatchDuration = 30 * 60 * 1000;

// Three computer factions on the largest map.
inline void StartLongMatch(TestMatch& match) {
    match.general.developer.ignoreLossCondition = true;
    match.Start({.mapSize = 7,
                 .gameMode = mode::ImperialConflict,
                 .activePlayers = 4,
                 .difficulty = difficulty_level::Normal,
                 .aiLevel = ai_level::Agressive});
}

}  // namespace tl
