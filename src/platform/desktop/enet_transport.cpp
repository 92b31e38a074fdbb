#include "platform/desktop/enet_transport.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/door.h"

namespace tl {
namespace {

// More than there are seats, so that the others can be told so, and enough that a caller from far away ends its
// handshake while calls that never end theirs come and take its place from one another.
constexpr int kMostCallers = 64;
// Of those places, how many callers that have ended their handshakes may hold beside the seat. The 16 left are for
// calls still in their handshakes, whatever crowd holds the rest: a joiner's call gives its place up only to the 16th
// call after it, so at a round trip of 300 ms it still ends its handshake beside 50 calls a second that never end
// theirs, and at the loopback's fraction of a millisecond beside any rate that the reading thread keeps up with. Once
// it has ended its handshake, it gives its place up only after 47 others have ended theirs.
constexpr int kMostConnected = 47;
constexpr std::size_t kChannelCount = 1;
constexpr enet_uint8 kChannel = 0;
constexpr std::size_t kLargestMessage = 128 * 1024;

// How long the other machine may stay silent, in milliseconds. The reading thread answers for a frame that is held
// up, so only a machine that has gone, or a network that has fallen silent, runs out of it. ENet itself looks only as
// it sends its last ping again, at intervals that double from the time of a round trip: 40 ms each way, it had not
// given up 15 s after the last word, and after a silence of 8 s it would not have sent again before its patience ran
// out. So the reading thread lets go of a connected machine once the last answer from it is as old as its patience,
// and asks again each second while it hears nothing, so that a connection outlives a network that falls silent for
// less. A caller who has no seat is let go of 10 s after it fell silent. The seat is waited for longer: a router that
// restarts, a wireless link that finds its way back or a laptop whose lid is shut for a moment silence the network
// for half a minute, and the first answer after it takes another second or so to come. In the lobby a host that has
// gone is told of sooner, by the lobby's own patience for the next step.
constexpr enet_uint32 kPatienceForAnAnswer = 5000;
constexpr enet_uint32 kPatienceOnceConnected = 10000;
constexpr enet_uint32 kPatienceWithTheSeat = 35000;
constexpr enet_uint32 kAskingAgain = 1000;
// How often the reading thread looks over every place for those two, and for what ENet has let go of without a word,
// in milliseconds: both count whole seconds.
constexpr enet_uint32 kLookingOver = 250;

// How long the reading thread rests when nothing comes in, in milliseconds, so that resends and pings keep time.
constexpr int kLongestRest = 5;
// What that thread has read and a frame has yet to take. A game that stops taking lets the connection lapse, as it
// would if nobody read for it. Lawful traffic is a few small messages between two frames, so only a flood meets either
// bound; the bytes are eight of the largest messages, and no more than that waits for a frame that is held up.
constexpr std::size_t kMostWaitingEvents = 4096;
constexpr std::size_t kMostWaitingBytes = 8 * kLargestMessage;

// What ENet keeps for one connection before the reading thread takes it: the pieces of messages yet to be finished,
// and messages that came early and wait for those before them. A datagram that would make it keep more is dropped
// unread, so that a lawful sender sends it again once the host has caught up. The seat may send the largest
// messages; a caller, who has only its lobby call to make, small ones. What the other callers have sent and the frame
// has yet to take is a few messages for each; more waits at the caller's side. Measured over the loopback, the first
// pieces of 256 of the largest messages make the host keep 0.25 MiB more for the seat and nothing for a caller; 28,000
// empty messages that wait for one before them, 0.18 MiB for the seat and 0.34 MiB for 60 callers together.
struct Allowance {
    std::size_t largestMessage;
    std::size_t waitingBytes;
    std::size_t waitingCommands;  // in each of ENet's queues for the connection
    std::size_t messagesForTheFrame;
};
constexpr Allowance kSeatsAllowance{kLargestMessage, 2 * kLargestMessage, 1024, kMostWaitingEvents};
constexpr Allowance kCallersAllowance{1024, 2048, 16, 8};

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
// Only that thread reads; the frame may send through ENet while the thread rests. The frame never waits for it: what
// the thread reads waits in order for the frame, and what the frame would send meanwhile waits for the thread.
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
        const auto place = static_cast<int>(peer - host_->peers);
        holders_[place] = {NextSerial(), peer->connectID};
        Seat(ConnectionId{place, holders_[place].serial});
        StartReading();
        return true;
    }

