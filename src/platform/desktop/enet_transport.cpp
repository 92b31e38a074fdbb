#include "platform/desktop/enet_transport.h"

#include <enet/enet.h>

namespace tl {
namespace {

constexpr std::size_t kMostCallers = 8;  // more than there are seats, so that the others can be told so
constexpr std::size_t kChannelCount = 1;
constexpr enet_uint8 kChannel = 0;
constexpr std::size_t kLargestMessage = 128 * 1024;

// How long the other machine may stay silent, in milliseconds.
constexpr enet_uint32 kPatienceForAnAnswer = 5000;
constexpr enet_uint32 kPatienceOnceConnected = 30000;

void SetPatience(ENetPeer& peer, enet_uint32 patience) {
    enet_peer_timeout(&peer, ENET_PEER_TIMEOUT_LIMIT, patience, patience);
}

class EnetTransport : public MessageTransport {
public:
    EnetTransport() { enet_initialize(); }

    ~EnetTransport() override {
        EnetTransport::Close(Farewell::Left);
        enet_deinitialize();
    }

    bool Listen(std::uint16_t port) override {
        const ENetAddress anywhere{ENET_HOST_ANY, port};
        return Open(&anywhere, kMostCallers);
    }

    bool Connect(std::string_view address, std::uint16_t port) override {
        ENetAddress target{ENET_HOST_ANY, port};
        if (enet_address_set_host(&target, std::string(address).c_str()) != 0 || !Open(nullptr, 1)) return false;
        ENetPeer* peer = enet_host_connect(host_, &target, kChannelCount, 0);
        if (peer) SetPatience(*peer, kPatienceForAnAnswer);
        return peer != nullptr;
    }

    void Send(ConnectionId connection, std::string_view bytes) override {
        if (!host_) return;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(&host_->peers[connection], kChannel, packet) != 0) enet_packet_destroy(packet);
        enet_host_flush(host_);
    }

    std::optional<TransportEvent> Poll() override {
        using Kind = TransportEvent::Kind;
        ENetEvent event;
        if (!host_ || enet_host_service(host_, &event, 0) <= 0) return std::nullopt;

        const auto connection = static_cast<ConnectionId>(event.peer - host_->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            SetPatience(*event.peer, kPatienceOnceConnected);
            return TransportEvent{Kind::Connected, connection};
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            return TransportEvent{Kind::Disconnected, connection, {}, static_cast<Farewell>(event.data)};
        }
        std::string bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
        enet_packet_destroy(event.packet);
        return TransportEvent{Kind::Received, connection, std::move(bytes)};
    }

    // The farewell is sent once. Should it be lost, the other side runs out of patience instead.
    void Disconnect(ConnectionId connection, Farewell farewell) override {
        if (host_) enet_peer_disconnect_now(&host_->peers[connection], static_cast<enet_uint32>(farewell));
    }

    void Close(Farewell farewell) override {
        if (!host_) return;
        for (std::size_t i = 0; i < host_->peerCount; ++i) Disconnect(static_cast<ConnectionId>(i), farewell);
        enet_host_destroy(host_);
        host_ = nullptr;
    }

private:
    bool Open(const ENetAddress* listenAt, std::size_t peerCount) {
        Close(Farewell::Left);
        host_ = enet_host_create(listenAt, peerCount, kChannelCount, 0, 0);
        if (host_) host_->maximumPacketSize = kLargestMessage;
        return host_ != nullptr;
    }

    ENetHost* host_ = nullptr;
};

}  // namespace

std::unique_ptr<MessageTransport> MakeEnetTransport() {
    return std::make_unique<EnetTransport>();
}

}  // namespace tl
