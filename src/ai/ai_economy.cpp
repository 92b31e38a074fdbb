/*
 * Spends a faction's resources during its think. BuildHealerInSafeTractIfNeeded, DevelopTracts and
 * Grow are called in that order by FairExpandingUpdate, after the safe and gather tracts have been
 * chosen, so what one spends is gone for the next. The helpers decide per tract or per faction
 * what is lacking and buy things through the factory, while techs are paid for directly. Much
 * depends on counts of things owned, which are read anew between steps.
 */
#include <algorithm>

#include "ai/ai.h"
#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/action_rules.h"
#include "core/general.h"
#include "things/object_factory.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

// A faction stops buying these once it owns so many things of any kind.
constexpr int kMaxThingsForWorkers = 150;
constexpr int kMaxThingsForFarms = 160;
constexpr int kMaxThingsForGrowth = 200;

constexpr int kNonWorkersForLuxuries = 21;  // banks and research
// Used both to estimate the work for a tract's workers and to decide how many farms to buy, so a
// change moves both.
constexpr int kFoodSourcesPerTract = 2;

int NrOfThings(const Player& player) {
    return static_cast<int>(player.things.size());
}

int NrOfWorkers(const Player& player) {
    return player.thingsOfType[kind::Worker] + player.thingsOfType[kind::MasterWorker];
}

// Buildings count as non-workers too, which is why ChooseBuildableAgressiveThingType subtracts
// storehouses and farms to find the army.
int NrOfNonWorkers(const Player& player) {
    return NrOfThings(player) - NrOfWorkers(player);
}

// Counts things of every owner in the tract; a predicate that means only the player's own has to
// test that itself.
template <typename Predicate>
int CountThings(const Tract& tract, Predicate counts) {
    return static_cast<int>(std::ranges::count_if(tract.things, [&](const Thing* thing) { return counts(*thing); }));
}

bool MayBuyIn(const Player& player, const Tract& tract, const ThingType* type = nullptr) {
    return tract.IsValidForBuyingForPlayer(player, type) == BuyCheck::Valid;
}

bool TractTerrainIsForFarming(const Tract& tract) {
    return tract.terrainType->nativeSpeedFactor > 0;
}

// The result may be null. BuildWorkersInTractIfNeeded stops on that, and the other callers ignore
// the result.
Thing* Buy(General& general, Player& player, Tract& tract, int thingTypeId) {
    return general.factory.Buy(tract.currentPos, general.content.thingTypes[thingTypeId], &tract, nullptr, player);
}

// Any drop-off of the player's own will do, not just a storehouse.
void BuildStoreHouseInTractIfNeeded(General& general, Player& player, Tract& tract) {
    const auto isOwnDropOff = [&](const Thing& thing) { return thing.player == &player && thing.thingType->isDropOff; };
    if (MayBuyIn(player, tract) && CountThings(tract, isOwnDropOff) == 0) Buy(general, player, tract, kind::Storehouse);
}

void BuildWorkersInTractIfNeeded(General& general, Player& player, Tract& tract) {
    constexpr int kEffortPerWorker = 80;
    constexpr int kMaxWorkersAtOnce = 10;

    // Here a drop-off counts whoever owns it. Without one in the tract, no workers are bought.
    const auto isDropOff = [](const Thing& thing) { return thing.thingType->isDropOff; };
    if (!MayBuyIn(player, tract) || CountThings(tract, isDropOff) == 0) return;

    int effort = tract.totalHarvestEffort;
    if (TractTerrainIsForFarming(tract)) {
        const ThingType& farm = general.content.thingTypes[kind::Farm];
        // Farming land is credited with the work of its two intended farms, whether or not they
        // stand yet.
        effort += kFoodSourcesPerTract * ManageContent::HarvestEffortOfThingTypeOnTerrainType(farm, *tract.terrainType);
    }
    const auto isOwnWorker = [&](const Thing& thing) { return thing.player == &player && thing.thingType->isWorker; };
    // An effort of 400 calls for 5 workers, so with 2 present 3 are lacking. An effort below 80
    // calls for none, and a surplus makes the number negative, which skips the loop.
    const int lacking = effort / kEffortPerWorker - CountThings(tract, isOwnWorker);

    for (int bought = 0; bought < std::min(lacking, kMaxWorkersAtOnce); ++bought) {
        Thing* worker = Buy(general, player, tract, player.race->RandomWorkerType(general.rnd).id);
        // After one failed purchase the rest of the batch is given up until a later think.
        if (!worker) return;
        worker->preferredResource = &general.content.resourceTypes[resource::Food];
    }
}

