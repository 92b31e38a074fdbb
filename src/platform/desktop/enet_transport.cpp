#include "platform/desktop/enet_transport.h"

#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace tl {
namespace {

// More than there are seats, so that the others can be told so, and enough that a caller from far away ends its
// handshake before callers who never answer make it the one who has waited longest (see KeepAPlaceFree).
constexpr std::size_t kMostCallers = 64;
// A caller holds its place for seconds before it must say a word, so one program that calls from many ports at once
// would otherwise fill every place. A machine is given a few: a joiner who calls anew before its last connection has
// lapsed, or two players behind one router.
constexpr int kMostPlacesForOneMachine = 4;
constexpr std::size_t kChannelCount = 1;
constexpr enet_uint8 kChannel = 0;
constexpr std::size_t kLargestMessage = 128 * 1024;

// How long the other machine may stay silent, in milliseconds. The reading thread answers for a frame that is held
// up, so only a machine that has gone runs out of it: ENet gives up at the first resend past it, about 11 s after
// the last word on the loopback, sooner than the lobby's patience for the next step.
constexpr enet_uint32 kPatienceForAnAnswer = 5000;
constexpr enet_uint32 kPatienceOnceConnected = 10000;

// How long the reading thread rests when nothing comes in, in milliseconds, so that resends and pings keep time.
constexpr int kLongestRest = 5;
// What that thread has read and a frame has yet to take. A game that stops taking lets the connection lapse, as it
// would if nobody read for it. Lawful traffic is a few small messages between two frames, so only a flood meets either
// bound; the bytes are eight of the largest messages, and no more than that waits for a frame that is held up.
constexpr std::size_t kMostWaitingEvents = 4096;
constexpr std::size_t kMostWaitingBytes = 8 * kLargestMessage;

void SetPatience(ENetPeer& peer, enet_uint32 patience) {
    enet_peer_timeout(&peer, ENET_PEER_TIMEOUT_LIMIT, patience, patience);
}

// What the frame asks of ENet: bytes to send, or else a farewell.
struct Request {
    ConnectionId connection;
    std::string bytes;
    std::optional<Farewell> farewell;
};

// A thread beside the frame keeps reading the socket while a host is open. A flood at the port would otherwise fill
// the socket's buffer in the time between two frames, and the other player's packets would be lost with the flood.
// ENet is used by whoever holds it: that thread while it reads, the frame at other times. The frame never waits for
// it: what the thread reads waits in order for the frame, and what the frame would send meanwhile waits for the thread.
class EnetTransport : public MessageTransport {
public:
    EnetTransport() : wake_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) { enet_initialize(); }

    ~EnetTransport() override {
        EnetTransport::Close(Farewell::Left);
        enet_deinitialize();
        ::close(wake_);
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
        // The connection is ours from the call on, so that the frame hears of a host who never answers.
        holders_[peer - host_->peers] = {NextSerial(), peer->connectID};
        StartReading();
        return true;
    }

    void Send(ConnectionId connection, std::string_view bytes) override {
        if (host_) Ask({connection, std::string(bytes), {}});
    }

    // What the reading thread has kept comes first, then what one call of the service finds: all that a flood can cost
    // the frame is that call.
    std::optional<TransportEvent> Poll() override {
        if (!host_) return std::nullopt;
        const std::unique_lock enet(enet_, std::try_to_lock);
        if (std::optional<TransportEvent> kept = TakeKept()) return kept;
        if (!enet) return std::nullopt;
        CarryOutRequests();
        return ServiceOnce();
    }

    // The farewell is sent once. Should it be lost, the other side runs out of patience instead.
    void Disconnect(ConnectionId connection, Farewell farewell) override {
        if (host_) Ask({connection, {}, farewell});
    }

