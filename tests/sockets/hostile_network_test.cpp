#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "net/peers.h"
#include "sockets/crowd.h"
#include "sockets/hostile_sender.h"
#include "sockets/slow_link.h"

namespace tl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = HostileSender::Kind;

struct Pace {
    double stepsPerFrame = 0;
    Clock::duration longestFrame{};
};

// Frames at the rate that the game draws them, until the time is up or the condition holds. The two peers are apart
// by half a frame, as two machines may well be: what the client sends does not come just after the host has read.
Pace PlayInRealTime(Peers& peers, Clock::duration lasting, const std::function<bool()>& isDone = {}) {
    constexpr auto kFrameTime = 16ms;
    const int stepsBefore = peers.host.general.gameStepId;
    const auto start = Clock::now();
    Pace pace;
    int frames = 0;
    for (auto frameStart = start; frameStart - start < lasting && !(isDone && isDone());
         frameStart += kFrameTime, ++frames) {
        for (Peer* peer : {&peers.host, &peers.client}) {
            std::this_thread::sleep_until(frameStart + (peer == &peers.host ? 0ms : kFrameTime / 2));
            const auto before = Clock::now();
            peer->Frame();
            pace.longestFrame = std::max(pace.longestFrame, Clock::now() - before);
        }
    }
    pace.stepsPerFrame = frames ? static_cast<double>(peers.host.general.gameStepId - stepsBefore) / frames : 0;
    return pace;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

TEST(Flood, LeavesTheMatchItsPaceAndBothPlayers) {
    Peers peers({.realSockets = true}, {.realSockets = true});
    peers.Start();
    const Pace calm = PlayInRealTime(peers, 2s);

    HostileSender flood(peers.port, {Kind::RandomBytes, Kind::LargestDatagrams, Kind::CutOffHandshakes}, 100'000, 20s);
    const Pace flooded = PlayInRealTime(peers, 20s);
    fmt::print(
        "{} datagrams in 20 s. Steps a frame: {:.2f} calm, {:.2f} flooded. Longest frame: {:.1f} ms calm, "
        "{:.1f} ms flooded\n",
        flood.Sent(), calm.stepsPerFrame, flooded.stepsPerFrame, Milliseconds(calm.longestFrame),
        Milliseconds(flooded.longestFrame));

    EXPECT_GE(flooded.stepsPerFrame, 0.8 * calm.stepsPerFrame);
    for (Peer* peer : {&peers.host, &peers.client}) {
        EXPECT_TRUE(peer->farewells.empty());
        EXPECT_EQ(peer->net.Status(), LinkStatus::Connected);
        EXPECT_EQ(peer->mismatches, 0);
    }
}

// One program's connections, from another machine, send words that only a seated peer may say, as fast as it can, and
// call anew whenever they are sent away.
TEST(Flood, OfWordsFromStrangersLeavesTheMatchItsPace) {
    const std::string turn =
        WriteMessage({Call::CmdSetPlayerReady, kClientNetId, kClientNetId, PlayersTurn{}}).value_or("");
    const struct {
        int connections;
        int messagesASecond;
    } floods[] = {{1, 2'000}, {4, 20'000}};
    for (const auto& [connections, messagesASecond] : floods) {
        SCOPED_TRACE(messagesASecond);
        Peers peers({.realSockets = true}, {.realSockets = true});
        peers.Start();
        const Pace calm = PlayInRealTime(peers, 2s);

        const Crowd crowd(peers.port,
                          {.connectionsFromEach = connections, .messagesASecond = messagesASecond, .words = turn});
        int framesToldToWait = 0;
        const Pace flooded = PlayInRealTime(peers, 10s, [&] {
            for (Peer* peer : {&peers.host, &peers.client}) {
                if (peer->net.SecondsWaitingForTheOtherPlayer()) ++framesToldToWait;
            }
            return false;
        });
        fmt::print(
            "{} connections at {} messages a second ({} sent, {} handshakes): steps a second {:.1f} calm, {:.1f} "
            "flooded; longest frame {:.1f} ms calm, {:.1f} ms flooded; a player was told to wait in {} frames\n",
            connections, messagesASecond, crowd.MessagesSent(), crowd.Connections(), calm.stepsPerFrame * 62.5,
            flooded.stepsPerFrame * 62.5, Milliseconds(calm.longestFrame), Milliseconds(flooded.longestFrame),
            framesToldToWait);
        EXPECT_GE(crowd.Connections(), 1);
        EXPECT_GE(flooded.stepsPerFrame, 0.9 * calm.stepsPerFrame);
        EXPECT_EQ(framesToldToWait, 0);
        for (Peer* peer : {&peers.host, &peers.client}) {
            EXPECT_TRUE(peer->farewells.empty());
            EXPECT_EQ(peer->mismatches, 0);
        }
    }
}

// From the joiner's first request to its seat, while another program keeps asking for one and never takes it. The
// joiner's answers may come from far away, as most do: each is on its way for a round trip.
std::optional<Clock::duration> WaitForASeat(int halfOpenRequestsASecond, std::chrono::milliseconds roundTrip) {
    Peers peers({.realSockets = true}, {.realSockets = true});
    peers.EnterLobby();
    peers.Host();
    // Enough requests at first to take every place, however slowly the others come, were requests that prove nothing to
    // take places.
    const HostileSender filler(peers.port, {Kind::CutOffHandshakes}, 200, 1s);
    const HostileSender caller(peers.port, {Kind::CutOffHandshakes}, halfOpenRequestsASecond, 10s);
    const SlowLink link(peers.port, roundTrip / 2);
    PlayInRealTime(peers, 1500ms);

    peers.client.net.Join("127.0.0.1", link.Port());
    const auto asked = Clock::now();
    PlayInRealTime(peers, 8s, [&] { return peers.ClientHasItsSeat() || !peers.client.net.IsClient(); });
    if (!peers.ClientHasItsSeat()) return std::nullopt;
    return Clock::now() - asked;
}

TEST(HalfOpenCallers, KeepNoJoinerWaitingLong) {
    const struct {
        int requestsASecond;
        std::chrono::milliseconds roundTrip;
    } cases[] = {{8, 0ms}, {100, 0ms}, {8, 300ms}, {100, 300ms}};
    for (const auto& [requestsASecond, roundTrip] : cases) {
        const std::optional<Clock::duration> wait = WaitForASeat(requestsASecond, roundTrip);
        fmt::print("{} half-open requests a second, a round trip of {} ms: the joiner {}\n", requestsASecond,
                   roundTrip.count(), wait ? fmt::format("had its seat in {:.0f} ms", Milliseconds(*wait)) : "gave up");
        EXPECT_TRUE(wait && *wait < 5s) << requestsASecond << " requests a second, " << roundTrip.count() << " ms";
    }
}

}  // namespace
}  // namespace tl
