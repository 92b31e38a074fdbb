#pragma once

#include "content/resource_type.h"

namespace tl {

// The measures that the catalogues and the rules share. Lengths are in map units, times in ms, factors per mille.

inline constexpr int kTractSizeInNodes = 10000;
inline constexpr int kHalfConnectionLength = 500;
inline constexpr int kConnectionWidth = 2000;
inline constexpr int kTractPitch = kTractSizeInNodes + 2 * kHalfConnectionLength;
inline constexpr int kTractBaseDifficultyMin = 100;
inline constexpr int kTractBaseRichnessMin = 300;
inline constexpr int kTimeBeforeTractUnDiscoversItself = 10000;

inline constexpr int kMeleeRange = 1200;
inline constexpr int kWorkDistance = 1200;
inline constexpr int kHealDistance = 2400;
inline constexpr int kMoveAgainToTargetTimer = 1000;
inline constexpr int kSpeedMax = 1000;
inline constexpr int kGravity = -250000;

// How much the slanted view shortens the map from south to north.
inline constexpr int kAngleY = 750;

inline constexpr int kHarvestingMultiplier = 2;
inline constexpr int kRespawnDelayMultiplier = 200;
inline constexpr int kDeconstructRefundFactor = 300;
inline constexpr ResourceAmounts kStartResources = {650, 500, 0};

// The per-mille share of damage that armour lets through.
constexpr int CalcDamageTakeFactor(int armor) {
    constexpr int kHeaviestArmor = 80;
    constexpr int kLeastDamageTaken = 171;
    if (armor < 0 || armor > kHeaviestArmor) return kLeastDamageTaken;
    const int divisor = 50 + 3 * armor;
    return (50000 + divisor / 2) / divisor;
}

}  // namespace tl
