/*
 * Carries out a turn's orders against the match, one player at a time. Each order is wrapped in a
 * DueOrder, which checks it against the current state and then runs the handler for its type; an
 * order that fails the check is logged and dropped whole. Move and right-click orders name no
 * things to command: they act on the player's netSelectedThings, which earlier Select orders
 * filled, so the sequence matters. Handlers index the tables without testing again, because the
 * check has already covered those numbers.
 */
#include "core/order_application.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/manage_content.h"
#include "core/action_rules.h"
#include "core/card_entries.h"
#include "core/general.h"
#include "platform/log.h"
#include "things/object_factory.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

template <typename List>
bool IsIndexOf(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// Enough to tell an order in the log by, where its ids could fill pages.
std::string WithoutIds(const Order& order) {
    // The eight values fill the members in declaration order and stop before ids, which stays
    // empty. The member set next lies behind ids, so it needs a line of its own.
    Order head{order.stepId, order.playerNetId, order.orderType, order.i1,
               order.i2,     order.b,           order.xTimesK,   order.yTimesK};
    head.gamestepItWasReceived = order.gamestepItWasReceived;
    return head.ToStringCustom();
}

// One order in the hands of the player who gave it.
class DueOrder {
public:
    DueOrder(General& general, Player& player, const Order& order)
        : general_(general), player_(player), order_(order) {}

    void Apply() {
        // Checked right before it is carried out, so the check sees what earlier orders of the
        // same turn have changed.
        if (const Objection objection = Check()) {
            general_.log.Warning("Dropping an order: {}. {}", *objection, order_.ToStringCustom());
            return;
        }
        switch (order_.orderType) {
            case OrderType::Buy: Buy(); break;
            case OrderType::Select: Select(); break;
            case OrderType::MoveAllSelected: MoveAllSelected(); break;
            case OrderType::RightClickAThing: RightClick(); break;
            case OrderType::ActionButton: ApplyActionButtonOrder(); break;
        }
    }

private:
    using Objection = std::optional<std::string_view>;

    V2Int Point() const { return {order_.xTimesK, order_.yTimesK}; }
    ActionType Action() const { return static_cast<ActionType>(order_.b); }
    Tract& BuyingTract() const { return *general_.tracts[order_.i2]; }
    // Null means no wall point. kNoWallPoint, 99, gives that, and so would other numbers from
    // kDirectionCount up, but CheckBuy refuses those beforehand.
    WallPoint* BuyingWallPoint() const {
        return order_.b < kDirectionCount ? &BuyingTract().wallPoints[order_.b] : nullptr;
    }

    Objection Check() const {
        switch (order_.orderType) {
            case OrderType::Buy: return CheckBuy();
            case OrderType::Select: break;
            case OrderType::MoveAllSelected:
                if (!general_.TractWithPointGridOnly(Point())) return "the point is off the map";
                break;
            case OrderType::RightClickAThing:
                if (!IsIndexOf(general_.players, order_.i2)) return "no such player";
                break;
            case OrderType::ActionButton: return CheckAction();
            default: return "no such order type";
        }
        return std::nullopt;
    }

    // Only what the player's card offers, and only while its button is enabled: a peer or a file could ask for more.
    Objection CheckAction() const {
        // Tested first because i2 later picks the row of techTypes. The other actions do not index
        // that table here.
        if (Action() == ActionType::Research && !IsIndexOf(general_.content.techTypes, order_.i2)) {
            return "no such technology";
        }
        const Thing* owningThing = FindPlayerThing(player_, order_.i1);
        const std::optional<CardEntry> offered = OfferedAction(Action(), order_.i2, owningThing, player_, general_);
        if (!offered) return "the card offers no such action";
        if (!IsActionEnabled(*offered, owningThing, player_)) return "the action is not enabled";
        return std::nullopt;
    }

    // The order of the tests matters: i1 and i2 are known to be in range before kinds and tracts
    // are indexed with them, and b is known to be a direction or 99 before it is turned into a
    // wall point.
    Objection CheckBuy() const {
        const std::vector<ThingType>& kinds = general_.content.thingTypes;
        if (!IsIndexOf(kinds, order_.i1) || kinds[order_.i1].IsBlank()) return "no such kind";
        if (general_.isNetworkGame && !CommandCardOffers(kinds[order_.i1], player_, general_)) {
            return "the kind is not on offer";
        }
        if (!IsIndexOf(general_.tracts, order_.i2)) return "no such tract";
        if (order_.b >= kDirectionCount && order_.b != Order::kNoWallPoint) return "no such wall point";
        if (!IsInCellOf(BuyingTract())) return "the point is outside the tract";
        if (BuyingTract().owner != &player_) return "the tract is not the player's";
        const WallPoint* wallPoint = BuyingWallPoint();
        if (!wallPoint && kinds[order_.i1].isWall) return "a wall needs a wall point";
        if (wallPoint && !kinds[order_.i1].isWall) return "only a wall takes a wall point";
        // A destroyed wall may still be noted at its point; it does not block a new one.
        if (wallPoint && wallPoint->thing && !wallPoint->thing->hasBeenDestroyed) return "the wall point is taken";
        return std::nullopt;
    }

    // The square that reaches to the middle of the tract's corridors.
    bool IsInCellOf(const Tract& tract) const {
        // Half a pitch back on both axes, so the square is centred on the tract's position. With a
        // pitch of 10, say, and a tract at (50, 50), the corner is (45, 45).
        const V2Int corner = tract.currentPos - V2Int{kTractPitch, kTractPitch} / 2;
        return RectInt{corner.x, corner.y, kTractPitch, kTractPitch}.Contains(Point());
    }

    void Buy() {
        general_.factory.Buy(Point(), general_.content.thingTypes[order_.i1], &BuyingTract(), BuyingWallPoint(),
                             player_);
    }

    // A thing may be listed more than once, but the list never grows past what one order can name, however often
    // it is added to.
    void Select() {
        std::vector<Thing*>& selection = player_.netSelectedThings;
        // Clearing comes before the look at ids, so a replacing order without a list empties the
        // selection.
        if (order_.i1 <= 0) selection.clear();
        if (!order_.ids) return;
        const std::vector<int>& ids = *order_.ids;
        std::size_t taken = 0;
        // taken counts the ids looked at, not the things found, so ids that match nothing are not
        // reported as dropped. With 9998 things selected and 5 ids that are all found, the loop
        // stops at 10000 with taken at 2, and 3 are reported.
        for (; taken < ids.size() && selection.size() < Order::kMostIds; ++taken) {
            if (Thing* thing = FindPlayerThing(player_, ids[taken])) selection.push_back(thing);
        }
        if (taken < ids.size()) {
            general_.log.Warning("Dropping {} ids of an order: a selection holds no more than {}. {}",
                                 ids.size() - taken, Order::kMostIds, WithoutIds(order_));
        }
    }

    // By index, because a thing that sets out may end up changing a tract's owner, and with it the selection.
    template <typename Command>
    void TellSelection(Command command) {
        for (std::size_t i = 0; i < player_.netSelectedThings.size(); ++i) command(*player_.netSelectedThings[i]);
    }

    void MoveAllSelected() {
        TellSelection([&](Thing& thing) { thing.ApplyMouseMovementOrder(Point(), order_.i1 > 0); });
    }

    void RightClick() {
        // Searched among the things of the player in slot i2 alone. If the thing is no longer
        // there when the turn comes, the order has no effect.
        Thing* clicked = FindPlayerThing(*general_.players[order_.i2], order_.i1);
        if (!clicked) {
            general_.log.Info("Applying right clicked a thing. Didng find clicked thing. O.i1: {} o.i2: {}", order_.i1,
                              order_.i2);
            return;
        }
        TellSelection([&](Thing& thing) { thing.ApplyRightClickingAction(*clicked); });
    }

    void ApplyActionButtonOrder() {
        Thing* owningThing = FindPlayerThing(player_, order_.i1);
        if (!owningThing && NeedsOwningThing(Action())) {
            general_.log.Warning("Apply actionbutton order: Owningthing null. o.i1 = {}", order_.i1);
        }
        NetLog("Applying action button order. " + DescribeAction(owningThing));
        switch (Action()) {
            case ActionType::Unload: Unload(); break;
            case ActionType::SelectCargo: SelectCargo(owningThing); break;
            case ActionType::Deconstruct: Deconstruct(owningThing); break;
            case ActionType::Repair: Repair(owningThing); break;
            case ActionType::Upgrade: Upgrade(owningThing); break;
            case ActionType::Research: Research(general_.content.techTypes[order_.i2]); break;
            default: break;
        }
    }

    void Unload() {
        if (Thing* transport = FirstSelectedTransportWithThing(player_)) transport->UnLoadTransportingThing();
    }

    void SelectCargo(const Thing* owningThing) {
        // The order does nothing where another player is the local one. It only informs the
        // listener and leaves the match as it is.
        if (&player_ != general_.locallyControlledPlayer || !CanSelectCargo(owningThing)) return;
        general_.listener.OnCargoSelected(*FirstSelectedTransportWithThing(player_)->transportingThing);
    }

    void Deconstruct(Thing* thing) {
        if (!thing) {
            NetLog("Deconstruct owningthing null!");
            return;
        }
        // The refund is worked out and paid while the thing still stands, and the listener hears
        // of it before the destruction.
        const ResourceAmounts refund = DeconstructionRefund(*thing);
        for (int r = 0; r < kResourceCount; ++r) CountMore(player_.resources[r], refund[r], kMostInStock);
        general_.listener.OnThingDeconstructed(*thing, refund);
        thing->DestroyDetailed({.createDeadThing = true});
        // The thing is read after its destruction, which relies on it staying readable until the
        // end of the step.
        NetLog("Finished appling action button order. " + DescribeAction(thing));
    }

    void Repair(Thing* thing) {
        if (!CanRepair(thing)) return;
        // The price is worked out before the healing, from the thing in its damaged state. With 30
        // of 100 health it then gains 70.
        SpendResourcesList(player_, CalculateRepairPrice(*thing));
        thing->GainHealth(thing->hpMax - thing->hp, false);
    }

    void Upgrade(Thing* thing) {
        if (!thing) {
            NetLog("Upgrade owningthing null!");
            return;
        }
        NetLog("Starting upgrading " + thing->thingType->name);
        if (CanUpgrade(thing, player_)) general_.upgradeThings.push_back(thing->handle);
        NetLog("Finished upgrading ");
    }

    void Research(const TechType& tech) {
        if (!CanResearch(tech, player_)) return;
        general_.listener.OnTechResearched(player_, tech);
        // The price is worked out before GainTech changes what the player has.
        SpendResourcesList(player_, ResearchPrice(tech, player_));
        player_.GainTech(tech.id);
    }

    std::string DescribeAction(const Thing* owningThing) const {
        return fmt::format("Type: {} furthertype: {} owningthing: {}", order_.b, order_.i2,
                           owningThing ? owningThing->thingType->name : "");
    }

    void NetLog(std::string_view line) { general_.listener.OnNetworkLog(line); }

    General& general_;
    Player& player_;
    const Order& order_;
};

}  // namespace

// Orders run grouped by player, in the sequence of general.players, and for each player in the
// sequence of the turn. With players 1 and 2 and a turn of 2:A, 1:B, 2:C, the result is B, A, C.
// So it makes no difference how the orders of different players are mixed in the turn. Orders
// whose net id fits no human player are passed over.
void ApplyTurnsOrders(General& general, std::span<const Order> turn) {
    for (Player* player : general.players) {
        if (!player->isHumanPlayer) continue;
        for (const Order& order : turn) {
            if (order.playerNetId == player->netPlayerNetid) DueOrder(general, *player, order).Apply();
        }
    }
}

// A linear search through this player's things alone, so the id of somebody else's thing gives
// null, just as an unknown one does.
Thing* FindPlayerThing(const Player& player, int permaId) {
    const auto found = std::ranges::find(player.things, permaId, &Thing::permaId);
    return found == player.things.end() ? nullptr : *found;
}

}  // namespace tl
