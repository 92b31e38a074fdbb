/*
 * Checks the catalogue for numbers that are likely slips and writes a balance table, both to the
 * log. The entries are read only, and a failed check neither stops the loop nor skips the checks
 * after it.
 */
#include <algorithm>
#include <string>

#include "content/thing_catalogue.h"
#include "platform/log.h"

namespace tl {
namespace {

// Catches whole points written where thousandths are meant.
bool HasTinyStats(const ThingType& type) {
    // xpToNextLevel means nothing without a next level, so it is checked only where there is one.
    return type.damage < 1000 || type.hp < 1000 || (type.nextLevelThingType && type.xpToNextLevel <= 10'000);
}

bool SplashFallsShort(const ThingType& type) {
    return !type.IsRanged() && type.splashRadius > 0 && type.splashRadius <= kWorkDistance;
}

std::string BalanceRow(const ThingType& type) {
    // One gold weighs as much as two wood or two food.
    const int price = type.prices[resource::Wood] + type.prices[resource::Food] + 2 * type.prices[resource::Gold];
    const float hpForPrice = static_cast<float>(type.hp) / static_cast<float>(std::max(1, price)) / 1000;
    // Thousandths per millisecond equal whole points per second: 15'000 over 1500 gives 10. The
    // fraction is cut off, and coolDown must not be 0.
    const int damagePerSecond = type.damage / type.coolDown;
    const float damageForPrice = static_cast<float>(damagePerSecond) / static_cast<float>(price);
    return fmt::format("{}\t{}\t{}\t{:.7g}\t{}\t{:.7g}\n", type.id, type.technicalName, price, hpForPrice,
                       damagePerSecond, damageForPrice);
}

}  // namespace

void ValidateThingStats(std::span<const ThingType> thingTypes, Log& log) {
    for (const ThingType& type : thingTypes) {
        if (HasTinyStats(type)) {
            log.Error("{} stats validation failed: dam, hp, xp or sth like that missmatch", type.name);
        }
        if (type.lineAttackRadius > 0 && type.splashRadius == 0) {
            log.Error("{} stats validation failed: splashradius null but lineattack radius > 0", type.name);
        }
        if (SplashFallsShort(type)) {
            log.Error(
                "{}({})  has melee splash damage but splash radius is smaller than work-distance. "
                "Make melee splash distance bigger than work distance",
                type.name, type.id);
        }
        // The chance is per mille, so this catches anything under 10%.
        if (type.stun > 0 && type.stunChance < 100) {
            log.Error("{}({})  stunchance super small. Is this intentional? 100% is 1000)", type.name, type.id);
        }
    }
}

void CreateReports(std::span<const ThingType> thingTypes, Log& log) {
    std::string report;
    // One string for all rows keeps the table together in a single log entry.
    for (const ThingType& type : thingTypes) report += BalanceRow(type);
    log.Write(LogLevel::Information, report);
}

}  // namespace tl
