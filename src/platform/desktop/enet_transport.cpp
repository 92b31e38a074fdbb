#include "platform/desktop/enet_transport.h"

#include <enet/enet.h>
#include <linux/sock_diag.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "platform/address_proof.h"
#include "platform/desktop/enet_wire.h"
#include "platform/desktop/patience.h"
#include "platform/desktop/transport_inbox.h"
#include "platform/door.h"

namespace tl {
namespace {

// More than there are seats, so that the others can be told so, and enough that callers who have ended their
// handshakes never keep a joiner out.
constexpr int kMostCallers = 64;
// Of those places, how many callers that have ended their handshakes may hold beside the seat: the 16 left are for
// callers in their handshakes, and a joiner that has ended its handshake gives its place up only after 47 others have
// ended theirs.
constexpr int kMostConnected = 47;
constexpr std::size_t kChannelCount = 1;
constexpr enet_uint8 kChannel = 0;
// How many proofs a caller shows for one call before it takes no more: a host that answers every call with a proof
// would never let it in, and the caller's patience is then ENet's for its last call.
constexpr int kMostProofsForACall = 3;
// How long the reading thread rests when nothing comes in, in milliseconds, so that resends and pings keep time.
constexpr int kLongestRest = 5;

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
constexpr Allowance kSeatsAllowance{.largestMessage = TransportInbox::kLargestMessage,
                                    .waitingBytes = 2 * TransportInbox::kLargestMessage,
                                    .waitingCommands = 1024,
                                    .messagesForTheFrame = TransportInbox::kMostWaitingEvents};
constexpr Allowance kCallersAllowance{
    .largestMessage = 1024, .waitingBytes = 2048, .waitingCommands = 16, .messagesForTheFrame = 8};

std::int64_t Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool IsLongerThan(ENetList& list, std::size_t most) {
    std::size_t length = 0;
    for (ENetListIterator each = enet_list_begin(&list); each != enet_list_end(&list); each = enet_list_next(each)) {
        if (++length > most) return true;
    }
    return false;
}

// Messages of no length count for nothing in ENet's own measure of what it keeps, but each costs an allocation.
bool HoldsMoreThan(ENetPeer& peer, std::size_t most) {
    if (IsLongerThan(peer.dispatchedCommands, most) || IsLongerThan(peer.acknowledgements, most)) return true;
    for (std::size_t i = 0; peer.channels && i < peer.channelCount; ++i) {
        ENetChannel& channel = peer.channels[i];
        if (IsLongerThan(channel.incomingReliableCommands, most)) return true;
        if (IsLongerThan(channel.incomingUnreliableCommands, most)) return true;
    }
    return false;
}

Door::Caller CallerIn(const ENetPeer& peer) {
    return {peer.address.host, peer.address.port, peer.connectID};
}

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
        door_.emplace(kMostCallers, kMostConnected);
        proof_.emplace();
        StartReading();
        return true;
    }

    bool Connect(std::string_view address, std::uint16_t port) override {
        ENetAddress host{ENET_HOST_ANY, port};
        if (enet_address_set_host(&host, std::string(address).c_str()) != 0 || !Open(nullptr, 1)) return false;
        if (!Call(host, AddressProof::kNone)) return false;
        // The connection is ours from the call on, so that the frame hears of a host who never answers.
        connections_[kOnlyPlace].serial = NextSerial();
        Seat(ConnectionId{kOnlyPlace, connections_[kOnlyPlace].serial});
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
        return inbox_.Take();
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
        door_.reset();
        proof_.reset();
        inbox_.Open(0);
    }

    void Seat(std::optional<ConnectionId> seated) override { inbox_.Seat(seated); }

private:
    static constexpr int kOnlyPlace = 0;  // a client's

    // The connection in each place, from its arrival until its departure is read or the frame ends it; with the number
    // of its call, as a check that ENet's peer is still the one that arrived.
    struct Connection {
        std::uint32_t serial = 0;  // none
        enet_uint32 number = 0;
    };

