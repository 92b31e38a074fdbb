#pragma once

#include <optional>
#include <vector>

#include "content/resource_type.h"
#include "core/order.h"

namespace tl {

class General;
class Player;
class Thing;
struct TechType;
struct ThingType;

// One button of the command card: a kind to buy, or else an action.
struct CardEntry {
    const ThingType* thingType = nullptr;
    ActionType action = ActionType::Back;
    const TechType* tech = nullptr;  // to research

    bool operator==(const CardEntry&) const = default;
};

// What a page of the player's card offers as things stand, opened for the thing that owns it, or for none.
std::vector<CardEntry> CardEntries(int groupId, const Thing* owner, const Player& player, const General& general);

// What an action of the page costs, and whether the player may press it now; a kind's button, while one can be paid.
ResourceAmounts GetPricesForActionButton(const CardEntry& entry, const Thing* owner, const Player& player);
bool IsActionEnabled(const CardEntry& entry, const Thing* owner, const Player& player);

// The action that the player's card offers for the thing, or without one: on the page that the thing opens, and
// without a thing on the pages that open for nobody. Only what reaches the match counts; turning a page does not.
std::optional<CardEntry> OfferedAction(ActionType action, int furtherType, const Thing* owner, const Player& player,
                                       const General& general);

}  // namespace tl