    void Send(ConnectionId connection, std::string_view bytes) override {
        if (host_) Ask({connection, std::string(bytes), {}});
    }

    // Only what the reading thread has kept: that thread alone reads for ENet, so that all a flood at the port can
    // cost the frame is taking what came of it.
    std::optional<TransportEvent> Poll() override {
        if (!host_) return std::nullopt;
        return TakeKept();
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
        const std::lock_guard queues(queues_);
        seatsEvents_.clear();
        othersEvents_.clear();
        seatsBytes_ = 0;
        seated_.reset();
        seatForTheReader_ = 0;
    }

    void Seat(std::optional<ConnectionId> seated) override {
        const std::lock_guard queues(queues_);
        seated_ = seated;
        seatForTheReader_ = Packed(seated);
        if (!seated) return;
        // What it said before it had the seat comes first, in order.
        for (auto each = othersEvents_.begin(); each != othersEvents_.end();) {
            if (each->connection != *seated) {
                ++each;
                continue;
            }
            Forget(*each);
            seatsBytes_ += each->bytes.size();
            seatsEvents_.push_back(std::move(*each));
            each = othersEvents_.erase(each);
        }
    }

private:
    bool Open(const ENetAddress* listenAt, std::size_t peerCount) {
        Close(Farewell::Left);
        host_ = enet_host_create(listenAt, peerCount, kChannelCount, 0, 0);
        if (!host_) return false;
        host_->maximumPacketSize = kLargestMessage;
        host_->intercept = &EnetTransport::Intercept;
        holders_.assign(peerCount, {});
        waitingFrom_ = std::vector<std::atomic<std::size_t>>(peerCount);
        askedAgainAt_.assign(peerCount, 0);
        isListening_ = listenAt != nullptr;
        door_.reset();
        if (isListening_) door_.emplace(static_cast<int>(peerCount), kMostConnected);
        doorsSeat_ = 0;
        letIn_.reset();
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

    // The seat's first.
    std::optional<TransportEvent> TakeKept() {
        const std::lock_guard queues(queues_);
        if (!seatsEvents_.empty()) {
            TransportEvent event = std::move(seatsEvents_.front());
            seatsEvents_.pop_front();
            seatsBytes_ -= event.bytes.size();
            return event;
        }
        if (othersEvents_.empty()) return std::nullopt;
        TransportEvent event = std::move(othersEvents_.front());
        othersEvents_.pop_front();
        Forget(event);
        return event;
    }

    // The share of a caller's place in what waits for the frame, as one of its events leaves.
    void Forget(const TransportEvent& event) {
        if (event.kind == TransportEvent::Kind::Received) --waitingFrom_[event.connection.place];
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
                // ENet tells nobody of a connection that it ends at once, so the place is let go of here, and what
                // the caller sent that the frame has yet to take is let go of with it.
                enet_peer_disconnect_now(peer, static_cast<enet_uint32>(*request.farewell));
                holders_[request.connection.place] = {};
                if (door_) door_->Free(request.connection.place);
                const std::lock_guard queues(queues_);
                std::erase_if(othersEvents_, [this, &request](const TransportEvent& event) {
                    if (event.connection != request.connection) return false;
                    Forget(event);
                    return true;
                });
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
        servicing_ = this;
        const int serviced = enet_host_service(host_, &event, 0);
        servicing_ = nullptr;
        host_->maximumPacketSize = kSeatsAllowance.largestMessage;
        if (door_) LookForTheLastLetIn();
        if (serviced <= 0) return std::nullopt;

        const auto place = static_cast<std::size_t>(event.peer - host_->peers);
        Holder& holder = holders_[place];
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (door_ && IsSentAwayAsItsHandshakeEnds(static_cast<int>(place))) return std::nullopt;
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
            if (door_) door_->Free(static_cast<int>(place));
            if (connection.serial == 0) return std::nullopt;
            return TransportEvent{Kind::Disconnected, connection, {}, static_cast<Farewell>(event.data)};
        }
        std::string bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
        enet_packet_destroy(event.packet);
        if (connection.serial == 0) return std::nullopt;
        return TransportEvent{Kind::Received, connection, std::move(bytes)};
    }

