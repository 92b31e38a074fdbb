#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "net/lockstep/messages.h"
#include "net/lockstep/refusal_log.h"
#include "platform/message_transport.h"

namespace tl {

class Log;

inline constexpr int kHostNetId = 1;
inline constexpr int kClientNetId = 2;

enum class LinkStatus {
    Idle,
    Waiting,  // hosting, with nobody there yet
    Connecting,
    Connected,
    // Idle too, after a disappointment:
    PortTaken,
    Unreachable,
    Refused,
    HostLeft,
    NotUnderstood,  // the other side may be a game of another version
};

// The connection between the host and its one client. It carries the remote calls, and lets through only those that
// the other side has the right to make.
class PeerLink {
public:
    class Handler {
    public:
        virtual ~Handler() = default;

        virtual bool HasFreeSeat() const = 0;
        virtual void OnPeerJoined() = 0;
        virtual void OnPeerLeft(Farewell farewell) = 0;
        virtual void Run(const Message& message) = 0;
        // Told after each message from the peer that could not be read, with how many there have been.
        virtual void OnNotUnderstood(int timesFromThisPeer) = 0;
    };

    // A lawful peer sends a few in a frame. The rest of a flood waits, in order, for the frames after.
    static constexpr int kMostEventsInAFrame = 64;

    PeerLink(MessageTransport& transport, Handler& handler, Log& log);
    ~PeerLink();

    bool StartHost(std::uint16_t port);
    void StartClient(std::string_view address, std::uint16_t port);
    // Idle, or one of the disappointments that the player is told of.
    void Stop(Farewell farewell, LinkStatus status = LinkStatus::Idle);

    // Hands all that has come in to the handler.
    void Update();
    // The host is its own client, so its commands and broadcasts also run here, at once.
    void Send(const Message& message);
    // For what the handler refuses, so that a flood of it is told of briefly.
    void Refuse(std::string_view kind, LogLevel level = LogLevel::Error) { refusals_.Refuse(kind, {}, level); }

    LinkStatus Status() const { return status_; }
    bool IsHost() const { return role_ == Role::Host; }
    bool IsClient() const { return role_ == Role::Client; }

private:
    enum class Role { None, Host, Client };

    void Admit(ConnectionId connection);
    void Part(Farewell farewell);
    void Receive(std::string_view bytes);
    bool IsInItsOwnName(const Message& message) const;

    MessageTransport& transport_;
    Handler& handler_;
    Log& log_;
    RefusalLog refusals_{log_};
    Role role_ = Role::None;
    LinkStatus status_ = LinkStatus::Idle;
    std::optional<ConnectionId> peer_;
    int notUnderstood_ = 0;  // of the peer's messages
};

}  // namespace tl
