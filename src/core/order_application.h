#pragma once

#include <span>

#include "core/order.h"

namespace tl {

class General;
class Player;
class Thing;

// Carries out one turn's orders, slot by slot and then in order of arrival. They may come from a peer or a file, so
// each is checked first, and one that makes no sense is dropped with a warning.
void ApplyTurnsOrders(General& general, std::span<const Order> turn);

Thing* FindPlayerThing(const Player& player, int permaId);

}  // namespace tl
