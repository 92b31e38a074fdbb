#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/lockstep/messages.h"
#include "net/lockstep/refusal_log.h"
#include "platform/message_transport.h"

namespace tl {

class Clock;
class Log;

inline constexpr int kHostNetId = 1;
inline constexpr int kClientNetId = 2;

enum class LinkStatus {
    Idle,
    Waiting,                    // hosting, with nobody there yet
    WaitingAfterNotUnderstood,  // and the last to call was a game that could not be understood
    WaitingAfterJoinerSilent,   // and the last to join was sent away, having fallen silent before the match
    WaitingAfterCallerLost,     // and the connection to the last to call was lost
    Connecting,
    Connected,
    // Idle too, after a disappointment:
    PortTaken,
    Unreachable,
    Refused,
    Crowded,  // the host had more callers than it could keep, from this machine or others
    HostLeft,
    HostSilent,       // the host's game did not take the lobby's next step in time
    SentAwayUnheard,  // the host heard nothing lawful from this game in time
    NotUnderstood,    // the other side may be a game of another version
};

// A step of the lobby's conversation after the seat that one side waits for the other to take.
enum class LobbyStep {
    None,  // the next step is this side's own
    // The client waits for the host's settings, then for its own readiness to come back, then for the host's.
    HostsSettings,
    EchoOfOurReadiness,
    HostsReadiness,
    // The host waits for its client's answer to the settings and for its readiness, in either order.
    ClientsAnswerAndReadiness,
    ClientsReadiness,
    ClientsAnswer,
};

// The connection between the host and its one client. It carries the remote calls, and lets through only those that
// the other side has the right to make.
//
// Any program can end the transport's handshake, so a caller earns the seat with its first lawful word in the lobby.
// Until then it is one of the callers, who are sent the host's settings to answer and nothing else, and nothing that
// they send runs here.
class PeerLink {
public:
    class Handler {
    public:
        virtual ~Handler() = default;

        virtual bool HasFreeSeat() const = 0;
        // What a caller is sent as it calls: the settings that seating it would send, for it to answer.
        virtual Message Greeting() const = 0;
        // Until the match starts, the other side must be a game of this version.
        virtual bool IsInTheLobby() const = 0;
        // On the client: whether lawful settings have come from the host.
        virtual bool HasTheHostsSettings() const = 0;
        // Which step of the lobby's conversation this side waits for the other to take.
        virtual LobbyStep StepAwaited() const = 0;
        virtual void OnPeerJoined() = 0;
        virtual void OnPeerLeft(Farewell farewell) = 0;
        virtual void Run(const Message& message) = 0;
        // Told when a connection has ended because one game could not understand the other, once for each run of
        // such callers. `theyCannotReadUs` when it was the other side that said so.
        virtual void OnNotUnderstood(bool theyCannotReadUs) = 0;
    };

    // A lawful peer sends a few in a frame. The rest of a flood waits, in order, for the frames after.
    static constexpr int kMostEventsInAFrame = 64;
    // How long a caller may go without a lawful word, in microseconds of real time. The host greets each caller,
    // and a joiner answers at once.
    static constexpr std::int64_t kPatienceForALawfulWord = 5'000'000;
    // How long either side waits for the other's next step in the lobby, from the seat on (on the client, from the
    // connection on), in microseconds of real time in which it was listening. The transport waits longer for the
    // seat, so that a match outlives a network that falls silent for a while: this tells a joiner of a host that has
    // gone before the match. Long enough for a host whose frame stands still for some seconds while the greeting waits
    // for it.
    static constexpr std::int64_t kPatienceForTheNextStep = 15'000'000;
    // A frame that takes longer has stood still, and what came meanwhile still waits to be read: it counts as this
    // long of listening.
    static constexpr std::int64_t kLongestFrameListening = 250'000;

    PeerLink(MessageTransport& transport, Handler& handler, const Clock& clock, Log& log);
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

    struct Caller {
        ConnectionId connection;
        std::int64_t calledAt = 0;
    };

    void Admit(ConnectionId connection);
    void Audition(ConnectionId caller, std::string_view bytes);
    void Seat(ConnectionId caller);
    void Part(Farewell farewell);
    void Receive(std::string_view bytes);
    void PartWithTheUnreadable(ConnectionId connection, std::size_t size);
    void LeaveAsNotUnderstood();
    void TellOfAnotherVersion(bool theyCannotReadUs);
    void SendAwayTheSilent();
    void ListenForTheNextStep();
    void ExpectTheNextStep(std::int64_t listened);
    void LetGoOfTheSilent();
    std::optional<std::string> ObjectionTo(const Message& message) const;
    bool IsInItsOwnName(const Message& message) const;

    MessageTransport& transport_;
    Handler& handler_;
    const Clock& clock_;
    Log& log_;
    RefusalLog refusals_{log_};
    Role role_ = Role::None;
    LinkStatus status_ = LinkStatus::Idle;
    std::optional<ConnectionId> peer_;
    std::vector<Caller> callers_;  // the host's, while the seat is free
    std::int64_t lastUpdateAt_ = 0;
    LobbyStep awaited_ = LobbyStep::None;  // the step that the other side owed at the last look
    std::int64_t awaitedFor_ = 0;          // how long this side has listened for it
    bool hasHeardFromTheHost_ = false;     // the client's: anything at all, lawful or not
};

}  // namespace tl
