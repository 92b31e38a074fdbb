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

// As a player would, the joiner calls again a while after each disappointment: at the host's port, or at another way
// to it.
Tries TryToJoin(Peers& peers, std::optional<std::uint16_t> port = std::nullopt) {
    const std::vector<Peer*> playing{&peers.host, &peers.client};
    Tries tries;
    for (int i = 0; i < kTries && !tries.wait; ++i) {
        peers.client.net.Join("127.0.0.1", port.value_or(peers.port));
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

// Calls that never prove their addresses, in the names of many addresses, the joiner's own machine among them, and
// faster than any place would outlive a call's patience: a joiner is seated beside them at its first try.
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

// Far away, a joiner takes a round trip to be answered with the proof of its address, another to end its handshake,
// and one and a half more until both sides have seated it, while forged calls come in the names of thousands of
// addresses. They take no place, so it is let in and seated at its first try, within a second of its round trips, as
// a joiner nearby is within a second.
TEST(CrowdsAtTheDoor, AJoinerFarAwayIsSeatedBesideForgedCallsWithinASecondOfItsRoundTrips) {
    constexpr auto kEachWay = 150ms;
    constexpr auto kRoundTrip = 2 * kEachWay;
    constexpr auto kMostWait = 3 * kRoundTrip + kRoundTrip / 2 + 1s;
    const struct {
        std::string_view name;
        int callsASecond;
    } rates[] = {{"2,000", 2'000}, {"18,000", 18'000}};
    for (const auto& [rate, callsASecond] : rates) {
        SCOPED_TRACE(rate);
        Peers peers({.realSockets = true}, {.realSockets = true});
        peers.EnterLobby();
        peers.Host();
        const ForgedCalls forged(peers.port, {.addresses = 8'000, .callsASecond = callsASecond, .lasting = 12s});
        const SlowLink link(peers.port, kEachWay);
        PlayInRealTime({&peers.host}, 1s, [] { return false; });

        const Tries tries = TryToJoin(peers, link.Port());
        fmt::print("Far away, beside forged calls from 8,000 addresses at {} a second: the joiner saw {}\n", rate,
                   tries.Described());
        EXPECT_EQ(tries.saw.size(), 1U) << tries.Described();
        EXPECT_LT(tries.wait.value_or(kMostWait), kMostWait) << tries.Described();
    }
}

// In a match, forged calls come in the names of thousands of addresses. A joiner who calls meanwhile is told that the
// match has no free seat, rather than left to think that nobody answered.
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
