#pragma once

#include "content/resource_type.h"

namespace tl {

class General;
class Player;
class Thing;
struct TechType;
struct ThingType;

// What things and actions cost and when they are allowed. The command card asks before it offers a button, and the
// match asks again when the order comes due.

inline constexpr int kListedPrice = 1000;  // price factors are per mille
inline constexpr ResourceAmounts kUpgradePrice{2000, 0, 0};
inline constexpr ResourceAmounts kDropExtraLivesPrice{0, 5000, 0};

ResourceAmounts CalculateRepairPrice(const Thing& thing);
ResourceAmounts ResearchPrice(const TechType& tech, const Player& player);  // with the leader's discount
ResourceAmounts DeconstructionRefund(const Thing& thing);

bool HasResourcesForThisAction(const ResourceAmounts& prices, const Player& player);
bool HasResourcesToBuy(const Player& player, const ThingType& thingType, int count = 1);

// Paying tests nothing; ask first.
void SpendResourcesList(Player& player, const ResourceAmounts& prices, int priceFactor = kListedPrice);
void RemoveResourcesForBuying(Player& player, const ThingType& thingType);

// Whether a page of the command card shows a kind that belongs on it. The peers' calendars may differ, so a network
// match has no seasonal kinds.
bool IsOnOffer(const ThingType& thingType, const Player& player, const General& general);
// Whether any page of the player's command card can have listed the kind by now.
bool CommandCardOffers(const ThingType& thingType, const Player& player, const General& general);

// A missing thing is never allowed anything.
bool CanRepair(const Thing* thing);
bool CanUpgrade(const Thing* thing, const Player& player);
bool CanSelectCargo(const Thing* thing);
bool CanResearch(const TechType& tech, const Player& player);
bool CanDropExtraLives(const Player& player);

Thing* FirstSelectedTransportWithThing(const Player& player);

}  // namespace tl
