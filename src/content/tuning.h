#pragma once

// The measures that both the catalogues and the match are built on.

namespace tl {

inline constexpr int kTractSizeInNodes = 10000;
inline constexpr int kMeleeRange = 1200;
inline constexpr int kWorkDistance = 1200;
inline constexpr int kHarvestingMultiplier = 2;
inline constexpr int kRespawnDelayMultiplier = 200;  // per mille

// The per-mille share of damage that armour lets through.
constexpr int CalcDamageTakeFactor(int armor) {
    constexpr int kHeaviestArmor = 80;
    constexpr int kLeastDamageTaken = 171;
    if (armor < 0 || armor > kHeaviestArmor) return kLeastDamageTaken;
    const int divisor = 50 + 3 * armor;
    return (50000 + divisor / 2) / divisor;
}

}  // namespace tl
