#include "platform/desktop/patience.h"

#include <enet/time.h>

namespace tl {
namespace {

// ENet's first wait before it sends a reliable command again: a round trip and four times its variance.
enet_uint32 FirstResendWait(const ENetPeer& peer) {
    return peer.roundTripTime + 4 * peer.roundTripTimeVariance;
}

}  // namespace

void Patience::Set(ENetPeer& peer, enet_uint32 patience) {
    enet_peer_timeout(&peer, ENET_PEER_TIMEOUT_LIMIT, patience, patience);
}

void Patience::Open(std::size_t places) {
    askedAgainAt_.assign(places, 0);
    lookedOverAt_ = 0;
}

bool Patience::IsTimeToLookOver(const ENetHost& host) const {
    return ENET_TIME_DIFFERENCE(host.serviceTime, lookedOverAt_) >= kLookingOver;
}

// A connection that has yet to answer anything is ENet's to time out.
std::vector<int> Patience::LookOver(ENetHost& host, const std::function<bool(int)>& isSeat) {
    const enet_uint32 now = host.serviceTime;
    lookedOverAt_ = now;
    std::vector<int> outlasted;
    for (std::size_t each = 0; each < host.peerCount; ++each) {
        ENetPeer& peer = host.peers[each];
        const auto place = static_cast<int>(each);
        if (peer.state != ENET_PEER_STATE_CONNECTED || peer.lastReceiveTime == 0) continue;
        const enet_uint32 patience = isSeat(place) ? kWithTheSeat : kOnceConnected;
        // ENet's own count of its resends keeps to the same, as the seat comes and goes.
        if (peer.timeoutMaximum != patience) Set(peer, patience);
        const enet_uint32 silence = ENET_TIME_DIFFERENCE(now, peer.lastReceiveTime);
        enet_uint32& askedAgainAt = askedAgainAt_[each];
        if (silence > patience) {
            outlasted.push_back(place);
        } else if (silence >= kAskingAgain && ENET_TIME_DIFFERENCE(now, askedAgainAt) >= kAskingAgain) {
            enet_peer_ping(&peer);
            askedAgainAt = now;
        } else if (askedAgainAt != 0 && ENET_TIME_LESS(askedAgainAt, peer.lastReceiveTime)) {
            askedAgainAt = 0;
            SendAgainAtOnce(peer, now);
        }
    }
    return outlasted;
}

// Once a machine answers after a silence, what waits for its answer goes again at once. ENet would send it again only
// at the end of its last wait, which has doubled with each resend in the silence: a match whose network fell silent for
// 31 s stood still for 16 s more, and one silent for 12 s for another 9 to 12 s.
void Patience::SendAgainAtOnce(ENetPeer& peer, enet_uint32 now) {
    for (ENetListIterator each = enet_list_begin(&peer.sentReliableCommands);
         each != enet_list_end(&peer.sentReliableCommands); each = enet_list_next(each)) {
        reinterpret_cast<ENetOutgoingCommand*>(each)->roundTripTimeout = FirstResendWait(peer);
    }
    peer.nextTimeout = now;
}

}  // namespace tl
