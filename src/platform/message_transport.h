#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tl {

// One connection, for as long as it lasts. A later caller may be given the same place, but never the same serial, so
// that what is meant for a caller who has gone never reaches the next one in its place.
struct ConnectionId {
    int place = 0;
    std::uint32_t serial = 0;

    auto operator<=>(const ConnectionId&) const = default;
};

// Why a connection has ended. The numbers travel.
enum class Farewell : std::uint32_t {
    None = 0,  // nothing was heard: the other machine never answered, or has fallen silent
    Left = 1,
    Refused = 2,
    Won = 3,
    NotUnderstood = 4,  // what the other side sent could not be read: it may be another version
    // The host had more callers than it could keep: the caller's machine holds as many places as a machine may, or
    // cools down after one of its connected callers gave way to others; or every place is held by callers from
    // elsewhere, and it may call again in a moment.
    Crowded = 5,
    // This side waited for the other's next word for longer than its patience, and heard nothing lawful.
    Unheard = 6,
};

struct TransportEvent {
    enum class Kind { Connected, Received, Disconnected };

    Kind kind;
    ConnectionId connection;
    std::string bytes;                   // when Received
    Farewell farewell = Farewell::None;  // when Disconnected
};

// Whole messages between machines, each delivered once and in order. Nothing is open before Listen or Connect,
// and either gives up whatever was open before.
class MessageTransport {
public:
    virtual ~MessageTransport() = default;

    // False when the port cannot be had.
    [[nodiscard]] virtual bool Listen(std::uint16_t port) = 0;
    // False when the address names no machine. Otherwise Connected or Disconnected follows.
    [[nodiscard]] virtual bool Connect(std::string_view address, std::uint16_t port) = 0;

    // What is asked for a connection that has ended is dropped.
    virtual void Send(ConnectionId connection, std::string_view bytes) = 0;
    // The next thing that has happened. It must be asked regularly, or the other side takes this one for gone.
    virtual std::optional<TransportEvent> Poll() = 0;

    // The connection whose events come before any other's, and which is never sent away to make room for another
    // caller; or none. What the others send waits within a small share of its own. A client's one connection is its
    // seat from the call on.
    virtual void Seat(std::optional<ConnectionId> seated) = 0;

    // Only the other side gets an event from these two.
    virtual void Disconnect(ConnectionId connection, Farewell farewell) = 0;
    virtual void Close(Farewell farewell) = 0;
};

}  // namespace tl
