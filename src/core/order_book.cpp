/*
 * Files orders in a lasting history and in a map from turn to history index, from which a turn's
 * orders are taken.
 */
#include "core/order_book.h"

#include <utility>

namespace tl {

void OrderBook::File(Order order) {
    waiting_.emplace(order.stepId, history_.size());
    history_.push_back(std::move(order));
}

void OrderBook::TakeMySinglePlayerOrders() {
    // They were stamped for the turn that has just been taken.
    for (Order& order : myListOfOrders) {
        ++order.stepId;
        File(std::move(order));
    }
    myListOfOrders.clear();
}

std::vector<Order> OrderBook::TakeTurn(int stepId) {
    std::vector<Order> due;
    // A multimap keeps equal keys in the order they were inserted, which gives arrival order.
    const auto [first, last] = waiting_.equal_range(stepId);
    for (auto entry = first; entry != last; ++entry) due.push_back(history_[entry->second]);
    waiting_.erase(waiting_.begin(), last);
    return due;
}

}  // namespace tl
