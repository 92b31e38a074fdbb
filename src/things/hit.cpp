/*
 * Works out how much of an area hit reaches each target and passes the hit on to all of them.
 */
#include "things/hit.h"

#include <algorithm>
#include <cstdint>

#include "things/thing.h"

namespace tl {

namespace {

constexpr int kSmallestRadius = 500;
constexpr int kLeastAmount = 1000;
constexpr int kLargestUnsharedGroup = 6;

}  // namespace

// With a radius of 2000, a hit of 8000 is whole up to a distance of 1000, and is 2000 at 1500.
int AreaHitAmount(int amount, int dist, int targetsCount, int splashRadius) {
    const int core = std::max(splashRadius / 2, kSmallestRadius);
    const int radius = splashRadius > 0 ? splashRadius : kSmallestRadius;
    std::int64_t share = dist > core ? std::int64_t{radius - dist} * amount / radius : amount;
    // Also lifts a share that is negative beyond the radius. The crowd's cut comes afterwards and
    // can go below this floor.
    share = std::max<std::int64_t>(share, kLeastAmount);
    // Ten targets get 800 thousandths each, and however large the crowd, no fewer than 500.
    if (targetsCount > kLargestUnsharedGroup) share = share * (3000 / targetsCount + 500) / 1000;
    return static_cast<int>(share);
}

void StrikeArea(const std::vector<Target>& targets, const ThingType& attackerType, const Hit& hit, int splashRadius) {
    for (const Target& target : targets) {
        target.thing->ApplyPoisonAndOthersToAThing(attackerType, hit.dealer);
        target.thing->TakeDamageAOE(hit, target.dist, static_cast<int>(targets.size()), splashRadius);
    }
}

}  // namespace tl
