#include "platform/desktop/enet_transport.h"

#include <enet/enet.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace tl {
namespace {

constexpr std::size_t kMostCallers = 8;  // more than there are seats, so that the others can be told so
constexpr std::size_t kChannelCount = 1;
constexpr enet_uint8 kChannel = 0;
constexpr std::size_t kLargestMessage = 128 * 1024;

// How long the other machine may stay silent, in milliseconds.
constexpr enet_uint32 kPatienceForAnAnswer = 5000;
constexpr enet_uint32 kPatienceOnceConnected = 30000;

// How long the reading thread rests when nothing comes in, in milliseconds, so that resends and pings keep time.
constexpr int kLongestRest = 5;
// What that thread has read and a frame has yet to take. A game that stops taking lets the connection lapse, as it
// would if nobody read for it.
constexpr std::size_t kMostWaitingEvents = 4096;

void SetPatience(ENetPeer& peer, enet_uint32 patience) {
    enet_peer_timeout(&peer, ENET_PEER_TIMEOUT_LIMIT, patience, patience);
}

// A thread beside the frame keeps reading the socket while a host is open. A flood at the port would otherwise fill
// the socket's buffer in the time between two frames, and the other player's packets would be lost with the flood.
// The frame and that thread take turns at ENet, and what the thread reads waits for the frame in order.
class EnetTransport : public MessageTransport {
public:
    EnetTransport() { enet_initialize(); }

    ~EnetTransport() override {
        EnetTransport::Close(Farewell::Left);
        enet_deinitialize();
    }

    bool Listen(std::uint16_t port) override {
        const ENetAddress anywhere{ENET_HOST_ANY, port};
        if (!Open(&anywhere, kMostCallers)) return false;
        StartReading();
        return true;
    }

    bool Connect(std::string_view address, std::uint16_t port) override {
        ENetAddress target{ENET_HOST_ANY, port};
        if (enet_address_set_host(&target, std::string(address).c_str()) != 0 || !Open(nullptr, 1)) return false;
        ENetPeer* peer = enet_host_connect(host_, &target, kChannelCount, 0);
        if (!peer) return false;
        SetPatience(*peer, kPatienceForAnAnswer);
        StartReading();
        return true;
    }

    void Send(ConnectionId connection, std::string_view bytes) override {
        if (!host_) return;
        const FramesTurn turn(*this);
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(&host_->peers[connection], kChannel, packet) != 0) enet_packet_destroy(packet);
        enet_host_flush(host_);
    }

    // What the reading thread has kept comes first, then what one call of the service finds: all that a flood can cost
    // the frame is that call.
    std::optional<TransportEvent> Poll() override {
        if (!host_) return std::nullopt;
        const FramesTurn turn(*this);
        if (events_.empty()) return ServiceOnce();
        TransportEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

    // The farewell is sent once. Should it be lost, the other side runs out of patience instead.
    void Disconnect(ConnectionId connection, Farewell farewell) override {
        if (!host_) return;
        const FramesTurn turn(*this);
        enet_peer_disconnect_now(&host_->peers[connection], static_cast<enet_uint32>(farewell));
    }

    void Close(Farewell farewell) override {
        if (!host_) return;
        reading_ = {};
        for (std::size_t i = 0; i < host_->peerCount; ++i) {
            enet_peer_disconnect_now(&host_->peers[i], static_cast<enet_uint32>(farewell));
        }
        enet_host_destroy(host_);
        host_ = nullptr;
        events_.clear();
    }

private:
    // The frame's hold on ENet. The reading thread stands aside while the frame waits, so that a flood, which keeps
    // that thread busy, cannot keep the frame waiting.
    class FramesTurn {
    public:
        explicit FramesTurn(EnetTransport& transport) : transport_(transport) {
            transport_.frameWaits_ = true;
            transport_.mutex_.lock();
            transport_.frameWaits_ = false;
        }
        ~FramesTurn() { transport_.mutex_.unlock(); }
        FramesTurn(const FramesTurn&) = delete;
        FramesTurn& operator=(const FramesTurn&) = delete;

    private:
        EnetTransport& transport_;
    };

    bool Open(const ENetAddress* listenAt, std::size_t peerCount) {
        Close(Farewell::Left);
        host_ = enet_host_create(listenAt, peerCount, kChannelCount, 0, 0);
        if (!host_) return false;
        host_->maximumPacketSize = kLargestMessage;
        callers_.assign(peerCount, {});
        return true;
    }

    void StartReading() {
        reading_ = std::jthread([this](const std::stop_token& stop) { Read(stop); });
    }

    // On the reading thread.
    void Read(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            bool isInboxFull = false;
            bool mayHaveMore = false;
            {
                const std::lock_guard lock(mutex_);
                isInboxFull = events_.size() >= kMostWaitingEvents;
                if (!isInboxFull) {
                    std::optional<TransportEvent> event = ServiceOnce();
                    mayHaveMore = event || IsReadable();
                    if (event) events_.push_back(std::move(*event));
                }
            }
            while (frameWaits_) std::this_thread::yield();
            if (!mayHaveMore) Rest(isInboxFull);
        }
    }

    // A call of the service reads only so many datagrams. Whoever calls this holds the mutex.
    std::optional<TransportEvent> ServiceOnce() {
        using Kind = TransportEvent::Kind;
        ENetEvent event;
        const int serviced = enet_host_service(host_, &event, 0);
        KeepAPlaceFree();
        if (serviced <= 0) return std::nullopt;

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

    // A caller who asks for a connection and never answers would hold its place until its patience ran out, and a few
    // such would keep every honest joiner out. So a place is kept free: once the last is taken, the caller who has
    // waited longest for its handshake to end is sent away. A connected peer is never sent away for another.
    void KeepAPlaceFree() {
        ENetPeer* longestWaiting = nullptr;
        bool isAPlaceFree = false;
        for (std::size_t i = 0; i < host_->peerCount; ++i) {
            ENetPeer& peer = host_->peers[i];
            isAPlaceFree = isAPlaceFree || peer.state == ENET_PEER_STATE_DISCONNECTED;
            if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
            Caller& caller = callers_[i];
            if (caller.connectId != peer.connectID) caller = {peer.connectID, ++callersSeen_};
            if (!longestWaiting || caller.arrival < callers_[longestWaiting - host_->peers].arrival) {
                longestWaiting = &peer;
            }
        }
        if (!isAPlaceFree && longestWaiting) enet_peer_reset(longestWaiting);
    }

    bool IsReadable() const {
        pollfd socket{host_->socket, POLLIN, 0};
        return ::poll(&socket, 1, 0) > 0 && (socket.revents & POLLIN) != 0;
    }

    // Until a datagram comes or a resend is due. With the inbox full, nothing more is read until the frame takes some.
    void Rest(bool isInboxFull) const {
        if (isInboxFull) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kLongestRest));
        } else {
            pollfd socket{host_->socket, POLLIN, 0};
            ::poll(&socket, 1, kLongestRest);
        }
    }

    // Who is in each place, by the number that the caller chose for its connection, and in which order they came.
    struct Caller {
        enet_uint32 connectId = 0;
        std::uint64_t arrival = 0;
    };

    ENetHost* host_ = nullptr;
    std::vector<Caller> callers_;
    std::uint64_t callersSeen_ = 0;
    std::mutex mutex_;
    std::atomic<bool> frameWaits_ = false;
    std::deque<TransportEvent> events_;
    std::jthread reading_;
};

}  // namespace

std::unique_ptr<MessageTransport> MakeEnetTransport() {
    return std::make_unique<EnetTransport>();
}

}  // namespace tl
