/*
 * Sets up one slot of a match from the content catalogues and keeps its income, technologies and
 * checksum window. The slot id decides race, strategy and spawn rules, and the per-type vectors
 * are sized from the catalogues so that a type id indexes them directly. Gains go through capped
 * counters, and a new technology reaches the player's existing things before General looks for
 * further unlocks.
 */
#include "core/player.h"

#include <algorithm>
#include <cstdint>

#include "content/manage_content.h"
#include "core/general.h"
#include "platform/log.h"
#include "things/thing.h"

namespace tl {
namespace {

// Multiplying before dividing keeps the factor at 2.2, since 2200 / 1000 alone would be 2.
constexpr int kBarbarianSpawnDistance = kTractSizeInNodes * 2200 / 1000;
constexpr int kMinIncomeFactor = 1000;
constexpr int kMaxIncomeFactor = 5000;

int DefaultRaceOf(int slotId) {
    switch (slotId) {
        case slot::You:
        case slot::Rebels: return race::King;
        case slot::Invaders: return race::Barbarian;
        case slot::Cult: return race::Mage;
        default: return race::Ghost;
    }
}

template <typename Record>
std::vector<bool> InitialLocks(const std::vector<Record>& catalogue) {
    std::vector<bool> locks;
    locks.reserve(catalogue.size());
    for (const Record& record : catalogue) locks.push_back(!record.unlockRequirements.empty());
    return locks;
}

}  // namespace

// Members are initialised in the order the class declares them, so thingsOfType must stay declared
// ahead of the vectors copied or sized from it, and techTypeIsLocked ahead of
// techTypeIsResearched.
Player::Player(General& general, int slotId)
    : id(slotId),
      playerType(&general.content.playerTypes[slotId]),
      race(&general.content.races[DefaultRaceOf(slotId)]),
      resources(kStartResources),
      thingsOfType(general.content.thingTypes.size()),
      thingsOfTypeCreatedEver(thingsOfType),
      thingsOfTypeFraggedEver(thingsOfType),
      thingTypeHasBeenBuilt(thingsOfType.size()),
      thingTypeIsLocked(InitialLocks(general.content.thingTypes)),
      techTypeIsLocked(InitialLocks(general.content.techTypes)),
      techTypeIsResearched(techTypeIsLocked.size()),
      general_(general) {
    if (id == slot::Barbarians) {
        strategyId = Strategy::Barbarian;
        minSpawnDistanceFromStart = kBarbarianSpawnDistance;
    } else if (id >= kFirstPlayerIdThatsHumanOrAI) {
        strategyId = Strategy::Faction;
        canDiscover = true;
        netPlayerNetid = id - kFirstPlayerIdThatsHumanOrAI + 1;
        isVisible = id != slot::You && general.developer.debugShowAIs;
    }
}

void Player::GainResource(int resourceTypeId, int amount) {
    if (general_.gameMode->id == mode::ImperialConflict && !isHumanPlayer) {
        const int factor = general_.content.aiDifficultyLevels[general_.activeAIDifficultyIndex].incomeFactor;
        // The factor is in thousandths, so 50 at factor 1500 becomes 75. The 64-bit product keeps
        // large amounts from overflowing before the division.
        amount = static_cast<int>(std::int64_t{amount} * std::clamp(factor, kMinIncomeFactor, kMaxIncomeFactor) / 1000);
    }
    CountMore(resources[resourceTypeId], amount, kMostInStock);
    CountMore(resourcesHarvestedEver[resourceTypeId], amount, kMostHarvested);
}

void Player::GainTech(int techTypeId) {
    // A repeated gain stops here, so things do not receive the technology twice.
    if (techTypeIsResearched[techTypeId]) return;
    techTypeIsResearched[techTypeId] = true;

    const TechType& tech = general_.content.techTypes[techTypeId];
    for (Thing* thing : things) {
        // Matches by address, so applicableTechs must point into this same catalogue.
        if (std::ranges::count(thing->thingType->applicableTechs, &tech) > 0) thing->GainTechIfApplicable(tech);
    }
    general_.UnLockTechsFromNewTech(*this);
}

std::vector<std::optional<CheckSum>> Player::CheckSumsUpToGameStep(int lastStepId) const {
    std::vector<std::optional<CheckSum>> window;
    // Both ends count: were the history length 5, step 9 would give entries 4 to 9, and step 3
    // entries 0 to 3.
    for (int k = std::max(0, lastStepId - General::kCheckSumHistoryLength); k <= lastStepId; ++k) {
        window.push_back(k < std::ssize(checkSums) ? checkSums[k] : std::nullopt);
        if (!window.back()) general_.log.Warning("Cheksumsuptogamestep checksums[ {} ] = null", k);
    }
    return window;
}

}  // namespace tl
