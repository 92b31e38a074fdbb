/*
 * Decides whether a kind enters a leader's recruit list: a spell is logged and refused, a kind out
 * of season is passed over silently, and a worker enters the worker list as well.
 */
#include "content/race.h"

#include "platform/clock.h"
#include "platform/log.h"

namespace tl {
namespace {

// Both ends count as in season and take the year of `now`, so a season has to lie within one
// calendar year.
bool IsInSeason(const Season& season, const DateTime& now) {
    const DateTime start{.year = now.year, .month = season.startMonth, .day = season.startDay};
    const DateTime end{.year = now.year, .month = season.endMonth, .day = season.endDay};
    return start <= now && now <= end;
}

}  // namespace

void Race::AddReqruitlist(const ThingType& type, const DateTime& now, Log& log) {
    if (type.isSpell) {
        log.Error("Trying to add to reqruit list a spell: {}", type.name);
        return;
    }
    if (type.season && !IsInSeason(*type.season, now)) return;

    reqruitList.push_back(&type);
    if (type.isWorker) reqruitListWorkers.push_back(&type);
}

}  // namespace tl
