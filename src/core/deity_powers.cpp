/*
 * Carries out each power by creating projectiles or things through the factory, or by changing a
 * tract and its things directly. Shoot makes one projectile, CreateCrowd fills a tract with
 * things. Each power finds the closest tract by itself, so the point need not lie inside one.
 * Projectiles and zombies belong to the local player, trees to the monsters' slot.
 */
#include "core/deity_powers.h"

#include <vector>

#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/general.h"
#include "things/arrow.h"
#include "things/object_factory.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kCrowdSize = 50;
constexpr int kVolleySpread = 20000;

// The kind's id is used as an index into the catalogue without a test, so it must be a valid one.
void Shoot(General& general, int kindId, V2Int from, V2Int point) {
    const ThingType& type = general.content.thingTypes[kindId];
    general.factory.CreateArrow({.from = from,
                                 .thingType = &type,
                                 .tract = &general.ClosestTractToPoint(point),
                                 .player = general.locallyControlledPlayer,
                                 .damage = type.damage,
                                 .customTargetPos = point});
}

void CreateCrowd(General& general, V2Int point, int kindId, Player& owner, const Placement& placement) {
    Tract& tract = general.ClosestTractToPoint(point);
    for (int i = 0; i < kCrowdSize; ++i) {
        // The whole crowd is created at the tract's own position, not at the chosen point.
        general.factory.CreateThing(tract.currentPos, general.content.thingTypes[kindId], tract, owner, placement);
    }
}

}  // namespace

void StrikePoint(General& general, int kindId, V2Int point) {
    Shoot(general, kindId, point, point);
}

void RainOnPoint(General& general, int kindId, int count, V2Int point) {
    for (int i = 0; i < count; ++i) {
        // Each projectile starts up to 20000 away on either axis, and all of them aim at the same
        // point. The two draws come from the match's generator, so a volley also shifts whatever
        // chance decides later.
        const int dx = general.rnd.Range(-kVolleySpread, kVolleySpread);
        const int dy = general.rnd.Range(-kVolleySpread, kVolleySpread);
        Shoot(general, kindId, point + V2Int{dx, dy}, point);
    }
}

void PlantForest(General& general, V2Int point) {
    CreateCrowd(general, point, kind::Tree, *general.players[slot::Monsters], {});
}

void RaiseHorde(General& general, V2Int point) {
    CreateCrowd(general, point, kind::Zombie, *general.locallyControlledPlayer,
                {.forceFreePlaceFindingForMobiles = true});
}

void ConvertTract(General& general, V2Int point) {
    Player& you = *general.locallyControlledPlayer;
    // A copy, because the tract may change hands midway.
    const std::vector<Thing*> things = general.ClosestTractToPoint(point).things;
    for (Thing* thing : things) {
        const ThingType& type = *thing->thingType;
        // Tested when each thing's turn comes, because the copied list can still hold something
        // destroyed in the meantime.
        if (thing->hasBeenDestroyed || thing->player == &you || type.isHarvestable || type.isDummy) continue;
        thing->ChangePlayerTo(you);
        general.listener.OnThingSpoke(*thing, Remark::Greeting);
    }
}

void FloodTract(General& general, V2Int point) {
    general.ClosestTractToPoint(point).ChangeTerrain(general.content.terrainTypes[terrain::FishyLake]);
}

}  // namespace tl
