#include "support/platform/scripted_transport.h"

#include <algorithm>
#include <utility>

namespace tl {

using Kind = TransportEvent::Kind;

bool ScriptedTransport::Listen(std::uint16_t) {
    Close(Farewell::Left);
    listening_ = true;
    return true;
}

bool ScriptedTransport::Connect(std::string_view address, std::uint16_t) {
    Close(Farewell::Left);
    if (address.empty()) return false;
    calling_ = Open();
    // A joiner's one connection is its seat from the call on.
    seated_ = calling_;
    return calling_.has_value();
}

// Also what goes to a connection that has ended, since the game may not have heard of it yet.
void ScriptedTransport::Send(ConnectionId connection, std::string_view bytes) {
    journal_.push_back({Entry::Kind::Sent, connection, std::string(bytes)});
}

std::optional<TransportEvent> ScriptedTransport::Poll() {
    if (inbox_.empty()) return std::nullopt;
    // The seat's events come before the others', in order, as a real network's reading thread keeps them.
    auto next = std::ranges::find_if(inbox_, [this](const TransportEvent& each) { return each.connection == seated_; });
    if (next == inbox_.end()) next = inbox_.begin();
    TransportEvent event = std::move(*next);
    inbox_.erase(next);
    journal_.push_back({Entry::Kind::Polled, event.connection, event.bytes, event.farewell, event.kind});
    return event;
}

void ScriptedTransport::Disconnect(ConnectionId connection, Farewell farewell) {
    journal_.push_back({Entry::Kind::Disconnected, connection, {}, farewell});
    if (!open_.erase(connection)) return;
    if (calling_ == connection) calling_.reset();
}

void ScriptedTransport::Close(Farewell farewell) {
    while (!open_.empty()) Disconnect(*open_.begin(), farewell);
    listening_ = false;
    calling_.reset();
    seated_.reset();
    inbox_.clear();
    journal_.push_back({Entry::Kind::Closed, {}, {}, farewell});
}

std::optional<ConnectionId> ScriptedTransport::Arrive() {
    if (!listening_) return std::nullopt;
    const std::optional<ConnectionId> connection = Open();
    if (connection) Queue({Kind::Connected, *connection});
    return connection;
}

void ScriptedTransport::Answer() {
    if (!calling_) return;
    Queue({Kind::Connected, *std::exchange(calling_, std::nullopt)});
}

void ScriptedTransport::Receive(ConnectionId connection, std::string bytes) {
    if (IsOpen(connection) && calling_ != connection) Queue({Kind::Received, connection, std::move(bytes)});
}

// A call that is never answered ends as a connection that falls silent does.
void ScriptedTransport::Depart(ConnectionId connection, Farewell farewell) {
    if (!open_.erase(connection)) return;
    if (calling_ == connection) calling_.reset();
    Queue({Kind::Disconnected, connection, {}, farewell});
}

std::optional<ConnectionId> ScriptedTransport::Open() {
    for (int place = 0; place < places_; ++place) {
        const bool isTaken = std::ranges::any_of(open_, [place](const auto& each) { return each.place == place; });
        if (isTaken) continue;
        const ConnectionId connection{place, ++serial_};
        open_.insert(connection);
        return connection;
    }
    return std::nullopt;
}

}  // namespace tl
