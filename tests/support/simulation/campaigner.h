#pragma once

#include <cstdint>
#include <random>

namespace tl {

class General;
class Player;
class Tract;

// Plays the local slot as a plain human would, through orders that its command card offers: it buys what it can
// afford, and now and then sends its whole army to take the next tract, the boss's first. Its dice are its own, and
// alike on every machine.
class Campaigner {
public:
    Campaigner(General& general, std::uint32_t seed) : general_(general), dice_(seed) {}

    // Before a step.
    void Act();

private:
    void Buy(const Player& player);
    void March(const Player& player);
    const Tract* NextConquest(const Player& player);

    int Below(std::size_t limit) { return static_cast<int>(dice_() % limit); }

    General& general_;
    std::mt19937 dice_;
    int nextBuy_ = 0;
    int nextMarch_ = 0;
};

}  // namespace tl
