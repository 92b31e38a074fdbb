/*
 * Works out what things and actions cost, and whether a player can pay and is allowed to act.
 * Derived prices come from a listed one by applying a single rule to each resource, and the tests
 * of affordability all end in one comparison with the player's stock. Repair, research and refund
 * are worked out afresh at each call, so they follow the thing's health and the player's race.
 * Only the two spending functions change a player.
 */
#include "core/action_rules.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/manage_content.h"
#include "content/race.h"
#include "content/tech_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "core/player.h"
#include "things/thing.h"

namespace tl {
namespace {

// Takes the array by value, so the listed prices stay untouched and the changed copy is returned.
template <typename Rule>
ResourceAmounts ForEachPrice(ResourceAmounts prices, Rule rule) {
    for (int& price : prices) price = rule(price);
    return prices;
}

// Multiplies before it divides, so the fraction is lost only at the end: 255 at factor 900 gives
// 229500 / 1000 = 229.
ResourceAmounts Scaled(const ResourceAmounts& prices, int priceFactor) {
    return ForEachPrice(prices, [&](int price) { return priceFactor * price / kListedPrice; });
}

// A builder that has died since counts too: its button may have been pressed while it lived.
bool HasHadABuilderFor(int group, const Player& player, const ManageContent& content) {
    return std::ranges::any_of(content.thingTypes, [&](const ThingType& builder) {
        // A kind that owns no button group equals no number and drops out here.
        return builder.ownsButtonGroup == group &&
               (player.thingsOfType[builder.id] > 0 || player.thingsOfTypeCreatedEver[builder.id] > 0);
    });
}

}  // namespace

// Half the thing's price, in proportion to the missing health. Single precision is part of the rule.
ResourceAmounts CalculateRepairPrice(const Thing& thing) {
    const auto missing = static_cast<float>(thing.hpMax - thing.hp);
    return ForEachPrice(thing.thingType->prices, [&](int price) {
        // Rounded up, so even slight damage costs at least 1 of a resource that has a price: 100
        // at 150 of 200 health gives 50 * 50 / 200 = 12.5, hence 13.
        return static_cast<int>(
            std::ceil(static_cast<float>(price) * 0.5F * missing / static_cast<float>(thing.hpMax)));
    });
}

ResourceAmounts ResearchPrice(const TechType& tech, const Player& player) {
    return Scaled(tech.prices, player.race->techPriceFactor);
}

// In whole tens, and only for a thing in full health.
ResourceAmounts DeconstructionRefund(const Thing& thing) {
    // Integer division: 200 / 200 is 1, but 199 / 200 is 0, which wipes out the whole refund.
    const int isWhole = thing.hp / thing.hpMax;
    // Dividing first and multiplying by 10 afterwards cuts the last digit: a product of 1256000
    // gives 125, then 1250.
    return ForEachPrice(thing.thingType->prices,
                        [&](int price) { return kDeconstructRefundFactor * price * isWhole / 10000 * 10; });
}

bool HasResourcesForThisAction(const ResourceAmounts& prices, const Player& player) {
    // Compares resource by resource, with the stock on the left. Exactly the price is enough, and
    // plenty of one resource doesn't make up for a lack of another.
    return std::ranges::equal(player.resources, prices, std::greater_equal<>{});
}

bool HasResourcesToBuy(const Player& player, const ThingType& thingType, int count) {
    return HasResourcesForThisAction(ForEachPrice(thingType.prices, [&](int price) { return count * price; }), player);
}

void SpendResourcesList(Player& player, const ResourceAmounts& prices, int priceFactor) {
    // The default factor changes nothing: 250 * 1000 / 1000 is 250.
    const ResourceAmounts due = Scaled(prices, priceFactor);
    for (int r = 0; r < kResourceCount; ++r) player.resources[r] -= due[r];
}

void RemoveResourcesForBuying(Player& player, const ThingType& thingType) {
    SpendResourcesList(player, thingType.prices);
}

bool IsOnOffer(const ThingType& thingType, const Player& player, const General& general) {
    return !thingType.IsBlank() && !player.thingTypeIsLocked[thingType.id] &&
           !(general.isNetworkGame && thingType.season);
}

bool CommandCardOffers(const ThingType& thingType, const Player& player, const General& general) {
    if (!IsOnOffer(thingType, player, general)) return false;
    // Compares addresses, so the kind must be the catalogue's own object; a copy would not be
    // found.
    if (std::ranges::count(player.race->reqruitList, &thingType) > 0) return true;
    return thingType.isBuildable && std::ranges::any_of(thingType.inButtonGroups, [&](int group) {
               return HasHadABuilderFor(group, player, general.content);
           });
}

bool CanRepair(const Thing* thing) {
    // The thing's own player has to afford it, whoever is looking at the card.
    return thing && thing->hp < thing->hpMax && HasResourcesForThisAction(CalculateRepairPrice(*thing), *thing->player);
}

bool CanUpgrade(const Thing* thing, const Player& player) {
    return thing && thing->thingType->nextLevelThingType && HasResourcesForThisAction(kUpgradePrice, player);
}

bool CanSelectCargo(const Thing* thing) {
    // The thing only tells whose selection to search; the transport found may be another one.
    // Cargo that belongs to a different player doesn't count.
    const Thing* transport = thing ? FirstSelectedTransportWithThing(*thing->player) : nullptr;
    return transport && transport->transportingThing->player == transport->player;
}

bool CanResearch(const TechType& tech, const Player& player) {
    return !player.techTypeIsLocked[tech.id] && !player.techTypeIsResearched[tech.id] &&
           HasResourcesForThisAction(ResearchPrice(tech, player), player);
}

bool CanDropExtraLives(const Player& player) {
    return HasResourcesForThisAction(kDropExtraLivesPrice, player);
}

// With several loaded transports selected, the first in the order of the selection wins.
Thing* FirstSelectedTransportWithThing(const Player& player) {
    for (Thing* thing : player.netSelectedThings) {
        if (thing->thingType->isTransporter && thing->transportingThing) return thing;
    }
    return nullptr;
}

}  // namespace tl