    void Close(Farewell farewell) override {
        if (!host_) return;
        reading_ = {};
        CarryOutRequests();
        for (std::size_t i = 0; i < host_->peerCount; ++i) {
            enet_peer_disconnect_now(&host_->peers[i], static_cast<enet_uint32>(farewell));
        }
        enet_host_destroy(host_);
        host_ = nullptr;
        kept_.clear();
        keptBytes_ = 0;
    }

private:
    bool Open(const ENetAddress* listenAt, std::size_t peerCount) {
        Close(Farewell::Left);
        host_ = enet_host_create(listenAt, peerCount, kChannelCount, 0, 0);
        if (!host_) return false;
        host_->maximumPacketSize = kLargestMessage;
        callers_.assign(peerCount, {});
        holders_.assign(peerCount, {});
        return true;
    }

    void StartReading() {
        reading_ = std::jthread([this](const std::stop_token& stop) { Read(stop); });
    }

    void Ask(Request request) {
        {
            const std::lock_guard queues(queues_);
            requests_.push_back(std::move(request));
        }
        if (const std::unique_lock enet(enet_, std::try_to_lock); enet) {
            CarryOutRequests();
        } else {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
        }
    }

    std::optional<TransportEvent> TakeKept() {
        const std::lock_guard queues(queues_);
        if (kept_.empty()) return std::nullopt;
        TransportEvent event = std::move(kept_.front());
        kept_.pop_front();
        keptBytes_ -= event.bytes.size();
        return event;
    }

    // From here on, whoever calls holds ENet.

    void CarryOutRequests() {
        std::deque<Request> requests;
        {
            const std::lock_guard queues(queues_);
            requests.swap(requests_);
        }
        for (const Request& request : requests) {
            ENetPeer* const peer = PeerOf(request.connection);
            if (!peer) continue;
            if (request.farewell) {
                // ENet tells nobody of a connection that it ends at once, so the place is let go of here.
                enet_peer_disconnect_now(peer, static_cast<enet_uint32>(*request.farewell));
                holders_[request.connection.place] = {};
                continue;
            }
            ENetPacket* packet =
                enet_packet_create(request.bytes.data(), request.bytes.size(), ENET_PACKET_FLAG_RELIABLE);
            if (enet_peer_send(peer, kChannel, packet) != 0) enet_packet_destroy(packet);
        }
        if (!requests.empty()) enet_host_flush(host_);
    }

    std::uint32_t NextSerial() {
        if (++serialsGiven_ == 0) ++serialsGiven_;
        return serialsGiven_;
    }

    // The peer of a connection that still holds its place, or none once it has ended.
    ENetPeer* PeerOf(ConnectionId connection) const {
        if (connection.place < 0 || static_cast<std::size_t>(connection.place) >= host_->peerCount) return nullptr;
        const Holder& holder = holders_[connection.place];
        ENetPeer& peer = host_->peers[connection.place];
        const bool isThere = holder.serial != 0 && holder.serial == connection.serial &&
                             holder.connectId == peer.connectID && peer.state != ENET_PEER_STATE_DISCONNECTED;
        return isThere ? &peer : nullptr;
    }

