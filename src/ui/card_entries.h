#pragma once

#include <vector>

#include "core/order.h"

namespace tl {

class General;
class Player;
struct ButtonsGroup;
struct TechType;
struct ThingType;

// One button of the command card: a kind to buy, or else an action.
struct CardEntry {
    const ThingType* thingType = nullptr;
    ActionType action = ActionType::Back;
    const TechType* tech = nullptr;  // to research

    bool operator==(const CardEntry&) const = default;
};

// What that page of the card offers the player as things stand.
std::vector<CardEntry> CardEntries(const ButtonsGroup& group, const Player& player, const General& general);

}  // namespace tl
