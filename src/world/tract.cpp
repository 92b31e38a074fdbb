/*
 * Keeps the register of what stands in a tract and derives from it what each player sees, which
 * auras apply and who owns the ground. AddThing and RemoveThing change the main list before
 * anything that is computed from it, and either can pass the tract to another owner. HandOver
 * moves a thing between players while it stays in the tract. The queries read the main list or the
 * cached views, so arrivals, departures and changes of player have to go through these methods for
 * the answers to hold.
 */
#include "world/tract.h"

#include <algorithm>
#include <iterator>

#include "content/manage_content.h"
#include "core/general.h"
#include "things/thing.h"
#include "things/unlist.h"

namespace tl {
namespace {

// Aura factors are in thousandths, so 1000 leaves a value as it is.
constexpr int kNoAura = 1000;

// The result is a separate list in the order of the source, so a caller can go through it while
// the tract's own list changes.
template <typename Predicate>
std::vector<Thing*> ThingsWhere(const std::vector<Thing*>& things, Predicate isWanted) {
    std::vector<Thing*> found;
    std::ranges::copy_if(things, std::back_inserter(found), isWanted);
    return found;
}

bool HasAura(const Thing& thing) {
    return thing.thingType->tractCoolDownFactor != kNoAura || thing.thingType->tractRegenFactor != kNoAura;
}

// The first aura counts in full, each further one for less.
int StackCoolDownAura(int stacked, int factor) {
    constexpr int kFastest = 100;
    // From the neutral 1000, a factor of 800 gives 1000 * (1000000 - 200 * 1000) / 1000000 = 800,
    // and a second one gives 800 * 840000 / 1000000 = 672. A factor of 1000 changes nothing, so
    // things that lack this aura can be passed through too.
    return std::max(kFastest, stacked * (1000000 - (kNoAura - factor) * stacked) / 1000000);
}

int StackRegenAura(int stacked, int factor) {
    constexpr int kStrongest = 100000;
    // The first factor of 1500 is taken whole, and a second gives 1500 + 500000 / 1500 = 1833. The
    // max in the divisor below keeps a stacked value of 0 from dividing by zero.
    if (stacked == kNoAura) return std::min(factor, kStrongest);
    return std::min(stacked + 1000 * (factor - kNoAura) / std::max(stacked, 1), kStrongest);
}

bool IsOrBecomes(const ThingType& type, const ThingType* other) {
    return other == &type || std::ranges::find(type.levelUps, other) != type.levelUps.end();
}

}  // namespace

// The vectors by player and by thing type get their size here and are indexed by id, so both sets
// must be complete and numbered from 0 in list order. general_ is declared last and therefore set
// last, which is why the initialisers read the parameter instead.
Tract::Tract(General& general, int tractId, V2Int centre, const TerrainType& terrain, int guardBudget,
             int resourceBudget)
    : id(tractId),
      currentPos(centre),
      lowerLeftCornerPos(centre - V2Int{kTractPitch / 2, kTractPitch / 2}),
      terrainType(&terrain),
      difficulty(guardBudget),
      richness(resourceBudget),
      wallPoints{
          {{*this, direction::Right}, {*this, direction::Up}, {*this, direction::Left}, {*this, direction::Down}}},
      owner(general.players[slot::Monsters]),
      tractPlayerLists(general.players.size()),
      realRegenFactors(general.players.size(), kNoAura),
      realCoolDownReductions(general.players.size(), kNoAura),
      hasBeenOwnedByPlayers(general.players.size()),
      aiLastBattleEndedMoments(general.players.size()),
      maxThingsToSpawn(general.content.thingTypes.size()),
      general_(general) {
    hasBeenOwnedByPlayers[owner->id] = true;
    for (const ThingType& type : general.content.thingTypes) {
        thingsToSpawnCooldowns.push_back(type.reSpawnDelay.value_or(-1));
    }
}

// The thing is listed first because the bonuses are computed from the list. If the owner has
// nothing of worth left, the newcomer's player takes the tract before the views are filled, so the
// views reflect the state after the capture. A newcomer destroyed on the way must not enter them.
void Tract::AddThing(Thing& thing) {
    things.push_back(&thing);
    AddToTractBonuses(thing);
    RefreshAIValue();
    // During a load, the owner's things may only be yet to come.
    if (thing.player != owner && ownerCombinedAIValueWithoutCapturables <= 0 && !general_.loadingIsInProgress) {
        RefreshOwnerAndTheAIValue(*thing.player);
        RefreshAIValue();
        // The new owner's own walls may just have replaced the newcomer.
        if (thing.hasBeenDestroyed) return;
    }
    for (const Player* player : general_.players) {
        TractPlayerList& view = tractPlayerLists[player->id];
        if (player == thing.player) view.ourThings.push_back(&thing);
        if (thing.CanBeFoughtByPlayer(*player)) {
            view.fightableThings.push_back(&thing);
            ShuffleEveryThirdSize(view.fightableThings);
        }
        if (thing.IsHostileForPlayer(*player)) view.hostileThings.push_back(&thing);
    }
}

// The tests below mirror those of AddThing, so the thing must still belong to the player it is
// listed under, or entries would stay behind in the views.
void Tract::RemoveThing(Thing& thing) {
    Unlist(things, thing);
    RemoveFromTractBonuses(thing);
    RefreshAIValue();
    for (const Player* player : general_.players) {
        TractPlayerList& view = tractPlayerLists[player->id];
        if (player == thing.player) Unlist(view.ourThings, thing);
        if (thing.CanBeFoughtByPlayer(*player)) {
            Unlist(view.fightableThings, thing);
            ShuffleEveryThirdSize(view.fightableThings);
        }
        if (thing.IsHostileForPlayer(*player)) Unlist(view.hostileThings, thing);
    }
    if (thing.player != owner || ownerCombinedAIValueWithoutCapturables > 0) return;

    // The first match in list order decides, however much the others are worth. If nobody else has
    // a thing with a positive aiValue, the owner keeps the tract.
    const auto heir = std::ranges::find_if(
        things, [this](const Thing* other) { return other->player != owner && other->thingType->aiValue > 0; });
    if (heir != things.end()) RefreshOwnerAndTheAIValue(*(*heir)->player);
}

// Attackers take the first of equally good targets, so stirring the list now and then spreads their blows.
void Tract::ShuffleEveryThirdSize(std::vector<Thing*>& fightableThings) {
    // Only the new size counts: growing from 2 to 3 and shrinking from 4 to 3 both stir the list,
    // while sizes 4 and 5 leave its order alone.
    if (fightableThings.size() % 3 == 0) general_.ListThingShuffledDeterministic(fightableThings);
}

void Tract::HandOver(Thing& thing, Player& newPlayer) {
    Player& oldPlayer = *thing.player;
    if (&oldPlayer == &newPlayer) return;
    thing.player = &newPlayer;
    std::erase(oldPlayer.netSelectedThings, &thing);

    // A thing whose own arrival set off the capture is yet to enter the lists, and will do so under its new player.
    if (Unlist(oldPlayer.things, thing)) {
        --oldPlayer.thingsOfType[thing.thingType->id];
        newPlayer.things.push_back(&thing);
        ++newPlayer.thingsOfType[thing.thingType->id];
    }
    // The two players swap their views of the thing: what was a target for the new player becomes
    // one for the old. An entry is added only where Unlist found one, so a thing that was no
    // target before does not become one here.
    TractPlayerList& oldView = tractPlayerLists[oldPlayer.id];
    TractPlayerList& newView = tractPlayerLists[newPlayer.id];
    if (Unlist(oldView.ourThings, thing)) newView.ourThings.push_back(&thing);
    if (Unlist(newView.fightableThings, thing)) oldView.fightableThings.push_back(&thing);
    if (Unlist(newView.hostileThings, thing)) oldView.hostileThings.push_back(&thing);

    // The refresh goes by each thing's current player, so it must follow the change of
    // thing.player. The old player then loses the aura and the new one gains it.
    if (!HasAura(thing)) return;
    RefreshTractBonuses(oldPlayer);
    RefreshTractBonuses(newPlayer);
}

void Tract::AddToTractBonuses(const Thing& thing) {
    if (HasAura(thing)) RefreshTractBonuses(*thing.player);
}

void Tract::RemoveFromTractBonuses(const Thing& thing) {
    if (HasAura(thing)) RefreshTractBonuses(*thing.player);
}

// Starts again from neutral because a stacked aura cannot simply be subtracted: rounding, limits
// and order all matter. Cooldown factors of 900 then 800 give 738, but 800 then 900 give 736.
void Tract::RefreshTractBonuses(const Player& player) {
    int coolDown = kNoAura;
    int regen = kNoAura;
    for (const Thing* thing : things) {
        if (thing->player != &player) continue;
        coolDown = StackCoolDownAura(coolDown, thing->thingType->tractCoolDownFactor);
        regen = StackRegenAura(regen, thing->thingType->tractRegenFactor);
    }
    realCoolDownReductions[player.id] = coolDown;
    realRegenFactors[player.id] = regen;
}

void Tract::ChangeTerrain(const TerrainType& terrain) {
    terrainType = &terrain;
    std::ranges::fill(realRegenFactors, kNoAura);
    std::ranges::fill(realCoolDownReductions, kNoAura);
}

bool Tract::HasPlayersThings(const Player& player) const {
    return !tractPlayerLists[player.id].ourThings.empty();
}

bool Tract::HasNoHostiles(const Player& player) const {
    return tractPlayerLists[player.id].hostileThings.empty();
}

// Only direct neighbours are asked, and a tract without any is judged alone.
bool Tract::HasNoHostilesAlsoInConnectedTracts(const Player& player) const {
    return HasNoHostiles(player) &&
           std::ranges::all_of(connectedTracts, [&](const Tract* tract) { return tract->HasNoHostiles(player); });
}

bool Tract::ContainsPlayerThingsThatAreVisible() const {
    return std::ranges::any_of(things, [](const Thing* thing) { return thing->player->isVisible; });
}

// Reads the fightable things rather than the hostile ones and passes over dummies, so it is not
// simply the opposite of HasNoHostiles.
bool Tract::ContainsHostilesToPlayer(const Player& player) const {
    return std::ranges::any_of(tractPlayerLists[player.id].fightableThings,
                               [](const Thing* thing) { return !thing->thingType->isDummy; });
}

bool Tract::ContainsPlayerDropOff(const Player& player) const {
    return std::ranges::any_of(tractPlayerLists[player.id].ourThings,
                               [](const Thing* thing) { return thing->thingType->isDropOff; });
}

int Tract::ThingsOfTypeCount(const ThingType& type) const {
    return static_cast<int>(std::ranges::count(things, &type, &Thing::thingType));
}

bool Tract::IsCanDiscoverPlayersStartTract() const {
    return std::ranges::any_of(
        general_.players, [this](const Player* player) { return player->canDiscover && player->startTract == this; });
}

std::vector<Thing*> Tract::PlayerThingsInTract(const Player& player) const {
    return ThingsWhere(things, [&](const Thing* thing) { return thing->player == &player; });
}

std::vector<Thing*> Tract::PlayerThingsInTractFighters(const Player& player) const {
    return ThingsWhere(things, [&](const Thing* thing) {
        const ThingType& type = *thing->thingType;
        return thing->player == &player && type.canAttack && !type.isWorker && !type.isHalfTimeWorker;
    });
}

std::vector<Thing*> Tract::HostileToPlayerThings(const Player& player) const {
    return ThingsWhere(things, [&](const Thing* thing) { return thing->CanBeFoughtByPlayer(player); });
}

// The first reason that applies is returned, with ownership before count and count before terrain.
// A null type asks about ownership alone.
BuyCheck Tract::IsValidForBuyingForPlayer(const Player& player, const ThingType* type) const {
    if (owner != &player) return BuyCheck::NotOwner;
    if (!type) return BuyCheck::Valid;
    if (type->maxCountToSpawnInTract) {
        const auto count = std::ranges::count_if(tractPlayerLists[player.id].ourThings, [&](const Thing* thing) {
            return IsOrBecomes(*type, thing->thingType);
        });
        // Things that the type can level up into count as well. With a limit of 2, the third is
        // refused; with a limit of 0, the first still passes because of the count > 0 test.
        if (count > 0 && count >= *type->maxCountToSpawnInTract) return BuyCheck::TooMany;
    }
    if (type->groundWalkingType == Walking::Avoids && !terrainType->isWater) return BuyCheck::WrongTerrain;
    return BuyCheck::Valid;
}

Tract* Tract::ConnectedHostileEverDiscoveredTractRandomDeterministic() {
    return RandomDiscoveredNeighbour(false);
}

Tract* Tract::ConnectedFriendlyEverDiscoveredTractRandomDeterministic() {
    return RandomDiscoveredNeighbour(true);
}

// Takes the first match in shuffled order, or null if no discovered neighbour fits. Hostile and
// friendly mean no more here than a different or the same owner.
Tract* Tract::RandomDiscoveredNeighbour(bool withSameOwner) {
    for (Tract* neighbour : ShuffledConnectedTracts()) {
        if (neighbour->hasEverBeenDiscovered && (neighbour->owner == owner) == withSameOwner) return neighbour;
    }
    return nullptr;
}

std::vector<Tract*> Tract::ShuffledConnectedTracts() {
    // The copy is needed because connectedTracts runs parallel to the directions and rectangles,
    // and shuffling it in place would break the pairing.
    std::vector<Tract*> neighbours = connectedTracts;
    general_.ListTractShuffledDeterministic(neighbours);
    return neighbours;
}

// Depends on maxThingsToSpawn and the terrain, so the sum is out of date once either changes,
// until this runs again.
void Tract::CalculateTotalHarvestEffort() {
    totalHarvestEffort = 0;
    for (const ThingType& type : general_.content.thingTypes) {
        if (!Regrows(type)) continue;
        totalHarvestEffort +=
            maxThingsToSpawn[type.id] * ManageContent::HarvestEffortOfThingTypeOnTerrainType(type, *terrainType);
    }
}

void Tract::TriggerTractAltars(const Thing& destroyedThing, int multiplier) {
    // A destroyed thing that is itself an altar does not respond to its own end.
    const auto isAltar = [&](const Thing* thing) {
        return thing->thingType->altarType != AltarType::None && thing != &destroyedThing;
    };
    // An altar's gift can level things up, which takes them off the list.
    for (Thing* altar : ThingsWhere(things, isAltar)) {
        if (!altar->hasBeenDestroyed) altar->TriggerAltar(destroyedThing, multiplier);
    }
}

}  // namespace tl
