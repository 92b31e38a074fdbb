#include <algorithm>

#include "content/manage_content.h"
#include "core/general.h"

namespace tl {
namespace {

// Opens the record if it is locked and the player now has all that it requires.
template <typename Record>
bool UnlockIfEarned(const Record& record, const std::vector<bool>& achieved, std::vector<bool>& locks) {
    const auto isMet = [&](const Record* required) { return !required || achieved[required->id]; };
    const auto& requirements = record.unlockRequirements;
    if (!locks[record.id] || requirements.empty() || !std::ranges::all_of(requirements, isMet)) return false;
    locks[record.id] = false;
    return true;
}

}  // namespace

void General::UnLockThingsFromNewThing(Player& player) {
    bool unlockedABuildable = false;
    for (const ThingType& type : content.thingTypes) {
        const bool unlocked = UnlockIfEarned(type, player.thingTypeHasBeenBuilt, player.thingTypeIsLocked);
        unlockedABuildable |= unlocked && type.isBuildable;
    }
    if (unlockedABuildable && &player == locallyControlledPlayer) listener.OnBuildableKindUnlocked();
}

void General::UnLockTechsFromNewTech(Player& player) {
    bool unlockedAny = false;
    for (const TechType& tech : content.techTypes) {
        unlockedAny |= UnlockIfEarned(tech, player.techTypeIsResearched, player.techTypeIsLocked);
    }
    if (unlockedAny) listener.OnTechUnlocked();
}

}  // namespace tl