void BuildFarmsInTractIfNeeded(General& general, Player& player, Tract& tract) {
    const int wood = player.resources[resource::Wood];
    const int food = player.resources[resource::Food];
    // Food of 1000 is enough beside 900 wood but not beside 1200. Above 9000 it is enough whatever
    // the wood.
    const bool hasFoodEnough = food > 9000 || (food > 800 && food > wood);
    // A faction with one or two tracts farms even on poor land; from three on it leaves such land
    // alone.
    const bool hasBetterLand = !TractTerrainIsForFarming(tract) && player.tracts.size() > 2;
    if (!MayBuyIn(player, tract) || hasFoodEnough || hasBetterLand) return;

    const auto isFood = [](const Thing& thing) {
        const ThingType& type = *thing.thingType;
        return type.isHarvestable && type.resourceType && type.resourceType->id == resource::Food;
    };
    // Natural food and other players' farms count as sources as well. The counter advances even
    // when a purchase fails, so there are at most two tries.
    for (int sources = CountThings(tract, isFood); sources < kFoodSourcesPerTract; ++sources) {
        Buy(general, player, tract, kind::Farm);
    }
}

// The cap is tested only once, so a rich faction may pass it in one think.
void BuildBanks(General& general, Player& player) {
    const ThingType& bank = general.content.thingTypes[kind::Bank];
    // Five tracts allow 2 banks, and nine allow 4.
    const int maxBanks = std::max(2, static_cast<int>(player.tracts.size()) / 2);
    if (player.thingsOfType[kind::Bank] >= maxBanks || NrOfNonWorkers(player) < kNonWorkersForLuxuries ||
        !HasResourcesToBuy(player, bank)) {
        return;
    }
    for (Tract* tract : player.tracts) {
        if (tract->HasNoHostiles(player) && MayBuyIn(player, *tract, &bank)) Buy(general, player, *tract, kind::Bank);
    }
}

void Research(const General& general, Player& player) {
    if (NrOfNonWorkers(player) < kNonWorkersForLuxuries) return;
    for (const TechType& tech : general.content.techTypes) {
        // Each tech is tested after the earlier ones have been paid for, so the order of the
        // content's list decides which come first when resources are short.
        if (!CanResearch(tech, player)) continue;
        SpendResourcesList(player, tech.prices, player.race->techPriceFactor);
        player.GainTech(tech.id);
    }
}

// Workers come first: a faction that cannot pay for one saves up, unless it is nearly all workers already.
bool CanSpareResources(const General& general, const Player& player) {
    const int workers = NrOfWorkers(player);
    // Of 40 things, 30 workers pass the second test, as 28 is less than 30. Of 45 things they do
    // not, as the bound is then 31.5.
    return HasResourcesToBuy(player, general.content.thingTypes[kind::Worker]) ||
           (workers > 20 && NrOfThings(player) * 0.7 < workers);
}

}  // namespace

void AI::BuildHealerInSafeTractIfNeeded(Player& player) {
    Tract* safeTract = mainSafeTracts[player.id];
    const int healers = player.thingsOfType[kind::Healer] + player.thingsOfType[kind::MasterHealer];
    // No safe tract may have been found yet. Master healers count toward the limit, and a faction
    // with two healers of either kind buys no more here.
    if (!safeTract || healers > 1 || !MayBuyIn(player, *safeTract)) return;

    // Any healing thing in the tract, whoever owns it, makes a further healer unnecessary.
    const auto heals = [](const Thing& thing) { return thing.thingType->healAmount > 0; };
    if (CountThings(*safeTract, heals) == 0) Buy(general_, player, *safeTract, kind::Healer);
}