    // A call of the service reads only so many datagrams.
    std::optional<TransportEvent> ServiceOnce() {
        using Kind = TransportEvent::Kind;
        ENetEvent event;
        const int serviced = enet_host_service(host_, &event, 0);
        KeepAPlaceFree();
        if (serviced <= 0) return std::nullopt;

        const auto place = static_cast<std::size_t>(event.peer - host_->peers);
        Holder& holder = holders_[place];
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (PlacesHeldFrom(event.peer->address) > kMostPlacesForOneMachine) {
                enet_peer_disconnect_now(event.peer, static_cast<enet_uint32>(Farewell::Refused));
                return std::nullopt;
            }
            SetPatience(*event.peer, kPatienceOnceConnected);
            // A serial of the transport's own: a caller may well repeat the number it chose.
            if (holder.serial == 0 || holder.connectId != event.peer->connectID) {
                holder = {NextSerial(), event.peer->connectID};
            }
            return TransportEvent{Kind::Connected, {static_cast<int>(place), holder.serial}};
        }
        const ConnectionId connection{static_cast<int>(place), holder.serial};
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // A caller whose handshake ended as it left was never told of, nor is its departure.
            holder = {};
            if (connection.serial == 0) return std::nullopt;
            return TransportEvent{Kind::Disconnected, connection, {}, static_cast<Farewell>(event.data)};
        }
        std::string bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
        enet_packet_destroy(event.packet);
        if (connection.serial == 0) return std::nullopt;
        return TransportEvent{Kind::Received, connection, std::move(bytes)};
    }

    // By connections whose handshake has ended, from any port: those still in their handshake are KeepAPlaceFree's.
    int PlacesHeldFrom(const ENetAddress& machine) const {
        int held = 0;
        for (std::size_t i = 0; i < host_->peerCount; ++i) {
            const ENetPeer& peer = host_->peers[i];
            const bool isConnected =
                peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
            if (isConnected && peer.address.host == machine.host) ++held;
        }
        return held;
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

    // On the reading thread.

    void Read(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            bool isInboxFull = false;
            bool mayHaveMore = false;
            {
                const std::lock_guard enet(enet_);
                CarryOutRequests();
                isInboxFull = IsInboxFull();
                if (!isInboxFull) {
                    std::optional<TransportEvent> event = ServiceOnce();
                    mayHaveMore = event || IsReadable();
                    if (event) Keep(std::move(*event));
                }
            }
            if (!mayHaveMore) Rest(isInboxFull);
        }
    }

    void Keep(TransportEvent event) {
        const std::lock_guard queues(queues_);
        keptBytes_ += event.bytes.size();
        kept_.push_back(std::move(event));
    }

    bool IsInboxFull() {
        const std::lock_guard queues(queues_);
        return kept_.size() >= kMostWaitingEvents || keptBytes_ >= kMostWaitingBytes;
    }

    bool IsReadable() const {
        pollfd socket{host_->socket, POLLIN, 0};
        return ::poll(&socket, 1, 0) > 0 && (socket.revents & POLLIN) != 0;
    }

    // Until a datagram comes, the frame asks for something, or a resend may be due. With the inbox full, nothing more
    // is read until the frame takes some.
    void Rest(bool isInboxFull) const {
        std::array<pollfd, 2> watched{{{wake_, POLLIN, 0}, {host_->socket, POLLIN, 0}}};
        if (::poll(watched.data(), isInboxFull ? 1 : 2, kLongestRest) > 0 && (watched[0].revents & POLLIN) != 0) {
            std::uint64_t asked = 0;
            [[maybe_unused]] const auto read = ::read(wake_, &asked, sizeof asked);
        }
    }

    // Who is in each place, by the number that the caller chose for its connection, and in which order they came.
    struct Caller {
        enet_uint32 connectId = 0;
        std::uint64_t arrival = 0;
    };

    // The connection in each place, from its arrival until its departure is read or the frame ends it; with the number
    // that its caller chose, as a check that ENet's peer is still the one that arrived.
    struct Holder {
        std::uint32_t serial = 0;  // none
        enet_uint32 connectId = 0;
    };

    const int wake_;  // written by the frame when the reading thread is to carry out its requests
    ENetHost* host_ = nullptr;
    std::vector<Caller> callers_;
    std::uint64_t callersSeen_ = 0;
    std::vector<Holder> holders_;
    std::uint32_t serialsGiven_ = 0;  // over every host that this transport opens
    std::mutex enet_;
    std::mutex queues_;  // over the three below
    std::deque<Request> requests_;
    std::deque<TransportEvent> kept_;
    std::size_t keptBytes_ = 0;
    std::jthread reading_;
};

}  // namespace

std::unique_ptr<MessageTransport> MakeEnetTransport() {
    return std::make_unique<EnetTransport>();
}

}  // namespace tl
