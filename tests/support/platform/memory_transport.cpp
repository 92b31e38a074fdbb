/*
 * Links machines directly: each connection maps to the far machine and its id there, so sending
 * puts an event straight into the other's queue. Deliver stamps events with their arrival time,
 * and Poll hands out those that are due.
 */
#include "support/platform/memory_transport.h"

#include <utility>

namespace tl {

using Kind = TransportEvent::Kind;

bool MemoryTransport::Listen(std::uint16_t port) {
    Close(Farewell::Left);
    listeningPort = port;
    return true;
}

bool MemoryTransport::Connect(std::string_view address, std::uint16_t port) {
    // Refused before Close, so an empty address leaves the present connections alone.
    if (address.empty()) return false;
    Close(Farewell::Left);
    const ConnectionId here = NewConnection();
    // Set after Close, which clears the seat.
    seated_ = here;
    if (!remote || remote->listeningPort != port) {
        // An unreachable machine still counts as a started attempt; the failure comes later
        // through Poll.
        Deliver({Kind::Disconnected, here});
        return true;
    }
    const ConnectionId there = remote->NewConnection();
    connections_[here] = {remote, there};
    remote->connections_[there] = {this, here};
    Deliver({Kind::Connected, here});
    remote->Deliver({Kind::Connected, there});
    return true;
}

void MemoryTransport::Send(ConnectionId connection, std::string_view bytes) {
    const auto found = connections_.find(connection);
    if (found == connections_.end()) return;
    std::string& leaving = sent.emplace_back(bytes);
    // Changes the recorded copy itself, so `sent` shows what really went out.
    if (tamper) tamper(leaving);
    found->second.machine->Deliver({Kind::Received, found->second.connection, leaving});
}

// Needs at least one open connection.
void MemoryTransport::Inject(std::string bytes) {
    Deliver({Kind::Received, connections_.begin()->first, std::move(bytes)});
}

void MemoryTransport::Deliver(TransportEvent event) {
    // With delay 50 and jitter 10, from 50 to 60 milliseconds.
    const auto milliseconds = static_cast<std::int64_t>(delay + dice_() % (jitter + 1));
    underway_.push_back({clock_.Microseconds() + milliseconds * 1000, std::move(event)});
}

// A late message holds up those behind it. What has come from the seat goes before what came from others.
std::optional<TransportEvent> MemoryTransport::Poll() {
    const auto isDue = [this](const Underway& each) { return each.arrival <= clock_.Microseconds(); };
    // The search stops at the first event not yet due. If it finds none from the seat, the front
    // of the queue is taken instead.
    auto next = underway_.begin();
    while (next != underway_.end() && isDue(*next) && next->event.connection != seated_) ++next;
    if (next == underway_.end() || !isDue(*next)) next = underway_.begin();
    if (next == underway_.end() || !isDue(*next)) return std::nullopt;
    TransportEvent event = std::move(next->event);
    underway_.erase(next);
    return event;
}

void MemoryTransport::Disconnect(ConnectionId connection, Farewell farewell) {
    // Both ends forget the connection, but only the far one gets an event.
    const auto ended = connections_.extract(connection);
    if (!ended) return;
    const FarEnd& farEnd = ended.mapped();
    farEnd.machine->connections_.erase(farEnd.connection);
    farEnd.machine->Deliver({Kind::Disconnected, farEnd.connection, {}, farewell});
}

void MemoryTransport::Close(Farewell farewell) {
    while (!connections_.empty()) Disconnect(connections_.begin()->first, farewell);
    listeningPort.reset();
    // Drops even events that were due but not yet polled.
    underway_.clear();
    seated_.reset();
}

}  // namespace tl
