#include <fmt/core.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "net/peers.h"
#include "sockets/crowd.h"
#include "sockets/real_time.h"
#include "sockets/stranger.h"

namespace tl {
namespace {

using namespace std::chrono_literals;
using Role = Stranger::Role;

// No game of any version sends it.
const std::string kNonsense = "\x07\x01\x02 what no game of any version would send";

// How long the honest joiner waited for its seat, if it had one, and how the two of them fared after.
struct Meeting {
    std::optional<SteadyClock::duration> wait;
    LinkStatus joinerSaw = LinkStatus::Idle;
    bool haveStarted = false;
};

Meeting JoinAndPlay(Peers& peers) {
    peers.client.net.Join("127.0.0.1", peers.port);
    const auto asked = SteadyClock::now();
    PlayInRealTime({&peers.host, &peers.client}, 8s,
                   [&] { return peers.ClientHasItsSeat() || !peers.client.net.IsClient(); });
    Meeting meeting{.joinerSaw = peers.client.net.Status()};
    if (peers.ClientHasItsSeat()) meeting.wait = SteadyClock::now() - asked;
    meeting.haveStarted = PlayInRealTime({&peers.host, &peers.client}, 10s, [&] {
        return peers.host.net.NetGameHasStarted() && peers.client.net.NetGameHasStarted();
    });
    return meeting;
}

std::string Waited(const Meeting& meeting) {
    return meeting.wait ? fmt::format("had its seat {:.0f} ms after calling", Milliseconds(*meeting.wait))
                        : "had no seat";
}

// Another program takes the seat before an honest joiner calls, and calls anew whenever it is sent away.
TEST(StrangeCallers, KeepNoHonestJoinerOut) {
    const struct {
        std::string_view name;
        std::string words;
        LinkStatus hostShows;
    } strangers[] = {{"says nothing", "", LinkStatus::Waiting},
                     {"speaks nonsense", kNonsense, LinkStatus::WaitingAfterNotUnderstood}};
    for (const auto& [name, words, hostShows] : strangers) {
        SCOPED_TRACE(name);
        Peers peers({.realSockets = true}, {.realSockets = true});
        peers.EnterLobby();
        peers.Host();
        const Stranger stranger(Role::Calls, peers.port, words, 30s);
        std::vector<LinkStatus> hostSaw{peers.host.net.Status()};
        // Longer than the host gives a caller to say something lawful.
        PlayInRealTime({&peers.host}, 6s, [&] {
            if (peers.host.net.Status() != hostSaw.back()) hostSaw.push_back(peers.host.net.Status());
            return false;
        });
        EXPECT_EQ(hostSaw.back(), hostShows);
        EXPECT_LE(hostSaw.size(), 2U) << "the status changed back and forth";
        EXPECT_GE(stranger.Connections(), 2) << "it was sent away and called anew";

        const Meeting meeting = JoinAndPlay(peers);
        std::map<Farewell, int> farewells;
        for (const Farewell farewell : stranger.Farewells()) ++farewells[farewell];
        fmt::print(
            "A stranger who {}, calling {} times (sent away as silent {}, as not understood {}, refused {}): the host "
            "showed \"{}\"; the joiner saw \"{}\" and {}; the match {}\n",
            name, stranger.Connections(), farewells[Farewell::Unheard], farewells[Farewell::NotUnderstood],
            farewells[Farewell::Refused], Shown(hostSaw.back()), Shown(meeting.joinerSaw), Waited(meeting),
            meeting.haveStarted ? "started" : "did not start");
        EXPECT_LT(meeting.wait.value_or(1s), 1s);
        EXPECT_TRUE(meeting.haveStarted);
    }
}

// Each of its connections is sent away 5 s after it came, but together they would hold every place in the meantime.
TEST(StrangeCallers, ManyFromOneMachineKeepNoHonestJoinerOut) {
    constexpr int kMoreThanTheHostHasPlaces = 100;
    Peers peers({.realSockets = true}, {.realSockets = true});
    peers.EnterLobby();
    peers.Host();
    const Crowd crowd(peers.port, {.connectionsFromEach = kMoreThanTheHostHasPlaces});
    PlayInRealTime({&peers.host}, 1s, [] { return false; });

    const Meeting meeting = JoinAndPlay(peers);
    fmt::print("A program calling {} times from one machine: the joiner saw \"{}\" and {}; the match {}\n",
               crowd.Connections(), Shown(meeting.joinerSaw), Waited(meeting),
               meeting.haveStarted ? "started" : "did not start");
    EXPECT_GE(crowd.Connections(), kMoreThanTheHostHasPlaces / 2) << "the crowd hardly called";
    EXPECT_LT(meeting.wait.value_or(1s), 1s);
    EXPECT_TRUE(meeting.haveStarted);
}

std::string Told(const std::map<Farewell, int>& farewells) {
    std::string told;
    for (const auto& [farewell, count] : farewells) {
        told += fmt::format("{}{} x farewell {}", told.empty() ? "" : ", ", count, static_cast<int>(farewell));
    }
    return told.empty() ? "nothing" : told;
}

// Silent crowds that between them could hold every place, from few machines or many, and a flood of words that no
// caller has the right to say yet. Each connection calls anew as soon as it is sent away.
TEST(StrangeCallers, NoCrowdKeepsTheHonestJoinerOut) {
    const std::string turn =
        WriteMessage({Call::CmdSetPlayerReady, kClientNetId, kClientNetId, PlayersTurn{}}).value_or("");
    const struct {
        std::string_view name;
        Crowd::Shape shape;
    } crowds[] = {
        {"16 machines x 4 silent", {.machines = 16, .connectionsFromEach = 4}},
        {"64 machines x 1 silent", {.machines = 64, .connectionsFromEach = 1}},
        {"1 connection at 2,000 messages a second", {.messagesASecond = 2'000, .words = turn}},
        {"4 connections at 20,000 messages a second",
         {.connectionsFromEach = 4, .messagesASecond = 20'000, .words = turn}},
    };
    for (const auto& [name, shape] : crowds) {
        SCOPED_TRACE(name);
        Peers peers({.realSockets = true}, {.realSockets = true});
        peers.EnterLobby();
        peers.Host();
        const Crowd crowd(peers.port, shape);
        PlayInRealTime({&peers.host}, 2s, [] { return false; });

        const Meeting meeting = JoinAndPlay(peers);
        fmt::print("A crowd of {}, {} handshakes, {} messages, told {}: the joiner saw \"{}\" and {}; the match {}\n",
                   name, crowd.Connections(), crowd.MessagesSent(), Told(crowd.Farewells()), Shown(meeting.joinerSaw),
                   Waited(meeting), meeting.haveStarted ? "started" : "did not start");
        EXPECT_GE(crowd.Connections(), 8) << "the crowd hardly called";
        EXPECT_LT(meeting.wait.value_or(1s), 1s);
        EXPECT_TRUE(meeting.haveStarted);
    }
}

// Beside more silent connections from its own machine than a machine may hold, a joiner is told so, and not that the
// seat is taken.
TEST(StrangeCallers, AJoinerBesideACrowdFromItsOwnMachineIsToldTheTruth) {
    Peers peers({.realSockets = true}, {.realSockets = true});
    peers.EnterLobby();
    peers.Host();
    const Crowd crowd(peers.port, {.connectionsFromEach = 8, .firstMachine = 1});
    PlayInRealTime({&peers.host}, 1s, [] { return false; });

    const Meeting meeting = JoinAndPlay(peers);
    fmt::print("Beside 8 silent callers from its own machine, the joiner saw \"{}\" and {}\n", Shown(meeting.joinerSaw),
               Waited(meeting));
    EXPECT_EQ(meeting.joinerSaw, LinkStatus::Crowded) << "the seat was free";
    EXPECT_EQ(peers.host.net.Status(), LinkStatus::Waiting);
}

// The joiner calls a program that speaks the transport and not the game. Silence is told as silence, and only what
// cannot be read as another version.
TEST(StrangeHosts, AreLeftWithTheWordOfWhatCameFromThem) {
    const struct {
        std::string_view name;
        std::string words;
        SteadyClock::duration mostWait;
        LinkStatus joinerShows;
        Farewell sentAwayWith;
    } hosts[] = {{"says nothing", "", 15500ms, LinkStatus::HostSilent, Farewell::Unheard},
                 {"speaks nonsense", kNonsense, 500ms, LinkStatus::NotUnderstood, Farewell::NotUnderstood}};
    for (const auto& [name, words, mostWait, joinerShows, sentAwayWith] : hosts) {
        SCOPED_TRACE(name);
        const Stranger stranger(Role::Hosts, kPort + 100, words, 25s);
        Peer joiner({.realSockets = true});
        joiner.net.EnterLobby(1);
        joiner.net.Join("127.0.0.1", stranger.Port());
        const auto asked = SteadyClock::now();
        PlayInRealTime({&joiner}, 20s, [&] { return !joiner.net.IsClient(); });
        const auto wait = SteadyClock::now() - asked;
        // Until its farewell has come.
        PlayInRealTime({&joiner}, 2s, [&] { return !stranger.Farewells().empty(); });

        fmt::print("A host who {}: the joiner saw \"{}\" after {:.0f} ms\n", name, Shown(joiner.net.Status()),
                   Milliseconds(wait));
        EXPECT_EQ(joiner.net.Status(), joinerShows);
        EXPECT_LT(wait, mostWait);
        EXPECT_EQ(stranger.Farewells(), std::vector{sentAwayWith});
    }
}

// Nothing listens at the port, and the joiner is told so once its patience has run out.
TEST(StrangeHosts, WhereNobodyListensTheJoinerIsToldSo) {
    Peer joiner({.realSockets = true});
    std::uint16_t port = kPort + 200;
    joiner.net.EnterLobby(1);
    for (joiner.net.Host(port); !joiner.net.IsHost() && port < kPort + 300;) joiner.net.Host(++port);
    joiner.net.ResetNetGame();

    joiner.net.Join("127.0.0.1", port);
    const auto asked = SteadyClock::now();
    PlayInRealTime({&joiner}, 15s, [&] { return !joiner.net.IsClient(); });
    fmt::print("Nobody at the port: the joiner saw \"{}\" after {:.0f} ms\n", Shown(joiner.net.Status()),
               Milliseconds(SteadyClock::now() - asked));
    EXPECT_EQ(joiner.net.Status(), LinkStatus::Unreachable);
}

}  // namespace
}  // namespace tl
