/*
 * Turns the per-type counters kept for a player into scores and totals. Both scores weigh counts
 * by the value of their type in the same way, and the two totals of destroyed things divide one
 * set of counters by a flag of the type, so together they cover each type once.
 */
#include "core/statistics.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "content/manage_content.h"
#include "core/general.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kValuePerPoint = 10;

// The counts are indexed by type id, so they need an entry for each type. Each type's product
// loses its own remainder: 3 things of value 15 give 45 / 10 = 4 points.
int PointsFor(const ManageContent& content, const std::vector<int>& countsByType) {
    // The counts may come from a file.
    constexpr std::int64_t kMostPoints = 500'000'000;
    std::int64_t points = 0;
    for (const ThingType& type : content.thingTypes) {
        const std::int64_t value = std::max(type.aiValue, type.richnessValue);
        points += countsByType[type.id] * value / kValuePerPoint;
    }
    // The cap also leaves room for adding two results in an int: twice 500'000'000 is
    // 1'000'000'000.
    return static_cast<int>(std::min(points, kMostPoints));
}

int CountFragged(const ManageContent& content, const Player& player, bool countsAsKill) {
    int count = 0;
    for (const ThingType& type : content.thingTypes) {
        if (type.countsAsSkillsInStatistics == countsAsKill) count += player.thingsOfTypeFraggedEver[type.id];
    }
    return count;
}

}  // namespace

int CalculateScore(const ManageContent& content, const Player& player) {
    return PointsFor(content, player.thingsOfTypeCreatedEver) + PointsFor(content, player.thingsOfTypeFraggedEver);
}

int CalculateScoreCurrentInGame(const ManageContent& content, const Player& player) {
    int points = PointsFor(content, player.thingsOfType);
    // Each resource is rounded down by itself, so 9 of one and 9 of another add nothing.
    for (int amount : player.resources) points += amount / kValuePerPoint;
    return points;
}

int CountDiscoveredTracts(const General& general) {
    return static_cast<int>(std::ranges::count_if(general.tracts.All(), [&](const Tract* tract) {
        return tract->isVisible || tract->hasBeenOwnedByPlayers[general.locallyControlledPlayer->id];
    }));
}

int PlayerTotalCreatedUnits(const Player& player) {
    return std::accumulate(player.thingsOfTypeCreatedEver.begin(), player.thingsOfTypeCreatedEver.end(), 0);
}

int PlayerTotalFraggedUnits(const ManageContent& content, const Player& player) {
    return CountFragged(content, player, true);
}

int PlayerTotalDestroyedNonKillableUnits(const ManageContent& content, const Player& player) {
    return CountFragged(content, player, false);
}

}  // namespace tl
