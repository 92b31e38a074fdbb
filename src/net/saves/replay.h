#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/game_mode.h"
#include "content/race.h"
#include "core/order.h"
#include "net/nrbf/nrbf.h"

// The records of the replay file.
namespace tl {

struct OrderData : Order {
    static constexpr std::string_view kClassName = "Order";

    void ListMembers(nrbf::Members& members);
};

struct CheckSumData {
    static constexpr std::string_view kClassName = "CheckSum";

    void ListMembers(nrbf::Members& members);
    bool operator==(const CheckSumData&) const = default;

    int sum = 0;
    std::string str;
    int gameStepId = 0;
};

struct Replay {
    static constexpr std::string_view kClassName = "Replay";
    static constexpr int kDateLength = 6;

    void ListMembers(nrbf::Members& members);
    bool operator==(const Replay&) const = default;

    std::uint32_t seed = 0;
    int mapSize = 0;
    int difficulty = 0;
    int activeAIStrength = 0;
    int activePlayersNr = 0;
    int victoryCondition = 0;
    int lastGameStep = 0;
    nrbf::RecordArray<OrderData> orders;
    nrbf::RecordArray<CheckSumData> gameStepCheckSums;

    // All else that the match depended on. A file without these still plays, though hardly the same match.
    int localControlledPlayerRaceId = race::King;
    int gameModeId = mode::MonsterHunt;
    int selectedMonsterHuntTypeId = 0;
    int gameStepsPerLockstep = 1;
    int slowTimer = 0;                // as the match before left it
    std::vector<int> recruitingDate;  // from the year down to the second
    std::vector<int> startRewards;    // by resource id
    std::vector<int> dTimes;          // one for each step

    // One entry for each reward during the match. A resource has no thing type and no position.
    std::vector<int> rewardSteps;  // how many steps came before it
    std::vector<int> rewardResourceTypeIds;
    std::vector<int> rewardThingTypeIds;
    std::vector<int> rewardAmounts;
    std::vector<int> rewardPositionsX;
    std::vector<int> rewardPositionsY;
};

}  // namespace tl