    // Read without a lock: the frame names the seat seldom, and this is asked of every datagram.
    bool IsSeat(ConnectionId connection) const {
        return connection.serial != 0 && seatForTheReader_ == Packed(connection);
    }

    static std::uint64_t Packed(std::optional<ConnectionId> connection) {
        if (!connection) return 0;
        return std::uint64_t{static_cast<std::uint32_t>(connection->place)} << 32 | connection->serial;
    }

    static std::int64_t Now() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    // ENet hands each datagram here before it reads it. Only the thread that holds ENet services it.
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent* /*event*/) {
        return servicing_ && servicing_->host_ == host && servicing_->IsTurnedAway() ? 1 : 0;
    }

    bool IsTurnedAway() {
        enet_uint16 peerId = 0;
        if (host_->receivedDataLength < sizeof peerId) return false;
        std::memcpy(&peerId, host_->receivedData, sizeof peerId);
        peerId = ntohs(peerId);
        // Nothing here compresses, so ENet drops what says it is compressed, and it costs nobody a place.
        if ((peerId & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) return true;
        const bool hasSentTime = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
        const std::size_t headerSize = hasSentTime ? sizeof(ENetProtocolHeader) : sizeof peerId;
        const std::size_t place = peerId & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
        if (place == ENET_PROTOCOL_MAXIMUM_PEER_ID) {
            ENetProtocolConnect connect{};
            if (host_->receivedDataLength < headerSize + sizeof connect) return false;
            std::memcpy(&connect, host_->receivedData + headerSize, sizeof connect);
            const bool isACall = (connect.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
            // ENet itself refuses a call for no channel or for more than it can number, and nobody need make room.
            const enet_uint32 channels = ntohl(connect.channelCount);
            const bool isLawful =
                channels >= ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT && channels <= ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT;
            return isListening_ && isACall && isLawful && IsTurnedAwayAtTheDoor(connect);
        }
        if (place >= host_->peerCount) return false;
        ENetPeer& peer = host_->peers[place];
        const bool isFromThePeer =
            peer.address.host == host_->receivedAddress.host && peer.address.port == host_->receivedAddress.port;
        if (!isFromThePeer || peer.state == ENET_PEER_STATE_DISCONNECTED) return false;

        const bool isSeat = IsSeat({static_cast<int>(place), holders_[place].serial});
        const Allowance& allowance = isSeat ? kSeatsAllowance : kCallersAllowance;
        host_->maximumPacketSize = allowance.largestMessage;
        host_->maximumWaitingData = allowance.waitingBytes;
        if (CommandsIn(headerSize) > ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS) return true;
        if (HoldsMoreThan(peer, allowance.waitingCommands)) return true;
        return !isSeat && waitingFrom_[place] >= allowance.messagesForTheFrame;
    }

    // ENet never puts more in a datagram than it sends at once, while one that is packed with empty messages would
    // make it set up hundreds of them at a time.
    std::size_t CommandsIn(std::size_t headerSize) const {
        const enet_uint8* const data = host_->receivedData;
        const std::size_t size = host_->receivedDataLength;
        std::size_t count = 0;
        for (std::size_t at = headerSize; at + sizeof(ENetProtocolCommandHeader) <= size; ++count) {
            ENetProtocol command{};
            // ENet reads no further than a command it does not know, and knows the size of no other.
            const int kind = data[at] & ENET_PROTOCOL_COMMAND_MASK;
            if (kind >= ENET_PROTOCOL_COMMAND_COUNT) break;
            const std::size_t commandSize = enet_protocol_command_size(static_cast<enet_uint8>(kind));
            if (commandSize == 0 || commandSize > sizeof command || at + commandSize > size) break;
            std::memcpy(&command, data + at, commandSize);
            at += commandSize;
            if (kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) at += ntohs(command.sendReliable.dataLength);
            if (kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) at += ntohs(command.sendUnreliable.dataLength);
            if (kind == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) at += ntohs(command.sendUnsequenced.dataLength);
            if (kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
                at += ntohs(command.sendFragment.dataLength);
            }
        }
        return count;
    }

    static bool IsLongerThan(ENetList& list, std::size_t most) {
        std::size_t length = 0;
        for (ENetListIterator each = enet_list_begin(&list); each != enet_list_end(&list);
             each = enet_list_next(each)) {
            if (++length > most) return true;
        }
        return false;
    }

    // Messages of no length count for nothing in ENet's own measure of what it keeps, but each costs an allocation.
    static bool HoldsMoreThan(ENetPeer& peer, std::size_t most) {
        if (IsLongerThan(peer.dispatchedCommands, most) || IsLongerThan(peer.acknowledgements, most)) return true;
        for (std::size_t i = 0; peer.channels && i < peer.channelCount; ++i) {
            ENetChannel& channel = peer.channels[i];
            if (IsLongerThan(channel.incomingReliableCommands, most)) return true;
            if (IsLongerThan(channel.incomingUnreliableCommands, most)) return true;
        }
        return false;
    }

    // The door decides, and what it decides is carried out here: a caller turned away is answered with a farewell that
    // ENet's caller reads as the end of its call, and no place is set up for it.
    bool IsTurnedAwayAtTheDoor(const ENetProtocolConnect& connect) {
        const ENetAddress& from = host_->receivedAddress;
        LookForTheLastLetIn();
        TellTheDoorOfTheSeat();
        // ENet keeps the number as it travels.
        const Door::Caller caller{from.host, from.port, connect.connectID};
        const Door::Answer answer = door_->Call(caller, Now());
        if (answer.way == Door::Answer::Way::Unanswered) return true;
        if (answer.way == Door::Answer::Way::TurnAway) {
            TurnAway(from, connect.outgoingPeerID, 0, answer.told);
            return true;
        }
        if (answer.givesWay) SendAway(*answer.givesWay, answer.told);
        if (answer.way == Door::Answer::Way::LetIn) letIn_ = {answer.place, caller};
        return false;
    }

    bool IsSentAwayAsItsHandshakeEnds(int place) {
        TellTheDoorOfTheSeat();
        const Door::Caller caller = CallerIn(host_->peers[place]);
        if (door_->HolderOf(place) != Door::Holder::Calling || door_->CallerAt(place) != caller) {
            door_->Arrived(place, caller);
        }
        const std::optional<int> givesWay = door_->HandshakeEnded(place, Now());
        if (givesWay) SendAway(*givesWay, Farewell::Crowded);
        return givesWay == place;
    }

    static Door::Caller CallerIn(const ENetPeer& peer) {
        return {peer.address.host, peer.address.port, peer.connectID};
    }

    // As a disconnection without an answer asked for. `place` and `session` are as the caller numbered them, in the
    // order that they travel. A caller still in its handshake reads it as well as a connected one: until it has heard
    // the host's answer it takes a farewell from any session, and after, it has the session that the farewell bears.
    void TurnAway(const ENetAddress& caller, enet_uint16 place, enet_uint8 session, Farewell told) const {
        struct {
            enet_uint16 peerId;
            ENetProtocolDisconnect disconnect;
        } ENET_PACKED farewell{};
        farewell.peerId =
            htons(static_cast<enet_uint16>(ntohs(place) | (session << ENET_PROTOCOL_HEADER_SESSION_SHIFT)));
        farewell.disconnect.header.command = ENET_PROTOCOL_COMMAND_DISCONNECT;
        farewell.disconnect.header.channelID = 0xFF;
        farewell.disconnect.data = htonl(static_cast<enet_uint32>(told));
        ENetBuffer buffer{&farewell, sizeof farewell};
        enet_socket_send(host_->socket, &caller, &buffer, 1);
    }

    // The caller at `place` gives it up, and is told why. ENet tells nobody of a connection that it resets; the frame,
    // if it had heard of the caller, hears that nothing lawful came.
    void SendAway(int place, Farewell told) {
        ENetPeer& peer = host_->peers[place];
        if (peer.state != ENET_PEER_STATE_DISCONNECTED) {
            TurnAway(peer.address, htons(peer.outgoingPeerID), peer.outgoingSessionID, told);
            enet_peer_reset(&peer);
        }
        if (const std::uint32_t serial = std::exchange(holders_[place].serial, 0); serial != 0) {
            Keep({TransportEvent::Kind::Disconnected, {place, serial}, {}, Farewell::None});
        }
    }

    // ENet puts a call into the lowest place that it has free, as the door does, unless it has let go of places that
    // the door takes to be held: a caller in its handshake that gave up, or for whom ENet's patience ran out, is let go
    // of without a word. So each call let in is looked for where the door put it, before the door decides again.
    void LookForTheLastLetIn() {
        if (!letIn_) return;
        const ENetPeer& peer = host_->peers[letIn_->place];
        const bool isThere = peer.state != ENET_PEER_STATE_DISCONNECTED && CallerIn(peer) == letIn_->caller;
        letIn_.reset();
        if (!isThere) PutTheDoorRight();
    }

    // Whatever ENet holds, where the door thought otherwise.
    void PutTheDoorRight() {
        for (int place = 0; place < door_->Places(); ++place) {
            if (host_->peers[place].state == ENET_PEER_STATE_DISCONNECTED) door_->Free(place);
        }
        for (int place = 0; place < door_->Places(); ++place) {
            const ENetPeer& peer = host_->peers[place];
            if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
            const Door::Caller caller = CallerIn(peer);
            if (door_->HolderOf(place) == Door::Holder::Nobody || door_->CallerAt(place) != caller) {
                door_->Arrived(place, caller);
            }
        }
    }

    // The seat that the frame last named, as long as its connection holds the place.
    void TellTheDoorOfTheSeat() {
        const std::uint64_t seat = seatForTheReader_;
        if (seat == doorsSeat_) return;
        doorsSeat_ = seat;
        const ConnectionId seated{static_cast<int>(seat >> 32), static_cast<std::uint32_t>(seat)};
        const bool holdsIt =
            seated.serial != 0 && seated.place < door_->Places() && holders_[seated.place].serial == seated.serial;
        door_->Seat(holdsIt ? std::optional(seated.place) : std::nullopt);
    }

    // On the reading thread.

    void Read(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            bool isInboxFull = false;
            bool mayHaveMore = false;
            {
                const std::lock_guard enet(enet_);
                CarryOutRequests();
                KeepInTouch();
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

    // By ENet's own clock, as of the last service. A connection that has yet to answer anything is ENet's to time out.
    void KeepInTouch() {
        const enet_uint32 now = host_->serviceTime;
        if (ENET_TIME_DIFFERENCE(now, lookedOverAt_) < kLookingOver) return;
        lookedOverAt_ = now;
        if (door_) PutTheDoorRight();
        for (std::size_t place = 0; place < host_->peerCount; ++place) {
            ENetPeer& peer = host_->peers[place];
            if (peer.state != ENET_PEER_STATE_CONNECTED || peer.lastReceiveTime == 0) continue;
            const bool isSeat = IsSeat({static_cast<int>(place), holders_[place].serial});
            const enet_uint32 patience = isSeat ? kPatienceWithTheSeat : kPatienceOnceConnected;
            // ENet's own count of its resends keeps to the same, as the seat comes and goes.
            if (peer.timeoutMaximum != patience) SetPatience(peer, patience);
            const enet_uint32 silence = ENET_TIME_DIFFERENCE(now, peer.lastReceiveTime);
            if (silence > patience) {
                enet_peer_reset(&peer);
                if (door_) door_->Free(static_cast<int>(place));
                // As ENet would have told of it.
                if (const std::uint32_t serial = std::exchange(holders_[place].serial, 0); serial != 0) {
                    Keep({TransportEvent::Kind::Disconnected, {static_cast<int>(place), serial}, {}, Farewell::None});
                }
            } else if (silence >= kAskingAgain && ENET_TIME_DIFFERENCE(now, askedAgainAt_[place]) >= kAskingAgain) {
                enet_peer_ping(&peer);
                askedAgainAt_[place] = now;
            } else if (askedAgainAt_[place] != 0 && ENET_TIME_LESS(askedAgainAt_[place], peer.lastReceiveTime)) {
                askedAgainAt_[place] = 0;
                SendAgainAtOnce(peer, now);
            }
        }
    }

    // Once a machine answers after a silence, what waits for its answer goes again at once. ENet would send it again
    // only at the end of its last wait, which has doubled with each resend in the silence: a match whose network fell
    // silent for 31 s stood still for 16 s more, and one silent for 12 s for another 9 to 12 s.
    static void SendAgainAtOnce(ENetPeer& peer, enet_uint32 now) {
        for (ENetListIterator each = enet_list_begin(&peer.sentReliableCommands);
             each != enet_list_end(&peer.sentReliableCommands); each = enet_list_next(each)) {
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(each);
            command.roundTripTimeout = peer.roundTripTime + 4 * peer.roundTripTimeVariance;
        }
        peer.nextTimeout = now;
    }

    void Keep(TransportEvent event) {
        const std::lock_guard queues(queues_);
        if (seated_ == event.connection) {
            seatsBytes_ += event.bytes.size();
            seatsEvents_.push_back(std::move(event));
            return;
        }
        if (event.kind == TransportEvent::Kind::Received) ++waitingFrom_[event.connection.place];
        othersEvents_.push_back(std::move(event));
    }

    // The seat's share. The others' is kept by the door and by dropping what they send beyond it.
    bool IsInboxFull() {
        const std::lock_guard queues(queues_);
        return seatsEvents_.size() >= kMostWaitingEvents || seatsBytes_ >= kMostWaitingBytes;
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

    // The connection in each place, from its arrival until its departure is read or the frame ends it; with the number
    // that its caller chose, as a check that ENet's peer is still the one that arrived.
    struct Holder {
        std::uint32_t serial = 0;  // none
        enet_uint32 connectId = 0;
    };

    // The last call let in, until ENet is seen to have put it where the door did.
    struct LetIn {
        int place;
        Door::Caller caller;
    };

    const int wake_;  // written by the frame when the reading thread is to carry out its requests
    ENetHost* host_ = nullptr;
    std::vector<Holder> holders_;
    std::uint32_t serialsGiven_ = 0;  // over every host that this transport opens
    bool isListening_ = false;
    std::optional<Door> door_;     // while listening
    std::uint64_t doorsSeat_ = 0;  // as last told to the door, packed
    std::optional<LetIn> letIn_;
    enet_uint32 lookedOverAt_ = 0;  // by ENet's clock
    std::mutex enet_;
    // Over the seven below; the last two are written under it, and read without it for each datagram.
    mutable std::mutex queues_;
    std::deque<Request> requests_;
    std::optional<ConnectionId> seated_;
    std::deque<TransportEvent> seatsEvents_;
    std::size_t seatsBytes_ = 0;
    std::deque<TransportEvent> othersEvents_;
    std::vector<std::atomic<std::size_t>> waitingFrom_;  // the others' messages, by place
    std::atomic<std::uint64_t> seatForTheReader_ = 0;    // the seat, packed
    std::vector<enet_uint32> askedAgainAt_;              // by ENet's clock, by place
    std::jthread reading_;

    // The transport whose thread is in ENet's service, for ENet's hook.
    static thread_local EnetTransport* servicing_;
};

thread_local EnetTransport* EnetTransport::servicing_ = nullptr;

}  // namespace

std::unique_ptr<MessageTransport> MakeEnetTransport() {
    return std::make_unique<EnetTransport>();
}

}  // namespace tl
