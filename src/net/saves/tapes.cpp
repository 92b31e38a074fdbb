/*
 * Records what a match depends on and plays it again. ReplayRecording copies the starting terms
 * when it is made, then notes the length of each step and each reward; ToReplay adds the orders
 * and checksums that the match itself has kept. ReplayPlayback starts a match on the recorded
 * terms and files all the orders at once. From then on StepsDue says how many steps a frame should
 * play, and NextStepLength must follow once for each of them, as it alone moves nextStep_ on.
 */
#include "net/saves/tapes.h"

#include <algorithm>
#include <utility>

#include "net/saves/match_terms.h"
#include "net/saves/save_records.h"

namespace tl {
namespace {

std::vector<int> ToList(const DateTime& date) {
    return {date.year, date.month, date.day, date.hour, date.minute, date.second};
}

// Reads the order that ToList writes, and needs at least kDateLength entries. An empty list has to
// be caught by the caller.
DateTime ToDate(const std::vector<int>& list) {
    return {list[0], list[1], list[2], list[3], list[4], list[5]};
}

}  // namespace

// Must run once gameStepsPerLockstep holds a value, since it is read without a test. The slow
// timer is copied here because the replay needs its value from the start of the match.
ReplayRecording::ReplayRecording(const General& general)
    : general_(general),
      replay_{.gameStepsPerLockstep = *general.gameStepsPerLockstep,
              .slowTimer = general.slowTimer,
              .recruitingDate = ToList(general.content.RecruitingDate()),
              .startRewards = {general.startRewards.begin(), general.startRewards.end()}} {
    NoteTerms(replay_, general);
}

// Works on a copy, so it can be called repeatedly while the recording goes on.
Replay ReplayRecording::ToReplay() const {
    Replay replay = replay_;
    replay.lastGameStep = general_.gameStepId + 1;
    for (const Order& order : general_.orders.History()) {
        replay.orders.filled.emplace_back(replay.orders.length++, OrderData{order});
    }
    auto& checkSums = replay.gameStepCheckSums;
    for (const std::optional<CheckSum>& taken : general_.locallyControlledPlayer->checkSums) {
        if (taken)
            checkSums.filled.emplace_back(checkSums.length, CheckSumData{taken->sum, taken->Str(), taken->gameStepId});
        // Counts the steps without a checksum too, so that each one keeps its place. If the first
        // and third entries are taken and the second is not, places 0 and 2 are filled and the
        // length is 3.
        ++checkSums.length;
    }
    return replay;
}

int ReplayRecording::NextStepLength(int frameTime) {
    return replay_.dTimes.emplace_back(frameTime);
}

// Adds one entry to each of the six lists, so that an index means the same reward in all of them.
// Of the two type ids, the one that does not apply is kNoId, which is how RewardAt tells the kinds
// apart.
void ReplayRecording::NoteReward(const Reward& reward) {
    const auto* resource = std::get_if<ResourceReward>(&reward);
    const ThingReward things = resource ? ThingReward{kNoId, resource->amount} : std::get<ThingReward>(reward);
    replay_.rewardSteps.push_back(static_cast<int>(replay_.dTimes.size()));
    replay_.rewardResourceTypeIds.push_back(resource ? resource->resourceTypeId : kNoId);
    replay_.rewardThingTypeIds.push_back(things.thingTypeId);
    replay_.rewardAmounts.push_back(things.count);
    replay_.rewardPositionsX.push_back(things.position.x);
    replay_.rewardPositionsY.push_back(things.position.y);
}

ReplayPlayback::ReplayPlayback(General& general, Replay replay)
    : general_(general),
      replay_(std::move(replay)),
      ownRecruitingDate_(general.content.RecruitingDate()),
      ownStepsPerLockstep_(general.gameStepsPerLockstep) {
    // The player's own date and turn length were copied in the initialisers above, before this
    // call overwrites them.
    ReCreateEverythingFromReplay();
    general_.isWatchingReplay = true;
    for (const auto& slot : replay_.orders.filled) general_.orders.File(slot.second);
}

void ReplayPlayback::ReCreateEverythingFromReplay() {
    AdoptTerms(general_, replay_);
    general_.SetSeed(replay_.seed);
    general_.gameStepsPerLockstep = replay_.gameStepsPerLockstep;
    general_.slowTimer = replay_.slowTimer;
    if (!replay_.recruitingDate.empty()) general_.content.SetRecruitingDate(ToDate(replay_.recruitingDate));

    // The rewards that the player has waiting are for a match of their own.
    const auto ownRewards = std::exchange(general_.startRewards, {});
    // The array was emptied just before, so a shorter or empty recorded list leaves the rest at
    // zero rewards. The list must not be longer than the array.
    std::ranges::copy(replay_.startRewards, general_.startRewards.begin());
    general_.isInMainMenu = false;
    general_.StartGame();
    general_.startRewards = ownRewards;
}

// No destructor does this, so the owner has to call it when the playback is over.
void ReplayPlayback::End() {
    general_.content.SetRecruitingDate(ownRecruitingDate_);
    // A lobby has made a choice of its own by now.
    if (!general_.isNetworkGame) general_.gameStepsPerLockstep = ownStepsPerLockstep_;
}

// Spends the time of the frame on recorded steps and carries the rest over. With steps of 20, 20
// and 30 left and a frame of 45, two steps are due and 5 stays for the next frame. Once the
// recording is used up, each frame gets one step.
int ReplayPlayback::StepsDue(int frameTime) {
    // A machine that cannot keep up plays slower, instead of falling ever further behind.
    constexpr int kMostStepsPerFrame = 32;
    const int stepsLeft = static_cast<int>(replay_.dTimes.size()) - nextStep_;
    if (stepsLeft == 0) return 1;

    unplayedTime_ += frameTime;
    int due = 0;
    for (; due < std::min(stepsLeft, kMostStepsPerFrame) && replay_.dTimes[nextStep_ + due] <= unplayedTime_; ++due) {
        unplayedTime_ -= replay_.dTimes[nextStep_ + due];
    }
    if (due == kMostStepsPerFrame) unplayedTime_ = 0;
    return due;
}

int ReplayPlayback::NextStepLength(int frameTime) {
    // Rewards come before the step they preceded: one noted after 10 steps has a 10 here and is
    // repeated when nextStep_ is 10, before the eleventh step is handed out. Those noted after the
    // last recorded step follow on the first call past the end.
    for (; nextReward_ < replay_.rewardSteps.size() && replay_.rewardSteps[nextReward_] <= nextStep_; ++nextReward_) {
        general_.RepeatReward(RewardAt(nextReward_));
    }
    return nextStep_ < std::ssize(replay_.dTimes) ? replay_.dTimes[nextStep_++] : frameTime;
}

Reward ReplayPlayback::RewardAt(std::size_t index) const {
    const int thingTypeId = replay_.rewardThingTypeIds[index];
    const int amount = replay_.rewardAmounts[index];
    if (thingTypeId == kNoId) return ResourceReward{replay_.rewardResourceTypeIds[index], amount};
    return ThingReward{thingTypeId, amount, {replay_.rewardPositionsX[index], replay_.rewardPositionsY[index]}};
}

}  // namespace tl
