/*
 * Steps a set of peers against the wall clock until a condition holds or the time runs out, and
 * puts link states and durations into a form that a test can print. The condition is asked on the
 * calling thread, between rounds of frames.
 */
#include "sockets/real_time.h"

#include <thread>

#include "net/peers.h"

namespace tl {

bool PlayInRealTime(const std::vector<Peer*>& peers, SteadyClock::duration lasting,
                    const std::function<bool()>& isDone) {
    constexpr auto kFrameTime = std::chrono::milliseconds(16);
    const auto start = SteadyClock::now();
    // Each start is counted from the one before and not from now, so after a slow round the next
    // ones find their start already past and catch up without sleeping. The condition is asked
    // before each round, so none is played if it holds at once. A limit of 100 ms gives at most
    // seven rounds, at 0, 16 and so on to 96.
    for (auto frameStart = start; frameStart - start < lasting && !isDone(); frameStart += kFrameTime) {
        std::this_thread::sleep_until(frameStart);
        for (Peer* peer : peers) peer->Frame();
    }
    // Asked afresh, as the time may have run out just when the last round fulfilled it; so the
    // condition must bear being asked again after it has held.
    return isDone();
}

const char* Shown(LinkStatus status) {
    switch (status) {
        case LinkStatus::Idle: return "idle";
        case LinkStatus::Waiting: return "waiting";
        case LinkStatus::WaitingAfterNotUnderstood: return "waiting, after a game that cannot be understood";
        case LinkStatus::WaitingAfterJoinerSilent: return "waiting, after sending away a joiner who fell silent";
        case LinkStatus::WaitingAfterCallerLost: return "waiting, after losing the connection to a caller";
        case LinkStatus::Connecting: return "calling";
        case LinkStatus::Connected: return "connected";
        case LinkStatus::PortTaken: return "port taken";
        case LinkStatus::Unreachable: return "nobody answers";
        case LinkStatus::Refused: return "refused";
        case LinkStatus::Crowded: return "the host is crowded";
        case LinkStatus::HostLeft: return "the host has gone";
        case LinkStatus::HostSilent: return "the host's game has not answered";
        case LinkStatus::SentAwayUnheard: return "the host heard nothing from this game";
        case LinkStatus::NotUnderstood: return "the other game cannot be understood";
    }
    // Reached only by a value with no case above. There is no default, so that a compiler can warn
    // of a status left out.
    return "?";
}

double Milliseconds(SteadyClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace tl