    // The last call let in, until ENet is seen to have put it where the door did.
    struct LetIn {
        int place;
        Door::Caller caller;
    };

    // What becomes of a datagram that the reading thread has read, before ENet reads it.
    enum class Datagram { ForEnet, Dropped };

    bool Open(const ENetAddress* listenAt, std::size_t places) {
        Close(Farewell::Left);
        host_ = enet_host_create(listenAt, places, kChannelCount, 0, 0);
        if (!host_) return false;
        SignDatagrams(*host_);
        host_->maximumPacketSize = kSeatsAllowance.largestMessage;
        host_->intercept = &EnetTransport::Intercept;
        connections_.assign(places, {});
        inbox_.Open(places);
        patience_.Open(places);
        letIn_.reset();
        doorsSeat_.reset();
        socketDrops_ = 0;
        isBehind_ = false;
        proofsForTheCall_ = 0;
        return true;
    }

    void StartReading() {
        reading_ = std::jthread([this](const std::stop_token& stop) { Read(stop); });
    }

    void Ask(TransportInbox::Request request) {
        inbox_.Ask(std::move(request));
        if (const std::unique_lock enet(enet_, std::try_to_lock); enet) {
            CarryOutRequests();
        } else {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
        }
    }

    std::uint32_t NextSerial() {
        if (++serialsGiven_ == 0) ++serialsGiven_;
        return serialsGiven_;
    }

    // From here on, whoever calls holds ENet.

    void CarryOutRequests() {
        const std::deque<TransportInbox::Request> requests = inbox_.TakeRequests();
        for (const TransportInbox::Request& request : requests) {
            if (!PeerOf(request.connection)) continue;
            if (request.farewell) {
                LetGo(request.connection.place, request.farewell, std::nullopt);
                continue;
            }
            ENetPacket* packet =
                enet_packet_create(request.bytes.data(), request.bytes.size(), ENET_PACKET_FLAG_RELIABLE);
            if (enet_peer_send(PeerOf(request.connection), kChannel, packet) != 0) enet_packet_destroy(packet);
        }
        if (!requests.empty()) enet_host_flush(host_);
    }

    // The peer of a connection that still holds its place, or none once it has ended.
    ENetPeer* PeerOf(ConnectionId connection) const {
        if (connection.place < 0 || static_cast<std::size_t>(connection.place) >= host_->peerCount) return nullptr;
        const Connection& held = connections_[connection.place];
        ENetPeer& peer = host_->peers[connection.place];
        const bool isThere = held.serial != 0 && held.serial == connection.serial && held.number == peer.connectID &&
                             peer.state != ENET_PEER_STATE_DISCONNECTED;
        return isThere ? &peer : nullptr;
    }

