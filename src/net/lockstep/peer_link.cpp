#include "net/lockstep/peer_link.h"

#include "platform/log.h"

namespace tl {

PeerLink::PeerLink(MessageTransport& transport, Handler& handler, Log& log)
    : transport_(transport), handler_(handler), log_(log) {}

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
}

void PeerLink::Update() {
    using Kind = TransportEvent::Kind;
    for (int handled = 0; handled < kMostEventsInAFrame; ++handled) {
        const std::optional<TransportEvent> event = transport_.Poll();
        if (!event) break;
        const bool isFromPeer = IsClient() || peer_ == event->connection;
        if (event->kind == Kind::Connected) Admit(event->connection);
        if (event->kind == Kind::Received && isFromPeer) Receive(event->bytes);
        if (event->kind == Kind::Disconnected && isFromPeer) Part(event->farewell);
    }
}

void PeerLink::Admit(ConnectionId connection) {
    if (IsHost() && (peer_ || !handler_.HasFreeSeat())) {
        transport_.Disconnect(connection, Farewell::Refused);
        return;
    }
    peer_ = connection;
    notUnderstood_ = 0;
    status_ = LinkStatus::Connected;
    handler_.OnPeerJoined();
}

void PeerLink::Part(Farewell farewell) {
    const bool hadAnswered = peer_.has_value();
    refusals_.Close();
    if (IsHost()) {
        peer_.reset();
        status_ = LinkStatus::Waiting;
    } else {
        Stop(Farewell::Left);
        status_ = hadAnswered ? LinkStatus::HostLeft : LinkStatus::Unreachable;
        if (farewell == Farewell::Refused) status_ = LinkStatus::Refused;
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
    const std::optional<Message> message = ReadMessage(bytes);
    if (!message) {
        refusals_.Refuse("Dropping a malformed message", fmt::format(" of {} bytes", bytes.size()));
        handler_.OnNotUnderstood(++notUnderstood_);
    } else if (IsCommand(message->call) && !IsHost()) {
        refusals_.Refuse(fmt::format("Command {} called on client.", NameOf(message->call)));
    } else if (!IsCommand(message->call) && IsHost()) {
        refusals_.Refuse(fmt::format("RPC {} called on server.", NameOf(message->call)));
    } else if (!IsInItsOwnName(*message)) {
        refusals_.Refuse(fmt::format("Dropping {}: it is not the sender's to send", NameOf(message->call)));
    } else {
        handler_.Run(*message);
    }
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
