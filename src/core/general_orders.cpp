/*
 * Turns the local player's actions into orders and hands out rewards. The AddOrder... methods pack
 * their arguments into the general-purpose fields of an Order and pass it to AddOrder, which
 * stamps it and puts it in myListOfOrders; nothing in the world changes until a lockstep turn
 * applies it. Rewards skip that queue and act at once, which is why GrantReward refuses them in
 * network games.
 */
#include <utility>

#include "content/manage_content.h"
#include "core/action_rules.h"
#include "core/general.h"
#include "platform/log.h"
#include "things/object_factory.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

bool Grant(General& general, const ResourceReward& reward) {
    if (reward.resourceTypeId < 0 || reward.resourceTypeId >= kResourceCount) return false;
    CountMore(general.locallyControlledPlayer->resources[reward.resourceTypeId], reward.amount, kMostInStock);
    return true;
}

// Every check comes before the first creation, so a refused reward leaves nothing half done. A
// count of zero creates nothing yet still returns true.
bool Grant(General& general, const ThingReward& reward) {
    if (reward.thingTypeId < 0 || reward.thingTypeId >= std::ssize(general.content.thingTypes)) return false;
    Tract* tract = general.TractWithPoint(reward.position);
    if (!tract || !tract->owner->canDiscover) return false;
    for (int i = 0; i < reward.count; ++i) {
        general.factory.CreateThing(reward.position, general.content.thingTypes[reward.thingTypeId], *tract,
                                    *general.locallyControlledPlayer);
    }
    return true;
}

}  // namespace

bool General::AddOrder(Order order, const Player& player, std::string_view kind) {
    if (isWatchingReplay) return false;
    if (!player.isHumanPlayer) {
        log.Warning("Trying to add {} order for non-human player", kind);
        return false;
    }
    // currentLockStepId is the last turn applied, so an order added after turn 7 is stamped 8.
    order.stepId = currentLockStepId + 1;
    order.playerNetId = player.netPlayerNetid;
    orders.myListOfOrders.push_back(std::move(order));
    return true;
}

bool General::AddOrderBuy(V2Int point, const ThingType& thingType, const Tract& tract, const WallPoint* wallPoint,
                          const Player& player) {
    const auto side = wallPoint ? static_cast<std::uint8_t>(wallPoint->tractAreaToSplit) : Order::kNoWallPoint;
    return AddOrder({.orderType = OrderType::Buy,
                     .i1 = thingType.id,
                     .i2 = tract.id,
                     .b = side,
                     .xTimesK = point.x,
                     .yTimesK = point.y},
                    player, "buy");
}

bool General::AddOrderSelect(std::span<const ThingHandle> things, const Player& player, bool addToSelection) {
    std::vector<int> ids;
    for (const ThingHandle& thing : things) {
        // A missing or destroyed thing still takes up a place, as kNoThing, so ids stays as long
        // as the span and in the same order.
        ids.push_back(thing && !thing->hasBeenDestroyed ? thing->permaId : Order::kNoThing);
    }
    return AddOrder({.orderType = OrderType::Select, .i1 = addToSelection, .ids = std::move(ids)}, player, "select");
}

bool General::AddOrderMoveAllSelected(V2Int point, const Player& player, bool attackMove) {
    return AddOrder({.orderType = OrderType::MoveAllSelected, .i1 = attackMove, .xTimesK = point.x, .yTimesK = point.y},
                    player, "move");
}

bool General::AddOrderRightClickAThing(const Thing& thing, const Player& clickingPlayer) {
    return AddOrder({.orderType = OrderType::RightClickAThing, .i1 = thing.permaId, .i2 = thing.player->id},
                    clickingPlayer, "right-click-a-thing");
}

bool General::AddOrderActionButton(ActionType action, int furtherType, const Thing* owningThing, const Player& player) {
    if (!owningThing && NeedsOwningThing(action)) {
        // During a replay AddOrder would refuse the order anyway, so the warning is kept for live
        // play.
        if (!isWatchingReplay) log.Warning("add order action button: owning thing null");
        return false;
    }
    return AddOrder({.orderType = OrderType::ActionButton,
                     .i1 = owningThing ? owningThing->permaId : Order::kNoThing,
                     .i2 = furtherType,
                     .b = static_cast<std::uint8_t>(action)},
                    player, "action-button");
}

// Only queues the purchase and takes no payment here, so several calls in a row can pass the test
// on the same stock. thingTypeId is used as an index without a check.
void General::BuyIfPossible(const Player& player, const Tract& tract, int thingTypeId) {
    const ThingType& type = content.thingTypes[thingTypeId];
    if (HasResourcesToBuy(player, type) && tract.owner == &player) {
        AddOrderBuy(tract.currentPos, type, tract, nullptr, player);
    }
}

bool General::GrantReward(const Reward& reward) {
    // RepeatReward stands last because it does the granting: the earlier tests must have passed
    // before it runs, and the tape then notes only rewards that were really given.
    if (isNetworkGame || isWatchingReplay || !locallyControlledPlayer || !RepeatReward(reward)) return false;
    if (tape) tape->NoteReward(reward);
    return true;
}

// Has none of GrantReward's guards and writes nothing to the tape. The caller must make sure that
// locallyControlledPlayer is set.
bool General::RepeatReward(const Reward& reward) {
    return std::visit([this](const auto& gift) { return Grant(*this, gift); }, reward);
}

}  // namespace tl