// The most fertile tracts get the resources first.
void AI::DevelopTracts(Player& player) {
    // The sort works on a copy, because other code reads player.tracts in its own order, as
    // SelectMainSafeTract does with the front. It is stable, so tracts of equal potency keep their
    // list order and every peer buys alike.
    std::vector<Tract*> tracts = player.tracts;
    std::ranges::stable_sort(tracts, std::ranges::greater(),
                             [](const Tract* tract) { return tract->terrainType->aiFoodPotency; });
    for (Tract* tract : tracts) {
        if (!TractIsCalm(player, *tract) || !MayBuyIn(player, *tract)) continue;
        // The storehouse comes before the workers, who are bought only where a drop-off stands.
        BuildStoreHouseInTractIfNeeded(general_, player, *tract);
        // The cap is tested before the batch and not within it: a faction with 149 things may
        // still buy ten workers and end with 159.
        if (NrOfThings(player) < kMaxThingsForWorkers) BuildWorkersInTractIfNeeded(general_, player, *tract);
        if (NrOfThings(player) < kMaxThingsForFarms) BuildFarmsInTractIfNeeded(general_, player, *tract);
    }
}

// At most one recruit is bought a think, from what banks and research have left. It appears in the
// gather tract, where GatherAndAttack is later sent to work.
void AI::Grow(Player& player, Tract& gatherTract) {
    if (NrOfThings(player) >= kMaxThingsForGrowth || !CanSpareResources(general_, player)) return;

    BuildBanks(general_, player);
    Research(general_, player);
    if (const ThingType* recruit = ChooseBuildableAgressiveThingType(player)) {
        Buy(general_, player, gatherTract, recruit->id);
    }
}

// Picks a fighter by random draws from the faction's build list, or null when none is found. Apart
// from the gold cap it does not ask whether the player can pay.
const ThingType* AI::ChooseBuildableAgressiveThingType(const Player& player) {
    constexpr int kMaxArmyForPlainRecruits = 50;
    constexpr int kMaxCandidates = 50;

    const BuildList& list = buildLists[player.id];
    if (list.optionsElite.empty()) return nullptr;

    const std::vector<int>& owned = player.thingsOfType;
    // Banks and healers still count as army. With 80 things, of which 20 are workers, 4
    // storehouses and 6 farms, the army is 50 and plain recruits go on; one more thing switches to
    // the elite list.
    const int army = NrOfNonWorkers(player) - owned[kind::Storehouse] - owned[kind::Farm] - owned[kind::BigFarm];
    const bool eliteOnly = army > kMaxArmyForPlainRecruits;
    // Gold is kept for the first healer.
    const int goldCap = owned[kind::Healer] > 0 ? 99999 : 0;
    const auto suits = [&](const BuildOption& option) {
        const ThingType& type = *option.thingType;
        if (!type.isMobile || type.isWorker || type.healAmount > 0) return false;
        // The elite list ignores the gold cap and instead limits how many of each type the player
        // owns.
        return eliteOnly ? owned[type.id] < option.max : type.prices[resource::Gold] <= goldCap;
    };

    // The draw after the last candidate is wasted, but the generator's sequence counts on it.
    const std::vector<BuildOption>& options = eliteOnly ? list.optionsElite : list.options;
    // Up to 50 candidates are tested and the 51st draw ends the search. Draws may repeat, so null
    // does not prove that nothing in the list suits.
    for (int tested = 0;; ++tested) {
        const BuildOption& candidate = options[general_.rnd.Range(0, static_cast<int>(options.size()))];
        if (tested == kMaxCandidates) return nullptr;
        if (suits(candidate)) return candidate.thingType;
    }
}

}  // namespace tl
