/*
 * Boils a match down to one number: the counts of its objects, then the players' stocks and
 * selections, then the things, as far as the detail level reaches. Plain addition makes the result
 * independent of the order in which lists are walked.
 */
#include "core/check_sum.h"

#include <cstdint>

#include "content/thing_type.h"
#include "core/general.h"
#include "things/thing.h"

namespace tl {
namespace {

// The levels build on each other: 0 sums the counts alone, 1 adds the players and 2 adds the
// things as well.
constexpr int kPlayersDetail = 1;
constexpr int kThingsDetail = 2;

// The terms are summed in 64 bits; keeping the low 32 at the end is the same as wrapping all the way.
std::int64_t SumOf(const Player& player) {
    std::int64_t sum = 0;
    for (int amount : player.resources) sum += amount;
    for (const Thing* thing : player.netSelectedThings) sum += std::int64_t{thing->thingType->id} + thing->hp;
    return sum;
}

std::int64_t SumOf(const Thing& thing) {
    // Kind 12 with 80 of 100 health at (300, 400), carrying 5, gives 120000 + 8000 + 10000 + 300 +
    // 400 + 5 = 138705.
    return thing.thingType->id * 10000LL + thing.hp * 100LL + thing.hpMax * 100LL + thing.currentPos.x +
           thing.currentPos.y + thing.carringResourceAmount;
}

int SumOf(const General& general) {
    auto sum = static_cast<std::int64_t>(general.allThings.size() + general.arrows.size() + general.players.size());
    if (general.checkSumDetailLevel >= kPlayersDetail) {
        for (const Player* player : general.players) sum += SumOf(*player);
    }
    if (general.checkSumDetailLevel >= kThingsDetail) {
        for (const Thing* thing : general.allThings) sum += SumOf(*thing);
    }
    return static_cast<int>(sum);
}

}  // namespace

std::string CheckSum::Str() const {
    return "gst: " + std::to_string(gameStepId) + "\n\n";
}

CheckSum CheckSumOfGame(const General& general) {
    return {.sum = general.isNetworkGame ? SumOf(general) : 0, .gameStepId = general.gameStepId};
}

}  // namespace tl
