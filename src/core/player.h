#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "content/player_type.h"
#include "content/resource_type.h"
#include "core/check_sum.h"

namespace tl {

class General;
class Thing;
class Tract;
struct Race;

inline constexpr int kMaxPlayers = 8;
inline constexpr int kPassivePlayersNr = 4;  // the neutral sides, which take the first slots
inline constexpr int kFirstPlayerIdThatsHumanOrAI = slot::You;

// However long a match is played, a player's stock and statistics stop at these: far beyond any match, and within what
// a save holds.
inline constexpr int kMostInStock = 1'000'000'000;    // of one resource
inline constexpr int kMostHarvested = 1'000'000'000;  // of one resource
inline constexpr int kMostOfAKind = 1'000'000;        // things of one kind made, or destroyed
inline constexpr int kMostLevelsGained = 1'000'000'000;

inline void CountOneMore(int& count, int most) {
    count = std::min(count + 1, most);
}

// Adds what comes in, up to `most`. A gain never lowers a count, even one that stands beyond `most`.
inline void CountMore(int& count, int amount, int most) {
    const int counted = std::min(count, most - amount) + amount;
    count = amount >= 0 ? std::max(count, counted) : counted;
}

// How the computer plays a slot.
enum class Strategy { Passive, Barbarian, Guardian, Faction };

// One slot of a match: a neutral side that guards and raids, or a faction that contends for the map.
class Player {
public:
    Player(General& general, int slotId);

    // Income: it counts as harvested, and the stronger computer factions get more of it.
    void GainResource(int resourceTypeId, int amount);
    void GainTech(int techTypeId);
    // The last few entries of `checkSums`, up to and including the one at that index.
    std::vector<std::optional<CheckSum>> CheckSumsUpToGameStep(int lastStepId) const;

    int id;
    const PlayerType* playerType;
    const Race* race;
    Strategy strategyId = Strategy::Guardian;
    int netPlayerNetid = -1;  // 1 to 4 for the factions; orders carry it
    bool isHumanPlayer = false;
    bool isVisible = false;
    bool canDiscover = false;
    std::optional<int> minSpawnDistanceFromStart;
    int playerScriptIgnoreOrdersUntilGameStep = -1;

    Tract* startTract = nullptr;
    std::vector<Tract*> tracts;  // as of the end of the last world refresh
    std::vector<Thing*> things;
    std::vector<Thing*> netSelectedThings;  // as the select orders left it; may list a thing twice

    ResourceAmounts resources{};
    ResourceAmounts resourcesHarvestedEver{};

    // By thing type id.
    std::vector<int> thingsOfType;
    std::vector<int> thingsOfTypeCreatedEver;
    std::vector<int> thingsOfTypeFraggedEver;
    std::vector<bool> thingTypeHasBeenBuilt;
    std::vector<bool> thingTypeIsLocked;

    // By technology id.
    std::vector<bool> techTypeIsLocked;
    std::vector<bool> techTypeIsResearched;

    int levelsGainedEver = 0;

    // The local player's only. Entry k was taken after step k + 1; old entries are emptied, never removed.
    std::vector<std::optional<CheckSum>> checkSums;

private:
    General& general_;
};

}  // namespace tl
