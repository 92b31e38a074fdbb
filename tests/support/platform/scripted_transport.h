#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_transport.h"

namespace tl {

// A network played by the test. What comes in is what the test has queued, and all that the game asks of it is
// written down in order, beside what it was handed, even what is asked for a connection that has ended. It keeps to
// what a real network can do: a connection's events come between its arrival and its departure, each once, and those
// already waiting still come after the game has ended the connection; a place is given anew, under a serial never given
// before.
class ScriptedTransport : public MessageTransport {
public:
    // One thing that passed between the game and the network, in the order in which it happened.
    struct Entry {
        enum class Kind { Polled, Sent, Disconnected, Closed };

        Kind kind;
        ConnectionId connection;
        std::string bytes;                   // what was polled or sent
        Farewell farewell = Farewell::None;  // of the departure that was polled, or of the game's farewell
        TransportEvent::Kind polled = TransportEvent::Kind::Connected;
    };

    explicit ScriptedTransport(int places) : places_(places) {}

    bool Listen(std::uint16_t port) override;
    bool Connect(std::string_view address, std::uint16_t port) override;
    void Send(ConnectionId connection, std::string_view bytes) override;
    std::optional<TransportEvent> Poll() override;
    void Disconnect(ConnectionId connection, Farewell farewell) override;
    void Close(Farewell farewell) override;
    void Seat(std::optional<ConnectionId> seated) override { seated_ = seated; }

    // --- The network's side ---

    // A caller's connection has ended its handshake, when a place is free and the game listens.
    std::optional<ConnectionId> Arrive();
    // The other side of the game's own call answers.
    void Answer();
    void Receive(ConnectionId connection, std::string bytes);
    // The other side has gone, or, with Farewell::None, fallen silent for as long as the network waits.
    void Depart(ConnectionId connection, Farewell farewell);

    // Whether neither side has ended it.
    bool IsOpen(ConnectionId connection) const { return open_.contains(connection); }
    std::optional<ConnectionId> Calling() const { return calling_; }
    bool IsListening() const { return listening_; }
    std::size_t Waiting() const { return inbox_.size(); }
    // What has happened since the last time, which is then forgotten.
    std::vector<Entry> TakeJournal() { return std::exchange(journal_, {}); }

private:
    std::optional<ConnectionId> Open();
    void Queue(TransportEvent event) { inbox_.push_back(std::move(event)); }

    int places_;
    bool listening_ = false;
    std::optional<ConnectionId> seated_;
    std::optional<ConnectionId> calling_;  // the game's own call, until it is answered or given up
    std::uint32_t serial_ = 0;
    std::set<ConnectionId> open_;
    std::deque<TransportEvent> inbox_;
    std::vector<Entry> journal_;
};

}  // namespace tl
