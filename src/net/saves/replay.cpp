/*
 * Gives nrbf the stored name of each field together with the field itself, for the replay and for
 * the orders and checksums it holds. A field that is not listed here takes no part in the file.
 */
#include "net/saves/replay.h"

namespace tl {

void OrderData::ListMembers(nrbf::Members& members) {
    NRBF_MEMBER(stepId);
    NRBF_MEMBER(playerNetId);
    // Passes the enum's own storage as a byte, so a value read lands in the field directly. This
    // holds only while the enum is one byte wide.
    members.Add("orderType", reinterpret_cast<std::uint8_t&>(orderType));
    NRBF_MEMBER(i1);
    NRBF_MEMBER(i2);
    NRBF_MEMBER(b);
    NRBF_MEMBER(xTimesK);
    NRBF_MEMBER(yTimesK);
    NRBF_MEMBER(ids);
    NRBF_MEMBER(gamestepItWasReceived);
    NRBF_MEMBER(networkAverage);
    NRBF_MEMBER(runtimeAverage);
}

void CheckSumData::ListMembers(nrbf::Members& members) {
    // The struct has no such field; an empty reference fills the member's place.
    members.Add("general", nrbf::EmptyReference{"General"});
    NRBF_MEMBER(sum);
    NRBF_MEMBER(str);
    NRBF_MEMBER(gameStepId);
}

void Replay::ListMembers(nrbf::Members& members) {
    NRBF_MEMBER(seed);
    NRBF_MEMBER(mapSize);
    NRBF_MEMBER(difficulty);
    NRBF_MEMBER(activeAIStrength);
    NRBF_MEMBER(activePlayersNr);
    NRBF_MEMBER(victoryCondition);
    NRBF_MEMBER(lastGameStep);
    NRBF_MEMBER(orders);
    NRBF_MEMBER(gameStepCheckSums);
    // Splits the list in two: moving a member across this call changes whether a file must hold
    // it.
    members.OptionalFromHere();
    NRBF_MEMBER(localControlledPlayerRaceId);
    NRBF_MEMBER(gameModeId);
    NRBF_MEMBER(selectedMonsterHuntTypeId);
    NRBF_MEMBER(gameStepsPerLockstep);
    NRBF_MEMBER(slowTimer);
    NRBF_MEMBER(recruitingDate);
    NRBF_MEMBER(startRewards);
    NRBF_MEMBER(dTimes);
    NRBF_MEMBER(rewardSteps);
    NRBF_MEMBER(rewardResourceTypeIds);
    NRBF_MEMBER(rewardThingTypeIds);
    NRBF_MEMBER(rewardAmounts);
    NRBF_MEMBER(rewardPositionsX);
    NRBF_MEMBER(rewardPositionsY);
}

}  // namespace tl
