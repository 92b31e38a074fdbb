/*
 * Now and then queues a random order for the local player. Act rolls for whether to do anything
 * and for what, and the method it picks draws the details from the match as it stands, which may
 * also end in no order. With Manners::AlsoUnlawful some orders go beyond what the card offers, and
 * some are spoiled after they are queued. An added or moved roll shifts the later ones, and with
 * them the course of a seeded match.
 */
#include "support/simulation/random_player.h"

#include <array>
#include <limits>

#include "content/manage_content.h"
#include "content/tech_type.h"
#include "core/card_entries.h"
#include "core/general.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {

void RandomPlayer::Act() {
    // On average one call in twenty goes on.
    if (Below(20) != 0) return;

    const Player& player = *general_.locallyControlledPlayer;
    const std::size_t queued = general_.orders.myListOfOrders.size();
    // Of eight equal chances, selecting has two, moving, right-clicking and the buttons one each,
    // and buying the remaining three.
    switch (Below(8)) {
        case 0:
        case 1: Select(player); break;
        case 2: Move(player); break;
        case 3: RightClick(player); break;
        case 4: PressActionButton(player); break;
        default: Buy(player); break;
    }
    // Each of the methods may give up without an order. Only a longer queue proves that its last
    // entry is new, and that there is one to garble.
    const bool gaveOrder = general_.orders.myListOfOrders.size() > queued;
    if (gaveOrder && manners_ == Manners::AlsoUnlawful && Below(4) == 0) Garble(general_.orders.myListOfOrders.back());
}

void RandomPlayer::Buy(const Player& player) {
    const Tract* tract = AnyOf(player.tracts);
    const ThingType* type = AnyOf(Below(4) == 0 ? general_.content.thingTypesInUiOrder : player.race->reqruitList);
    // Most kinds that nobody sells are free, and a flood of them would be no match at all.
    const bool mayStray = manners_ == Manners::AlsoUnlawful && Below(30) == 0;
    if (!tract || !type || !(mayStray || (type->isBuildable && type->prices != ResourceAmounts{}))) return;

    const WallPoint* wallPoint = type->isWall ? &tract->wallPoints[Below(kDirectionCount)] : nullptr;
    const V2Int offset{Below(6000) - 3000, Below(6000) - 3000};
    general_.AddOrderBuy(wallPoint ? wallPoint->currentPos : tract->currentPos + offset, *type, *tract, wallPoint,
                         player);
}

void RandomPlayer::Select(const Player& player) {
    // From 1, which takes everything, to 6, which takes about a sixth. The list can come out empty
    // and is ordered all the same.
    const int oneIn = 1 + Below(6);
    std::vector<ThingHandle> things;
    for (const Thing* thing : player.things) {
        if (Below(oneIn) == 0) things.push_back(thing->handle);
    }
    general_.AddOrderSelect(things, player, Below(8) == 0);
}

// Mostly near home, and sometimes into the void between the tracts.
void RandomPlayer::Move(const Player& player) {
    // A player without land draws from all tracts, so a tract is found as long as the map has any.
    const Tract* tract = AnyOf(Below(4) == 0 || player.tracts.empty() ? general_.tracts.All() : player.tracts);
    const V2Int offset{Below(12000) - 6000, Below(12000) - 6000};
    general_.AddOrderMoveAllSelected(tract->currentPos + offset, player, Below(2) == 0);
}

void RandomPlayer::RightClick(const Player& player) {
    if (const Thing* thing = AnyOf(general_.allThings)) general_.AddOrderRightClickAThing(*thing, player);
}

// Like the card: an action of the page that one of the player's things opens, or of the page that opens for nobody.
// Unlawfully also any action at all for any of its things.
void RandomPlayer::PressActionButton(const Player& player) {
    if (manners_ == Manners::AlsoUnlawful && Below(2) == 0) {
        PressAnyActionButton(player);
        return;
    }
    // The null entry stands for the page that opens for nobody. It also keeps the list from being
    // empty when no thing opens a page.
    std::vector<const Thing*> owners{nullptr};
    for (const Thing* thing : player.things) {
        if (thing->thingType->ownsButtonGroup) owners.push_back(thing);
    }
    const Thing* owner = owners[Below(owners.size())];
    const int group = owner ? *owner->thingType->ownsButtonGroup : button_group::Storehouse;
    std::vector<CardEntry> actions = CardEntries(group, owner, player, general_);
    // Entries that sell a thing are dropped, since Buy covers those, and so are actions that are
    // disabled or not on offer.
    std::erase_if(actions, [&](const CardEntry& entry) {
        return entry.thingType || !IsActionEnabled(entry, owner, player) ||
               !OfferedAction(entry.action, entry.tech ? entry.tech->id : 0, owner, player, general_);
    });
    if (actions.empty()) return;
    const CardEntry& pressed = actions[Below(actions.size())];
    general_.AddOrderActionButton(pressed.action, pressed.tech ? pressed.tech->id : 0, owner, player);
}

void RandomPlayer::PressAnyActionButton(const Player& player) {
    // Research is listed twice, which gives it two chances in seven against one for each of the
    // others.
    constexpr std::array kActions{ActionType::Unload,  ActionType::SelectCargo, ActionType::Deconstruct,
                                  ActionType::Repair,  ActionType::Upgrade,     ActionType::Research,
                                  ActionType::Research};
    const ActionType action = kActions[Below(kActions.size())];
    const int techId = Below(general_.content.techTypes.size());
    if (const Thing* thing = AnyOf(player.things)) general_.AddOrderActionButton(action, techId, thing, player);
}

void RandomPlayer::Garble(Order& order) {
    using Limits = std::numeric_limits<int>;
    // Below zero, both ends of the int range, a small number and one from -20000 to 79999. The
    // last two are rolled even when another is picked.
    const std::array oddities{-1, Limits::min(), Limits::max(), Below(256), Below(100000) - 20000};
    const int odd = oddities[Below(oddities.size())];
    switch (Below(7)) {
        case 0: order.orderType = static_cast<OrderType>(Below(7)); break;
        case 1: order.i1 = odd; break;
        case 2: order.i2 = odd; break;
        // The cast keeps the low eight bits, so -1 becomes 255 and the smallest int becomes 0.
        case 3: order.b = static_cast<std::uint8_t>(Below(2) == 0 ? odd : Below(10)); break;
        case 4: order.xTimesK = odd; break;
        case 5: order.yTimesK = odd; break;
        // The first two ids are equal, so the order also names something twice.
        default: order.ids = {odd, odd, Below(300)}; break;
    }
}

}  // namespace tl
