#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <vector>

#include "core/order.h"

namespace tl {

// The orders of a match: those issued here and not yet handed on, and all that the match has taken in.
class OrderBook {
public:
    // Takes an order into the match, for the turn named by its `stepId`. Peers and replays feed it here.
    void File(Order order);
    // Single player: the local orders need nobody's agreement and go straight to the next turn.
    void TakeMySinglePlayerOrders();
    // The orders of a turn, in arrival order. Any filed for an earlier turn have missed it.
    std::vector<Order> TakeTurn(int stepId);

    const std::vector<Order>& History() const { return history_; }

    std::deque<Order> myListOfOrders;

private:
    std::vector<Order> history_;
    std::multimap<int, std::size_t> waiting_;  // turn to place in the history, so that no turn reads the past
};

}  // namespace tl
