#pragma once

namespace tl {

// What sets one thing apart from the others of its kind. Every factor is per mille, and passes to its next level.
struct Traits {
    int hpMaxFactor = 1000;
    int xpMaxFactor = 1000;
    int damageFactor = 1000;
    int regenFactor = 1000;
    int profitFactor = 1000;
    int fireDamageFactor = 1000;
    int freezeFactorFactor = 1000;
    int poisonDamageFactor = 1000;
    int terrainPenaltyFactor = 1000;

    bool operator==(const Traits&) const = default;
};

}  // namespace tl
