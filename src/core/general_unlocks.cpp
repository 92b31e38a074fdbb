/*
 * Opens thing and tech types for a player once their requirements are met. Locks are only ever
 * cleared here, never set, so repeating a call does no harm.
 */
#include <algorithm>

#include "content/manage_content.h"
#include "core/general.h"

namespace tl {
namespace {

// Opens the record if the player now has all that it requires.
template <typename Record>
void UnlockIfEarned(const Record& record, const std::vector<bool>& achieved, std::vector<bool>& locks) {
    const auto isMet = [&](const Record* required) { return !required || achieved[required->id]; };
    const auto& requirements = record.unlockRequirements;
    // all_of is true for an empty list, so without the first test every record lacking
    // requirements would open. Null requirements count as met: with null and id 4, only
    // achieved[4] decides.
    if (!requirements.empty() && std::ranges::all_of(requirements, isMet)) locks[record.id] = false;
}

}  // namespace

void General::UnLockThingsFromNewThing(Player& player) {
    for (const ThingType& type : content.thingTypes) {
        UnlockIfEarned(type, player.thingTypeHasBeenBuilt, player.thingTypeIsLocked);
    }
}

void General::UnLockTechsFromNewTech(Player& player) {
    for (const TechType& tech : content.techTypes) {
        UnlockIfEarned(tech, player.techTypeIsResearched, player.techTypeIsLocked);
    }
}

}  // namespace tl
