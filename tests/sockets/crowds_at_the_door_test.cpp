#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "net/peers.h"
#include "sockets/forged_calls.h"
#include "sockets/real_time.h"
#include "sockets/slow_link.h"

namespace tl {
namespace {

using namespace std::chrono_literals;

constexpr int kTries = 3;
constexpr auto kBetweenTries = 2100ms;

// What the joiner saw at each try, and how long it waited for its seat, if it had one.
struct Tries {
    std::vector<LinkStatus> saw;
    std::optional<SteadyClock::duration> wait;

    std::string Described() const {
        std::string described;
        for (const LinkStatus status : saw)
            described += fmt::format("{}\"{}\"", described.empty() ? "" : ", ", Shown(status));
        return described +
               (wait ? fmt::format("; seated {:.0f} ms after its last call", Milliseconds(*wait)) : "; never seated");
    }
};

// As a player would, the joiner calls again a while after each disappointment.
Tries TryToJoin(Peers& peers, const std::vector<Peer*>& others = {}) {
    std::vector<Peer*> playing{&peers.host, &peers.client};
    playing.insert(playing.end(), others.begin(), others.end());
    Tries tries;
    for (int i = 0; i < kTries && !tries.wait; ++i) {
        peers.client.net.Join("127.0.0.1", peers.port);
        const auto asked = SteadyClock::now();
        PlayInRealTime(playing, 8s, [&] { return peers.ClientHasItsSeat() || !peers.client.net.IsClient(); });
        tries.saw.push_back(peers.client.net.Status());
        if (peers.ClientHasItsSeat()) tries.wait = SteadyClock::now() - asked;
        if (!tries.wait) PlayInRealTime(playing, asked + kBetweenTries - SteadyClock::now(), [] { return false; });
    }
    return tries;
}

// Another player held the seat when the joiner called, and has left; meanwhile a program on another machine keeps
// calling from many ports, and never ends a handshake.
TEST(CrowdsAtTheDoor, AJoinerRefusedAMomentAgoIsSeatedBesideACrowdFromOneMachine) {
    Peers peers({.realSockets = true}, {.realSockets = true});
    peers.EnterLobby();
    peers.Host();
    Peer first({.realSockets = true});
    first.net.EnterLobby(777);
    first.net.Join("127.0.0.1", peers.port);
    ASSERT_TRUE(
        PlayInRealTime({&peers.host, &first}, 5s, [&] { return peers.host.net.Status() == LinkStatus::Connected; }));
    peers.client.net.Join("127.0.0.1", peers.port);
    PlayInRealTime({&peers.host, &first, &peers.client}, 5s, [&] { return !peers.client.net.IsClient(); });
    ASSERT_EQ(peers.client.net.Status(), LinkStatus::Refused);
    first.net.ResetNetGame();
    ASSERT_TRUE(
        PlayInRealTime({&peers.host, &first}, 5s, [&] { return peers.host.net.Status() != LinkStatus::Connected; }));

    const ForgedCalls crowd(peers.port, {.addresses = 64, .machines = 1, .callsASecond = 5'000, .lasting = 12s});
    PlayInRealTime({&peers.host}, 1s, [] { return false; });
    const Tries tries = TryToJoin(peers);
    fmt::print("Refused a moment ago, beside calls from 64 ports of one machine at 5,000 a second: the joiner saw {}\n",
               tries.Described());
    EXPECT_EQ(tries.saw.size(), 1U) << tries.Described();
    EXPECT_LT(tries.wait.value_or(1s), 1s) << tries.Described();
}

// Calls that never end their handshakes, faster than any place outlives a call's patience, in the names of many
// addresses: a joiner that has ended its handshake is seated beside them.
TEST(CrowdsAtTheDoor, ForgedCallsKeepNoJoinerThatEndsItsHandshakeOut) {
    const struct {
        std::string_view name;
        ForgedCalls::Shape shape;
    } crowds[] = {
        {"8,000 addresses at 18,000 a second", {.addresses = 8'000, .callsASecond = 18'000, .lasting = 12s}},
        {"1,000 addresses, one in 16 the joiner's own machine, at 18,000 a second",
         {.addresses = 1'000, .callsASecond = 18'000, .lasting = 12s, .joinersMachineEvery = 16}},
    };
    for (const auto& [name, shape] : crowds) {
        SCOPED_TRACE(name);
        Peers peers({.realSockets = true}, {.realSockets = true});
        peers.EnterLobby();
        peers.Host();
        const ForgedCalls forged(peers.port, shape);
        PlayInRealTime({&peers.host}, 1s, [] { return false; });
        const Tries tries = TryToJoin(peers);
        fmt::print("Beside forged calls from {} ({} sent): the joiner saw {}\n", name, forged.Sent(),
                   tries.Described());
        EXPECT_EQ(tries.saw.size(), 1U) << tries.Described();
        EXPECT_LT(tries.wait.value_or(1s), 1s) << tries.Described();
    }
}

// Far away, a joiner's handshake takes a round trip, within which calls that never end theirs take every place kept for
// handshakes. It gives its place up, and is told so rather than left to think that nobody answered.
TEST(CrowdsAtTheDoor, AJoinerWhoseHandshakeIsOutlastedIsToldTheHostIsCrowded) {
    Peers peers({.realSockets = true}, {.realSockets = true});
    peers.EnterLobby();
    peers.Host();
    const ForgedCalls forged(peers.port, {.addresses = 8'000, .callsASecond = 2'000, .lasting = 12s});
    const SlowLink link(peers.port, 150ms);
    PlayInRealTime({&peers.host}, 1s, [] { return false; });

    peers.client.net.Join("127.0.0.1", link.Port());
    const auto asked = SteadyClock::now();
    PlayInRealTime({&peers.host, &peers.client}, 10s,
                   [&] { return peers.ClientHasItsSeat() || !peers.client.net.IsClient(); });
    fmt::print("Far away, beside forged calls at 2,000 a second: the joiner saw \"{}\" after {:.0f} ms\n",
               Shown(peers.client.net.Status()), Milliseconds(SteadyClock::now() - asked));
    EXPECT_EQ(peers.client.net.Status(), LinkStatus::Crowded);
}

// In a match, forged calls keep every place held, and are left unanswered. A joiner who calls meanwhile, and calls
// again as it hears nothing, is told that the match has no free seat, rather than left to think that nobody answered.
TEST(CrowdsAtTheDoor, AJoinerBesideAMatchAndForgedCallsIsToldThatTheSeatIsTaken) {
    Peers peers({.realSockets = true}, {.realSockets = true});
    peers.Start();
    const ForgedCalls forged(peers.port, {.addresses = 8'000, .callsASecond = 18'000, .lasting = 10s});
    PlayInRealTime({&peers.host, &peers.client}, 1s, [] { return false; });

    Peer late({.realSockets = true});
    late.net.EnterLobby(777);
    late.net.Join("127.0.0.1", peers.port);
    const auto asked = SteadyClock::now();
    PlayInRealTime({&peers.host, &peers.client, &late}, 8s, [&] { return !late.net.IsClient(); });
    fmt::print("Beside a match and forged calls at 18,000 a second: the late joiner saw \"{}\" after {:.0f} ms\n",
               Shown(late.net.Status()), Milliseconds(SteadyClock::now() - asked));
    EXPECT_EQ(late.net.Status(), LinkStatus::Refused);
    EXPECT_EQ(peers.host.net.Status(), LinkStatus::Connected);
}

}  // namespace
}  // namespace tl
