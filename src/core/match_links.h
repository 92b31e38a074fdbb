#pragma once

#include <string_view>
#include <variant>

#include "geometry/v2int.h"

namespace tl {

// The questions that the match has to ask of the layers above it.

// The other peers of a network match.
class LockstepLink {
public:
    virtual ~LockstepLink() = default;

    // 1 on the host, 2 on the client.
    virtual int LocalNetId() const = 0;
    // Whether every player's orders for the coming turn are in. Until then the match stands still.
    virtual bool EveryoneIsConfirmed() const = 0;
    // The turn has been carried out and counted: confirmations start over and the local orders go out.
    virtual void SendLocalPlayersOrders() = 0;
    // A game step begins, though it may yet have to wait for the turn. Step time is told only of such steps.
    virtual void OnStepAttempted() = 0;
};

// The saved games.
class MatchLoader {
public:
    virtual ~MatchLoader() = default;

    virtual bool Exists(std::string_view path) const = 0;
    virtual void Load(std::string_view path) = 0;
};

// What a rewarded video gives the local player in the middle of a match.
struct ResourceReward {
    int resourceTypeId = 0;
    int amount = 0;
};

struct ThingReward {
    int thingTypeId = 0;
    int count = 0;
    V2Int position;
};

using Reward = std::variant<ResourceReward, ThingReward>;

// What a replay needs besides the orders: the length of each single-player step, and the rewards between the steps.
class MatchTape {
public:
    virtual ~MatchTape() = default;

    // Asked each frame. A playback keeps the pace of the recording, whatever the frame rate.
    virtual int StepsDue(int /*frameTime*/) { return 1; }
    // Asked before each step. A recording notes the frame's time and returns it; a playback grants the rewards that
    // are due and returns the recorded time.
    virtual int NextStepLength(int frameTime) = 0;
    virtual void NoteReward(const Reward& reward) = 0;
};

}  // namespace tl
