#include "sockets/proving_caller.h"

#include <enet/enet.h>

#include <optional>
#include <span>

#include "platform/desktop/enet_wire.h"

namespace tl {
namespace {

// Only a proof from the address called, naming a call still unanswered, is taken; ENet reads no proof itself.
int ENET_CALLBACK TakeProof(ENetHost* host, ENetEvent* /*event*/) {
    const std::optional<ProofOfAddress> proof =
        ReadProofDatagram(std::span<const enet_uint8>(host->receivedData, host->receivedDataLength));
    if (!proof) return 0;
    for (std::size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer& peer = host->peers[i];
        if (peer.state != ENET_PEER_STATE_CONNECTING || peer.connectID != proof->callNumber ||
            peer.address.host != host->receivedAddress.host || peer.address.port != host->receivedAddress.port) {
            continue;
        }
        const ENetAddress called = peer.address;
        const std::size_t channels = peer.channelCount;
        enet_peer_reset(&peer);
        enet_host_connect(host, &called, channels, proof->proof);
        break;
    }
    return 1;
}

}  // namespace

void CallAsTheTransportDoes(ENetHost& host) {
    SignDatagrams(host);
    host.intercept = &TakeProof;
}

}  // namespace tl
