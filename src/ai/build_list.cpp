/*
 * Fills both lists from a race's recruits, keeping the race's order.
 */
#include "ai/build_list.h"

#include <numeric>

#include "content/race.h"

namespace tl {

BuildList::BuildList(const Race& race) {
    for (const ThingType* type : race.reqruitList) {
        const BuildOption option{type, type->activeAIRecommendedMaxNrOfThis};
        const int totalPrice = std::accumulate(type->prices.begin(), type->prices.end(), 0);
        options.push_back(option);
        // Either test suffices: prices of 600 and 401 make 1001 and qualify, as does an aiValue of
        // 400 at any price.
        if (totalPrice > 1000 || type->aiValue >= 400) optionsElite.push_back(option);
    }
}

}  // namespace tl
