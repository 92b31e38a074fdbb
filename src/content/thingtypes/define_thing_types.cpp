/*
 * Builds the whole thing type table in one pass: it resets the vector to full size, lets each
 * theme fill its slots, then stamps ids and expansion marks. Unit() and Building() are the last
 * step of the themes' own helpers.
 */
#include <array>

#include "content/thing_catalogue.h"
#include "content/thing_ids.h"
#include "content/thingtypes/themes.h"

namespace tl {
namespace thingtypes {

ThingType Unit(ThingType type) {
    type.isMobile = true;
    type.canAttack = true;
    type.canBeAttacked = true;
    return type;
}

ThingType Building(ThingType type) {
    type.isBuilding = true;
    type.nonMobileAnimation = animation::Static;
    return type;
}

}  // namespace thingtypes

namespace {

// Listing a kind twice would push the expansion twice into its inDLCs, so keep the entries
// distinct.
constexpr std::array kExpansionKinds{
    kind::Unicorn,
    kind::GiantMaulWarrior,
    kind::LegendarySwordsman,
    kind::LegendarySwordmaster,
    kind::GiantWildWarrior,
    kind::EnormousWildWarrior,
    kind::WhiteDragon,
    kind::WaxMonster,
    kind::WaxTower,
    kind::IronGolem,
    kind::AssassinWarrior,
    kind::BlackDragon,
    kind::ElderPumpkinWizard,
    kind::InfestedMaid,
    kind::InfestedPrincess,
    kind::InfestedQueen,
    kind::InfestedOverseer,
    kind::Crossbowman,
    kind::MasterCrossbowman,
    kind::EliteCrossbowman,
    kind::AutumnTree,
};

}  // namespace

void DefineThingTypes(std::vector<ThingType>& thingTypes, std::span<const ResourceType> resourceTypes,
                      const DLCType& expansion) {
    // Sizing comes first because the themes store addresses of slots; growing or reallocating the
    // vector later would leave those pointers dangling.
    thingTypes.assign(kThingTypeCount, ThingType{});

    thingtypes::DefineWorkers(thingTypes);
    thingtypes::DefineResources(thingTypes, resourceTypes);
    thingtypes::DefineBuildings(thingTypes);
    thingtypes::DefineDefences(thingTypes);
    thingtypes::DefineStrongholds(thingTypes);
    thingtypes::DefineLairs(thingTypes);
    thingtypes::DefineSoldiers(thingTypes);
    thingtypes::DefineShooters(thingTypes);
    thingtypes::DefineMages(thingTypes);
    thingtypes::DefineUndead(thingTypes);
    thingtypes::DefineWaterFolk(thingTypes);
    thingtypes::DefineGoblins(thingTypes);
    thingtypes::DefineMonsters(thingTypes);
    thingtypes::DefineBosses(thingTypes);
    thingtypes::DefinePickups(thingTypes);

    // Ids and expansion marks must follow the themes, since each theme assigns whole ThingType
    // values and would wipe anything set earlier. The expansion is kept by address, so it has to
    // outlive the table.
    for (int id = 0; id < kThingTypeCount; ++id) thingTypes[id].id = id;
    for (const int id : kExpansionKinds) thingTypes[id].inDLCs.push_back(&expansion);
}

}  // namespace tl
