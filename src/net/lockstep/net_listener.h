#pragma once

#include "platform/message_transport.h"

namespace tl {

// What network play has to tell the player.
class NetListener {
public:
    virtual ~NetListener() = default;

    // The match is running, without waiting for a briefing.
    virtual void OnNetworkMatchStarted() = 0;
    // The peers' matches have parted, and this one is paused.
    virtual void OnCheckSumMismatch() = 0;
    // The match has just been ended because the other peer is gone.
    virtual void OnPeerGone(Farewell farewell) = 0;
};

}  // namespace tl
