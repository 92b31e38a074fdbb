#include "net/lockstep/peer_link.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/log.h"

namespace tl {
namespace {

// What a joiner says in the lobby, and so what earns a caller the seat. A turn is no answer to the host's settings.
bool IsALobbyCall(Call call) {
    return call == Call::CmdSendNewSettingsConfirmation || call == Call::CmdSetPlayerReadyToStart ||
           call == Call::CmdSendReadyToStartConfirmation;
}

// The connection lapsed, or the other side heard too little from this one: either way nothing was said of leaving.
bool IsLost(Farewell farewell) {
    return farewell == Farewell::None || farewell == Farewell::Unheard;
}

}  // namespace

PeerLink::PeerLink(MessageTransport& transport, Handler& handler, const Clock& clock, Log& log)
    : transport_(transport), handler_(handler), clock_(clock), log_(log) {}

PeerLink::~PeerLink() {
    Stop(Farewell::Left);
}

bool PeerLink::StartHost(std::uint16_t port) {
    Stop(Farewell::Left);
    if (transport_.Listen(port)) role_ = Role::Host;
    status_ = IsHost() ? LinkStatus::Waiting : LinkStatus::PortTaken;
    return IsHost();
}

void PeerLink::StartClient(std::string_view address, std::uint16_t port) {
    Stop(Farewell::Left);
    if (transport_.Connect(address, port)) role_ = Role::Client;
    status_ = IsClient() ? LinkStatus::Connecting : LinkStatus::Unreachable;
}

void PeerLink::Stop(Farewell farewell, LinkStatus status) {
    transport_.Close(farewell);
    refusals_.Close();
    role_ = Role::None;
    status_ = status;
    peer_.reset();
    callers_.clear();
}

void PeerLink::Update() {
    using Kind = TransportEvent::Kind;
    const std::int64_t now = clock_.Microseconds();
    const std::int64_t listened = std::min(now - std::exchange(lastUpdateAt_, now), kLongestFrameListening);
    for (int handled = 0; handled < kMostEventsInAFrame; ++handled) {
        const std::optional<TransportEvent> event = transport_.Poll();
        if (!event) break;
        const ConnectionId from = event->connection;
        const bool isFromPeer = IsClient() || peer_ == from;
        const auto caller = std::ranges::find(callers_, from, &Caller::connection);
        if (event->kind == Kind::Connected) {
            Admit(from);
        } else if (isFromPeer) {
            if (event->kind == Kind::Received) Receive(event->bytes);
            if (event->kind == Kind::Disconnected) Part(event->farewell);
        } else if (caller != callers_.end()) {
            if (event->kind == Kind::Received) Audition(from, event->bytes);
            if (event->kind != Kind::Disconnected) continue;
            callers_.erase(caller);
            if (event->farewell == Farewell::NotUnderstood) TellOfAnotherVersion(true);
            if (IsLost(event->farewell)) status_ = LinkStatus::WaitingAfterCallerLost;
        }
    }
    SendAwayTheSilent();
    ExpectTheNextStep(listened);
}

// The client is the host's as soon as it connects: what it waits for is the host's settings.
void PeerLink::Admit(ConnectionId connection) {
    if (!IsHost()) {
        peer_ = connection;
        hasHeardFromTheHost_ = false;
        ListenForTheNextStep();
        status_ = LinkStatus::Connected;
        handler_.OnPeerJoined();
        return;
    }
    if (peer_ || !handler_.HasFreeSeat()) {
        transport_.Disconnect(connection, Farewell::Refused);
        return;
    }
    callers_.push_back({connection, clock_.Microseconds()});
    if (const std::optional<std::string> greeting = WriteMessage(handler_.Greeting())) {
        transport_.Send(connection, *greeting);
    }
}

void PeerLink::Audition(ConnectionId caller, std::string_view bytes) {
    const std::optional<Message> message = ReadMessage(bytes);
    if (!message) return PartWithTheUnreadable(caller, bytes.size());
    if (const std::optional<std::string> objection = ObjectionTo(*message)) return refusals_.Refuse(*objection);
    if (!IsALobbyCall(message->call)) {
        return refusals_.Refuse(fmt::format("Dropping {}: the caller has no seat", NameOf(message->call)));
    }
    // The match may have started alone since it called.
    if (!handler_.HasFreeSeat()) {
        std::erase_if(callers_, [caller](const Caller& each) { return each.connection == caller; });
        return transport_.Disconnect(caller, Farewell::Refused);
    }
    Seat(caller);
    handler_.Run(*message);
}

void PeerLink::Seat(ConnectionId caller) {
    for (const Caller& other : callers_) {
        if (other.connection != caller) transport_.Disconnect(other.connection, Farewell::Refused);
    }
    callers_.clear();
    peer_ = caller;
    ListenForTheNextStep();
    transport_.Seat(caller);
    status_ = LinkStatus::Connected;
    handler_.OnPeerJoined();
}

void PeerLink::Part(Farewell farewell) {
    const bool hadAnswered = peer_.has_value();
    refusals_.Close();
    if (IsHost()) {
        peer_.reset();
        transport_.Seat(std::nullopt);
        status_ = IsLost(farewell) ? LinkStatus::WaitingAfterCallerLost : LinkStatus::Waiting;
        if (farewell == Farewell::NotUnderstood) TellOfAnotherVersion(true);
    } else {
        Stop(Farewell::Left);
        status_ = hadAnswered ? LinkStatus::HostLeft : LinkStatus::Unreachable;
        if (farewell == Farewell::Refused) status_ = LinkStatus::Refused;
        if (farewell == Farewell::Crowded) status_ = LinkStatus::Crowded;
        if (farewell == Farewell::Unheard) status_ = LinkStatus::SentAwayUnheard;
        if (farewell == Farewell::NotUnderstood) {
            status_ = LinkStatus::NotUnderstood;
            handler_.OnNotUnderstood(true);
        }
    }
    if (hadAnswered) handler_.OnPeerLeft(farewell);
}

void PeerLink::Send(const Message& message) {
    const bool isCommand = IsCommand(message.call);
    if (isCommand && role_ == Role::None) {
        log_.Error("Command function {} called on server.", NameOf(message.call));
    } else if (!isCommand && !IsHost()) {
        log_.Error("RPC Function {} called on client.", NameOf(message.call));
    } else if (isCommand && IsHost()) {
        handler_.Run(message);
    } else if (const std::optional<std::string> bytes = WriteMessage(message)) {
        if (peer_) transport_.Send(*peer_, *bytes);
        // Through the bytes, so that the host takes in exactly what its client does.
        if (IsHost()) handler_.Run(*ReadMessage(*bytes));
    } else {
        log_.Error("{} is too long to send", NameOf(message.call));
    }
}

void PeerLink::Receive(std::string_view bytes) {
    if (IsClient()) hasHeardFromTheHost_ = true;
    const std::optional<Message> message = ReadMessage(bytes);
    if (!message) {
        if (handler_.IsInTheLobby()) return PartWithTheUnreadable(peer_.value_or(ConnectionId{}), bytes.size());
        refusals_.Refuse("Dropping a malformed message", fmt::format(" of {} bytes", bytes.size()));
    } else if (const std::optional<std::string> objection = ObjectionTo(*message)) {
        refusals_.Refuse(*objection);
    } else {
        handler_.Run(*message);
    }
}

// A game of this version sends none, since the link loses and garbles nothing: one tells of another version, with
// which no match could start. The host goes on hosting for the next caller.
void PeerLink::PartWithTheUnreadable(ConnectionId connection, std::size_t size) {
    refusals_.Refuse("Dropping a malformed message", fmt::format(" of {} bytes", size));
    if (IsClient()) return LeaveAsNotUnderstood();

    transport_.Disconnect(connection, Farewell::NotUnderstood);
    std::erase_if(callers_, [connection](const Caller& caller) { return caller.connection == connection; });
    const bool wasSeated = peer_ == connection;
    if (wasSeated) {
        peer_.reset();
        transport_.Seat(std::nullopt);
        refusals_.Close();
    }
    TellOfAnotherVersion(false);
    if (wasSeated) handler_.OnPeerLeft(Farewell::NotUnderstood);
}

void PeerLink::LeaveAsNotUnderstood() {
    Stop(Farewell::NotUnderstood, LinkStatus::NotUnderstood);
    handler_.OnNotUnderstood(false);
    handler_.OnPeerLeft(Farewell::NotUnderstood);
}

// The host tells its player once, however many such callers follow, and waits on.
void PeerLink::TellOfAnotherVersion(bool theyCannotReadUs) {
    if (std::exchange(status_, LinkStatus::WaitingAfterNotUnderstood) == LinkStatus::WaitingAfterNotUnderstood) return;
    handler_.OnNotUnderstood(theyCannotReadUs);
}

// A caller that ends the transport's handshake and says nothing would otherwise hold the seat for as long as it
// lives. It is told only that nothing was heard.
void PeerLink::SendAwayTheSilent() {
    const std::int64_t now = clock_.Microseconds();
    std::erase_if(callers_, [this, now](const Caller& caller) {
        if (now - caller.calledAt < kPatienceForALawfulWord) return false;
        refusals_.Refuse("Sending away a caller who has said nothing lawful", {}, LogLevel::Warning);
        transport_.Disconnect(caller.connection, Farewell::Unheard);
        return true;
    });
}

void PeerLink::ListenForTheNextStep() {
    awaited_ = LobbyStep::None;
    awaitedFor_ = 0;
}

// After the seat, the lobby's conversation would otherwise wait for ever on a side that keeps the connection alive
// and says no more. Only the time in which this side listened counts: a frame that stands still has yet to read what
// came meanwhile, and the transport keeps the connection alive by itself.
void PeerLink::ExpectTheNextStep(std::int64_t listened) {
    if (!peer_ || !handler_.IsInTheLobby()) return;
    const LobbyStep awaited = handler_.StepAwaited();
    awaitedFor_ = std::exchange(awaited_, awaited) == awaited ? awaitedFor_ + listened : 0;
    if (awaited != LobbyStep::None && awaitedFor_ >= kPatienceForTheNextStep) LetGoOfTheSilent();
}

// The other side is told that nothing was heard. A host that has said nothing lawful but something readable may be
// a game of another version; one that has said nothing at all, or has greeted and fallen silent, is silent.
void PeerLink::LetGoOfTheSilent() {
    log_.Warning("Nothing of the lobby's next step has come from the other player for {} s",
                 kPatienceForTheNextStep / 1'000'000);
    if (IsClient()) {
        if (hasHeardFromTheHost_ && !handler_.HasTheHostsSettings()) return LeaveAsNotUnderstood();
        Stop(Farewell::Unheard, LinkStatus::HostSilent);
        return handler_.OnPeerLeft(Farewell::Unheard);
    }
    transport_.Disconnect(*peer_, Farewell::Unheard);
    peer_.reset();
    transport_.Seat(std::nullopt);
    refusals_.Close();
    status_ = LinkStatus::WaitingAfterJoinerSilent;
    handler_.OnPeerLeft(Farewell::Unheard);
}

std::optional<std::string> PeerLink::ObjectionTo(const Message& message) const {
    if (IsCommand(message.call) && !IsHost()) return fmt::format("Command {} called on client.", NameOf(message.call));
    if (!IsCommand(message.call) && IsHost()) return fmt::format("RPC {} called on server.", NameOf(message.call));
    if (!IsInItsOwnName(message)) {
        return fmt::format("Dropping {}: it is not the sender's to send", NameOf(message.call));
    }
    return std::nullopt;
}

// The host speaks for both players, since it relays. The client speaks only for itself, and never of settings.
bool PeerLink::IsInItsOwnName(const Message& message) const {
    if (message.netId != kHostNetId && message.netId != kClientNetId) return false;
    if (IsClient()) return message.objectId == message.netId;

    const auto* confirmation = std::get_if<Confirmation>(&message.arguments);
    const int speaker = confirmation ? confirmation->confirmer : message.netId;
    return message.objectId == kClientNetId && speaker == kClientNetId && message.call != Call::CmdSendNewSettings;
}

}  // namespace tl
