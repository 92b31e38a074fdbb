#pragma once

#include <cstdint>
#include <random>

#include "core/order.h"

namespace tl {

class General;
class Player;

enum class Manners { Lawful, AlsoUnlawful };

// Plays the local slot by chance, through orders alone. Its dice are its own, and alike on every machine.
class RandomPlayer {
public:
    RandomPlayer(General& general, std::uint32_t seed, Manners manners = Manners::Lawful)
        : general_(general), dice_(seed), manners_(manners) {}

    // Before a step: gives an order about three times a second.
    void Act();

private:
    void Buy(const Player& player);
    void Select(const Player& player);
    void Move(const Player& player);
    void RightClick(const Player& player);
    void PressActionButton(const Player& player);
    void PressAnyActionButton(const Player& player);
    void Garble(Order& order);

    int Below(std::size_t limit) { return static_cast<int>(dice_() % limit); }

    template <typename List>
    auto AnyOf(const List& list) {
        return list.empty() ? nullptr : list[Below(list.size())];
    }

    General& general_;
    std::mt19937 dice_;
    Manners manners_;
};

}  // namespace tl
