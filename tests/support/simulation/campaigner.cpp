/*
 * Drives the local player on two clocks kept in match time, one for buying and one for marching.
 * Act compares both with levelDuration and queues orders, reading the player and the map without
 * changing them itself. Random choices come from its own generator, so one seed over one course of
 * play yields the same orders, and an added or moved roll shifts all that follow.
 */
#include "support/simulation/campaigner.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "content/manage_content.h"
#include "core/action_rules.h"
#include "core/general.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kBuyEvery = 2000;
constexpr int kFirstMarch = 180000;
constexpr int kMarchEvery = 40000;
constexpr int kEnoughWorkers = 8;

bool IsSoldier(const ThingType& type) {
    return type.isMobile && type.canAttack && !type.isWorker;
}

std::int64_t SquaredDistance(V2Int a, V2Int b) {
    // The products need 64 bits: a gap of 50000 already squares to 2500000000, more than an int of
    // 32 bits holds.
    const std::int64_t dx = a.x - b.x;
    const std::int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void Campaigner::Act() {
    const Player& player = *general_.locallyControlledPlayer;
    const int now = general_.levelDuration;
    if (now >= nextBuy_) {
        nextBuy_ = now + kBuyEvery;
        Buy(player);
    }
    // nextMarch_ starts at 0, so the constant holds back the first march. One at 180000 sets
    // nextMarch_ to 220000, which rules from then on.
    if (now >= std::max(nextMarch_, kFirstMarch)) {
        nextMarch_ = now + kMarchEvery;
        March(player);
    }
}

void Campaigner::Buy(const Player& player) {
    if (player.tracts.empty()) return;
    std::vector<const ThingType*> affordable;
    const ThingType* worker = nullptr;
    for (const ThingType* type : player.race->reqruitList) {
        // Walls are left out because the order below names no wall point.
        if (type->isWall || !CommandCardOffers(*type, player, general_) || !HasResourcesToBuy(player, *type)) continue;
        affordable.push_back(type);
        if (type->isWorker && !worker) worker = type;
    }
    if (affordable.empty()) return;

    const auto workers =
        std::ranges::count_if(player.things, [](const Thing* thing) { return thing->thingType->isWorker; });
    // The die is rolled last, so no number is used up when a worker is out of the question.
    const bool wantsWorker = worker && workers < kEnoughWorkers && Below(2) == 0;
    const ThingType& type = wantsWorker ? *worker : *affordable[Below(affordable.size())];
    const Tract* home = player.startTract;
    // The start tract serves while the player still owns it. Otherwise any owned tract does, and
    // the check at the top ensures there is one.
    const Tract& tract = home && home->owner == &player ? *home : *player.tracts[Below(player.tracts.size())];
    const V2Int offset{Below(6000) - 3000, Below(6000) - 3000};
    general_.AddOrderBuy(tract.currentPos + offset, type, tract, nullptr, player);
}

void Campaigner::March(const Player& player) {
    const Tract* target = NextConquest(player);
    if (!target) return;
    std::vector<ThingHandle> army;
    for (const Thing* thing : player.things) {
        if (IsSoldier(*thing->thingType)) army.push_back(thing->handle);
    }
    if (army.empty()) return;
    general_.AddOrderSelect(army, player, false);
    general_.AddOrderMoveAllSelected(target->currentPos, player, true);
}

// A neighbour of the player's land: the boss's tract once it is one, else the nearest to it, else any.
const Tract* Campaigner::NextConquest(const Player& player) {
    std::vector<const Tract*> frontier;
    for (const Tract* own : player.tracts) {
        for (const Tract* next : own->connectedTracts) {
            // A tract that borders several of the player's own is listed once, or it would be
            // drawn more often than the rest.
            if (next->owner != &player && std::ranges::find(frontier, next) == frontier.end()) frontier.push_back(next);
        }
    }
    if (frontier.empty()) return nullptr;
    const Tract* boss = general_.bossTract;
    if (!boss) return frontier[Below(frontier.size())];
    // If the boss's tract is itself on the frontier, its distance is 0 and it wins.
    return *std::ranges::min_element(
        frontier, {}, [&](const Tract* tract) { return SquaredDistance(tract->currentPos, boss->currentPos); });
}

}  // namespace tl
