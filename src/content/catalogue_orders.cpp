/*
 * Sorts pointers to catalogue records for buttons and for ranking, leaving the records themselves
 * in place.
 */
#include <algorithm>

#include "content/tech_type.h"
#include "content/thing_catalogue.h"
#include "content/thing_ids.h"

namespace tl {
namespace {

// The pointers stay valid only while the records are neither moved nor destroyed.
template <typename Record>
std::vector<const Record*> AddressesOf(std::span<const Record> records) {
    std::vector<const Record*> addresses;
    for (const Record& record : records) addresses.push_back(&record);
    return addresses;
}

bool IsFightingUnit(const ThingType& type) {
    return type.canAttack && !type.isSpell && !type.isBuilding && !type.isWorker && !type.isDummy;
}

}  // namespace

ThingType::List AssembleThingTypesInUiOrder(std::span<const ThingType> thingTypes) {
    ThingType::List order = AddressesOf(thingTypes);
    // Among equals the higher id leads, which puts the frost tower's button before the poison tower's.
    std::ranges::reverse(order);
    // The stable sort keeps the reversed order among equals: of ids 5 and 7 with the same uiOrder,
    // 7 comes first.
    std::ranges::stable_sort(order, {}, &ThingType::uiOrder);
    return order;
}

std::vector<const TechType*> AssembleTechTypesInUiOrder(std::span<const TechType> techTypes) {
    std::vector<const TechType*> order = AddressesOf(techTypes);
    // Here the list is not reversed, so among equals the lower id leads.
    std::ranges::stable_sort(order, {}, &TechType::uiOrder);
    return order;
}

ThingType::List AssembleThingTypesForRank(std::span<const ThingType> thingTypes) {
    // Indexing by kind needs the whole catalogue in id order. Both are put in by hand, whatever
    // IsFightingUnit says of them, and lead only among equals in worth.
    ThingType::List ranks{&thingTypes[kind::Farm], &thingTypes[kind::Worker]};
    for (const ThingType& type : thingTypes) {
        if (IsFightingUnit(type)) ranks.push_back(&type);
    }
    std::ranges::stable_sort(ranks, {}, &ThingType::Worth);
    return ranks;
}

}  // namespace tl
