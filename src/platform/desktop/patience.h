#pragma once

#include <enet/enet.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace tl {

// How long the transport waits for a machine that has fallen silent, by ENet's own clock. The reading thread answers
// for a frame that is held up, so only a machine that has gone, or a network that has fallen silent, runs out of it.
// ENet itself looks only as it sends its last ping again, at intervals that double from the time of a round trip: 40
// ms each way, it had not given up 15 s after the last word, and after a silence of 8 s it would not have sent again
// before its patience ran out. So a connected machine is let go of once the last answer from it is as old as its
// patience, and asked again each second while it says nothing, so that a connection outlives a network that falls
// silent for less. A caller who has no seat is let go of 10 s after it fell silent. The seat is waited for longer: a
// router that restarts, a wireless link that finds its way back or a laptop whose lid is shut for a moment silence the
// network for half a minute, and the first answer after it takes another second or so to come. In the lobby a host
// that has gone is told of sooner, by the lobby's own patience for the next step.
class Patience {
public:
    // In milliseconds.
    static constexpr enet_uint32 kForAnAnswer = 5000;  // a call's, which ENet itself times out
    static constexpr enet_uint32 kOnceConnected = 10000;
    static constexpr enet_uint32 kWithTheSeat = 35000;
    static constexpr enet_uint32 kAskingAgain = 1000;
    // How often every place is looked over, for this and for what ENet has let go of without a word: both count whole
    // seconds.
    static constexpr enet_uint32 kLookingOver = 250;

    static void Set(ENetPeer& peer, enet_uint32 patience);

    // For a host with `places`.
    void Open(std::size_t places);
    // A new connection at the place has yet to be asked again.
    void Arrived(int place) { askedAgainAt_[place] = 0; }
    // By the last service's time.
    bool IsTimeToLookOver(const ENetHost& host) const;
    // Asks again of each connected machine that has been silent for a second, sends again at once what waits for the
    // answer of one that has answered after a silence, and gives the places of those whose silence has outlasted
    // patience, for them to be let go of.
    std::vector<int> LookOver(ENetHost& host, const std::function<bool(int)>& isSeat);

private:
    static void SendAgainAtOnce(ENetPeer& peer, enet_uint32 now);

    std::vector<enet_uint32> askedAgainAt_;  // by place; 0 once the machine has answered since
    enet_uint32 lookedOverAt_ = 0;
};

}  // namespace tl