    // The one way that a connection is let go of, whoever decides it. ENet's peer is ended, with `told` sent as the
    // farewell if it is to be told; ENet tells nobody of a connection that it ends at once. The door frees the place.
    // The frame hears of the departure as `heard`; or, if it asked for it, hears nothing, and what the connection sent
    // that it has yet to take is let go of with it.
    void LetGo(int place, std::optional<Farewell> told, std::optional<Farewell> heard) {
        ENetPeer& peer = host_->peers[place];
        if (peer.state != ENET_PEER_STATE_DISCONNECTED) {
            if (told) {
                enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(*told));
            } else {
                enet_peer_reset(&peer);
            }
        }
        if (door_) door_->Free(place);
        const ConnectionId connection{place, std::exchange(connections_[place], {}).serial};
        if (connection.serial == 0) return;
        if (heard) {
            inbox_.Keep({TransportEvent::Kind::Disconnected, connection, {}, *heard});
        } else {
            inbox_.LetGoOfWhatCameFrom(connection);
        }
    }

    // A call of the service reads only so many datagrams, and gives one event: false when it gave none.
    bool ServiceOnce() {
        ENetEvent event;
        if (door_) isBehind_ = HasTheSocketDroppedAny();
        servicing_ = this;
        const int serviced = enet_host_service(host_, &event, 0);
        servicing_ = nullptr;
        host_->maximumPacketSize = kSeatsAllowance.largestMessage;
        if (door_) LookForTheLastLetIn();
        if (serviced > 0) Take(event);
        // Unless the call has ended meanwhile.
        const std::optional<ProofOfAddress> proof = std::exchange(proofToShow_, std::nullopt);
        const ENetPeer& call = host_->peers[kOnlyPlace];
        if (proof && call.state == ENET_PEER_STATE_CONNECTING && call.connectID == proof->callNumber) {
            CallAgain(proof->proof);
        }
        return serviced > 0;
    }

    void Take(const ENetEvent& event) {
        using Kind = TransportEvent::Kind;
        const auto place = static_cast<int>(event.peer - host_->peers);
        Connection& connection = connections_[place];
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                if (door_ && !EndTheHandshake(place)) return;
                Patience::Set(*event.peer, Patience::kOnceConnected);
                patience_.Arrived(place);
                // A serial of the transport's own: a caller may well repeat the number it chose.
                if (connection.serial == 0 || connection.number != event.peer->connectID) {
                    connection = {NextSerial(), event.peer->connectID};
                }
                inbox_.Keep({Kind::Connected, {place, connection.serial}});
                return;
            case ENET_EVENT_TYPE_DISCONNECT:
                // A caller whose handshake ended as it left was never told of, nor is its departure.
                LetGo(place, std::nullopt, static_cast<Farewell>(event.data));
                return;
            case ENET_EVENT_TYPE_RECEIVE: {
                std::string bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
                enet_packet_destroy(event.packet);
                if (connection.serial != 0) inbox_.Keep({Kind::Received, {place, connection.serial}, std::move(bytes)});
                return;
            }
            case ENET_EVENT_TYPE_NONE: return;
        }
    }

    // On the reading thread.

    void Read(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            bool isInboxFull = false;
            bool mayHaveMore = false;
            {
                const std::lock_guard enet(enet_);
                CarryOutRequests();
                if (patience_.IsTimeToLookOver(*host_)) LookOver();
                isInboxFull = inbox_.IsFullForTheSeat();
                if (!isInboxFull) {
                    mayHaveMore = ServiceOnce() || IsReadable();
                }
            }
            if (!mayHaveMore) Rest(isInboxFull);
        }
    }

    // The frame hears that nothing lawful came from those that have outlasted its patience.
    void LookOver() {
        if (door_) {
            TellTheDoorOfTheSeat();
            PutTheDoorRight();
        }
        const auto isSeat = [this](int place) { return inbox_.IsSeat({place, connections_[place].serial}); };
        for (const int place : patience_.LookOver(*host_, isSeat)) LetGo(place, std::nullopt, Farewell::None);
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

    // ENet hands each datagram here before it reads it. Only the thread that holds ENet services it.
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent* /*event*/) {
        if (!servicing_ || servicing_->host_ != host) return 0;
        return servicing_->Screen() == Datagram::Dropped ? 1 : 0;
    }

    Datagram Screen() {
        const std::span<const enet_uint8> datagram(host_->receivedData, host_->receivedDataLength);
        const std::optional<DatagramHeader> header = ReadHeader(datagram);
        // Nothing here compresses, so ENet drops what says it is compressed, and it costs nobody a place.
        if (!header || header->isCompressed) return Datagram::Dropped;
        if (header->place == kNoPlace) {
            if (door_) return AnswerTheCall(datagram, *header);
            TakeTheProof(datagram);
            return Datagram::Dropped;
        }
        return ScreenForItsPlace(datagram, *header);
    }

    // What a connection may send, by the allowance of its place; what does not come from the place's own address is
    // ENet's to drop, and what is not signed by the connection's own number too.
    Datagram ScreenForItsPlace(std::span<const enet_uint8> datagram, const DatagramHeader& header) {
        if (header.place >= host_->peerCount) return Datagram::ForEnet;
        const int place = header.place;
        ENetPeer& peer = host_->peers[place];
        const bool isFromThePeer =
            peer.address.host == host_->receivedAddress.host && peer.address.port == host_->receivedAddress.port;
        if (!isFromThePeer || peer.state == ENET_PEER_STATE_DISCONNECTED) return Datagram::ForEnet;

        const bool isSeat = inbox_.IsSeat({place, connections_[place].serial});
        const Allowance& allowance = isSeat ? kSeatsAllowance : kCallersAllowance;
        host_->maximumPacketSize = allowance.largestMessage;
        host_->maximumWaitingData = allowance.waitingBytes;
        const bool isTooMuch = CommandsIn(datagram, header.size) > ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS ||
                               HoldsMoreThan(peer, allowance.waitingCommands) ||
                               (!isSeat && inbox_.WaitingFrom(place) >= allowance.messagesForTheFrame);
        return isTooMuch ? Datagram::Dropped : Datagram::ForEnet;
    }

    // The door decides, and what it decides is carried out here. A caller that has yet to prove its address draws
    // only a proof of it, one datagram no larger than its call; one that has proved it and is turned away, a farewell
    // that ENet's caller reads as the end of its call. No place is set up for either: a call let in is ENet's to
    // answer.
    Datagram AnswerTheCall(std::span<const enet_uint8> datagram, const DatagramHeader& header) {
        const std::optional<ENetProtocolConnect> call = ReadCall(datagram, header);
        if (!call) return Datagram::Dropped;
        LookForTheLastLetIn();
        TellTheDoorOfTheSeat();
        const ENetAddress& from = host_->receivedAddress;
        const std::int64_t now = Now();
        const bool isProven = proof_->Proves(ntohl(call->data), from.host, from.port, now);
        const Door::Caller caller{from.host, from.port, call->connectID};
        const Door::Answer answer = door_->Call(caller, isProven, now);
        switch (answer.way) {
            case Door::Answer::Way::Drop: return Datagram::Dropped;
            case Door::Answer::Way::Prove:
                if (!isBehind_)
                    SendTo(from, MakeProofDatagram({call->connectID, proof_->For(from.host, from.port, now)}));
                return Datagram::Dropped;
            case Door::Answer::Way::TurnAway:
                SendTo(from, MakeFarewellDatagram(ntohs(call->outgoingPeerID), call->connectID, answer.told));
                return Datagram::Dropped;
            case Door::Answer::Way::LetIn: letIn_ = {answer.place, caller}; return Datagram::ForEnet;
        }
        return Datagram::Dropped;
    }

    // Since the last look, for want of room: the reading thread has fallen behind what comes in. Calls that bear no
    // proof then go unanswered until it has caught up. Answering is most of what a flood of such calls costs the host,
    // and each answer would put it further behind, at the cost of whatever else the socket drops meanwhile, a player's
    // turns among it; a caller who is not answered calls again, as it would if the socket had dropped its call.
    bool HasTheSocketDroppedAny() {
        std::array<std::uint32_t, SK_MEMINFO_VARS> memory{};
        socklen_t size = sizeof memory;
        if (::getsockopt(host_->socket, SOL_SOCKET, SO_MEMINFO, memory.data(), &size) != 0) return false;
        return std::exchange(socketDrops_, memory[SK_MEMINFO_DROPS]) != memory[SK_MEMINFO_DROPS];
    }

    void SendTo(const ENetAddress& to, std::span<const enet_uint8> datagram) const {
        ENetBuffer buffer{const_cast<enet_uint8*>(datagram.data()), datagram.size()};
        enet_socket_send(host_->socket, &to, &buffer, 1);
    }

    // Tells the door of a caller whose handshake has ended, and carries out its word: false if the caller gave its
    // place up.
    bool EndTheHandshake(int place) {
        TellTheDoorOfTheSeat();
        const Door::Caller caller = CallerIn(host_->peers[place]);
        if (door_->HolderOf(place) != Door::Holder::Calling || door_->CallerAt(place) != caller) {
            door_->Arrived(place, caller, false);
        }
        const std::optional<int> givesWay = door_->HandshakeEnded(place, Now());
        if (givesWay) LetGo(*givesWay, Farewell::Crowded, Farewell::None);
        return givesWay != place;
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
                door_->Arrived(place, caller, peer.state == ENET_PEER_STATE_CONNECTED);
            }
        }
    }

    // The seat that the frame last named, as long as its connection holds the place.
    void TellTheDoorOfTheSeat() {
        const std::optional<ConnectionId> seat = inbox_.Seat();
        if (seat == doorsSeat_) return;
        doorsSeat_ = seat;
        const bool holdsIt = seat && seat->serial != 0 && seat->place >= 0 && seat->place < door_->Places() &&
                             connections_[seat->place].serial == seat->serial;
        const std::optional<int> givesWay = door_->Seat(holdsIt ? std::optional(seat->place) : std::nullopt, Now());
        if (givesWay) LetGo(*givesWay, Farewell::Crowded, Farewell::None);
    }

    // A client's.

    bool Call(const ENetAddress& host, std::uint32_t proof) {
        ENetPeer* const peer = enet_host_connect(host_, &host, kChannelCount, proof);
        if (!peer) return false;
        Patience::Set(*peer, Patience::kForAnAnswer);
        connections_[kOnlyPlace].number = peer->connectID;
        return true;
    }

    // A proof of this machine's address, from the host that it calls, for the call that it is making: it is shown at
    // once, by the same call made again.
    void TakeTheProof(std::span<const enet_uint8> datagram) {
        const std::optional<ProofOfAddress> proof = ReadProofDatagram(datagram);
        const ENetPeer& peer = host_->peers[kOnlyPlace];
        const bool isFromTheHost =
            peer.address.host == host_->receivedAddress.host && peer.address.port == host_->receivedAddress.port;
        if (proof && isFromTheHost && peer.state == ENET_PEER_STATE_CONNECTING && proof->callNumber == peer.connectID &&
            proofsForTheCall_ < kMostProofsForACall) {
            proofToShow_ = proof;
        }
    }

    void CallAgain(std::uint32_t proof) {
        ++proofsForTheCall_;
        const ENetAddress host = host_->peers[kOnlyPlace].address;
        enet_peer_reset(&host_->peers[kOnlyPlace]);
        if (Call(host, proof)) {
            enet_host_flush(host_);
        } else {
            LetGo(kOnlyPlace, std::nullopt, Farewell::None);
        }
    }

    const int wake_;  // written by the frame when the reading thread is to carry out its requests
    ENetHost* host_ = nullptr;
    // Each place is pictured three times, each for its own end: by ENet's peer, which is the connection itself; here,
    // by the frame's name for the connection, which outlives no departure; and on a host by the door, which holds only
    // what its rules read. ENet's events and LetGo keep the other two in step with ENet, and PutTheDoorRight mends the
    // door's where ENet has let go of a caller in its handshake without a word.
    std::vector<Connection> connections_;
    std::uint32_t serialsGiven_ = 0;  // over every host that this transport opens
    TransportInbox inbox_;
    Patience patience_;
    // While listening.
    std::optional<Door> door_;
    std::optional<AddressProof> proof_;
    std::optional<ConnectionId> doorsSeat_;  // as last told to the door
    std::optional<LetIn> letIn_;
    std::uint32_t socketDrops_ = 0;  // as the kernel counts them
    bool isBehind_ = false;
    // While calling.
    std::optional<ProofOfAddress> proofToShow_;
    int proofsForTheCall_ = 0;
    // Held by whichever thread reads for ENet or sends through it, the frame's as it carries out its own requests:
    // over ENet's host and every member above but the inbox, which has a lock of its own. The frame opens and closes
    // the host, and the door and the proof with it, only while no thread reads.
    std::mutex enet_;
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
