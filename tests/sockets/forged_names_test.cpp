#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "net/peers.h"
#include "sockets/connect_command.h"
#include "sockets/forged_calls.h"
#include "sockets/forger.h"
#include "sockets/real_time.h"

namespace tl {
namespace {

using namespace std::chrono_literals;

// The joiner calls, and its port is learnt as the system lists it, as a program that watches the network learns it.
std::uint16_t JoinAndLearnThePort(Peers& peers) {
    const std::set<std::uint16_t> before = DatagramPortsOfThisProgram();
    peers.client.net.Join("127.0.0.1", peers.port);
    for (const auto end = SteadyClock::now() + 1s; SteadyClock::now() < end; std::this_thread::sleep_for(1ms)) {
        for (const std::uint16_t port : DatagramPortsOfThisProgram()) {
            if (!before.contains(port)) return port;
        }
    }
    ADD_FAILURE() << "the joiner's port was never listed";
    return 0;
}

// Steps a second that the host's match takes meanwhile.
double StepsASecond(Peers& peers, SteadyClock::duration lasting) {
    const int before = peers.host.general.gameStepId;
    PlayInRealTime({&peers.host, &peers.client}, lasting, [] { return false; });
    return (peers.host.general.gameStepId - before) / std::chrono::duration<double>(lasting).count();
}

std::string Told(const std::vector<Farewell>& farewells) {
    std::string told;
    for (const Farewell farewell : farewells)
        told += fmt::format("{}{}", told.empty() ? "" : ", ", static_cast<int>(farewell));
    return told.empty() ? "none" : told;
}

using Forgery = std::function<void(const Forger&, const SocketName& host, const SocketName& joiner)>;

// In a match, another program sends in the name of either side what only the other may send, beside calls from 1,000
// addresses at 2,000 a second, which would fill the door were calls that prove nothing to take places. The match goes
// on, and neither side hears of a departure.
TEST(ForgedNames, LeaveTheMatchAsItWas) {
    const struct {
        std::string_view name;
        Forgery forge;
    } forgeries[] = {
        {"a call in the joiner's name, twice, for its place as the joiner's own call was",
         [](const Forger& forger, const SocketName& host, const SocketName& joiner) {
             const std::string call = CallDatagram(ConnectCommand(0xF00D));
             for (int i = 0; i < 2; ++i) forger.Send(joiner, host, call);
         }},
        {"farewells and acknowledgements of nothing in the joiner's name, for every place and session, and "
         "farewells in the host's name for every session",
         [](const Forger& forger, const SocketName& host, const SocketName& joiner) {
             forger.SayFarewells(joiner, host, 64);
             forger.SayFarewells(host, joiner, 1);
         }},
    };
    const Forger forger;
    if (!forger.CanSendFromAnyPort()) GTEST_SKIP() << "sending from another program's port takes a raw socket";
    for (const auto& [name, forge] : forgeries) {
        SCOPED_TRACE(name);
        Peers peers({.realSockets = true}, {.realSockets = true});
        peers.EnterLobby();
        peers.Host();
        const SocketName joiner{htonl(INADDR_LOOPBACK), JoinAndLearnThePort(peers)};
        const SocketName host{htonl(INADDR_LOOPBACK), peers.port};
        ASSERT_TRUE(PlayInRealTime({&peers.host, &peers.client}, 10s, [&] {
            return peers.host.net.NetGameHasStarted() && peers.client.net.NetGameHasStarted();
        }));
        const ForgedCalls filler(peers.port, {.addresses = 1'000, .callsASecond = 2'000, .lasting = 6s});
        const double calm = StepsASecond(peers, 1s);
        forge(forger, host, joiner);
        const double forged = StepsASecond(peers, 3s);

        fmt::print(
            "{}: steps a second {:.1f} before, {:.1f} after; farewells heard by the host: {}, by the joiner: {}\n",
            name, calm, forged, Told(peers.host.farewells), Told(peers.client.farewells));
        EXPECT_GT(forged, 0) << "the match stood still";
        for (Peer* peer : {&peers.host, &peers.client}) {
            EXPECT_TRUE(peer->farewells.empty()) << Told(peer->farewells);
            EXPECT_EQ(peer->net.Status(), LinkStatus::Connected) << Shown(peer->net.Status());
            EXPECT_EQ(peer->mismatches, 0);
        }
    }
}

}  // namespace
}  // namespace tl
