#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/peers.h"
#include "sockets/real_time.h"
#include "sockets/slow_link.h"

namespace tl {
namespace {

using namespace std::chrono_literals;

const char* Shown(const Net& net) {
    if (net.NetGameHasStarted()) return "in the match";
    if (net.Status() == LinkStatus::Connected && net.MatchStartsInAMoment()) return "the match starts in a moment";
    return Shown(net.Status());
}

// What one player was shown, and from when on.
class Timeline {
public:
    explicit Timeline(const Net& net) : net_(net) {}

    void Look(SteadyClock::time_point start) {
        const std::string shown = Shown(net_);
        if (shown == Last()) return;
        shown_.push_back(shown);
        at_.push_back(std::chrono::duration<double>(SteadyClock::now() - start).count());
    }
    std::string Last() const { return shown_.empty() ? "" : shown_.back(); }
    double LastSince() const { return at_.empty() ? 0 : at_.back(); }
    bool EverShowed(std::string_view shown) const { return std::ranges::find(shown_, shown) != shown_.end(); }
    std::string Told() const {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < shown_.size(); ++i)
            lines.push_back(fmt::format("{:.1f} s \"{}\"", at_[i], shown_[i]));
        return fmt::format("{}", fmt::join(lines, ", "));
    }

private:
    const Net& net_;
    std::vector<std::string> shown_;
    std::vector<double> at_;
};

constexpr const char* kNotUnderstood = "the other game cannot be understood";

// The host's frame stands still for a while as the joiner calls (a slow machine, a long load), while its transport's
// thread goes on and ends the connection's handshake at once. The joiner waits for the host's word: a host that is
// slow for a moment seats its joiner, and one that is slow for long is told as silent, never as another version.
TEST(SlowHosts, AreWaitedForAndNeverTakenForAnotherVersion) {
    const struct {
        int seconds;
        bool mustStart;
    } holds[] = {{2, true}, {6, true}, {20, false}};
    for (const auto& [seconds, mustStart] : holds) {
        SCOPED_TRACE(fmt::format("held up {} s", seconds));
        Peers peers({.realSockets = true}, {.realSockets = true});
        peers.EnterLobby();
        peers.Host();
        Timeline host(peers.host.net);
        Timeline joiner(peers.client.net);
        const auto start = SteadyClock::now();
        const auto look = [&] {
            host.Look(start);
            joiner.Look(start);
        };
        peers.client.net.Join("127.0.0.1", peers.port);
        look();
        PlayInRealTime({&peers.client}, std::chrono::seconds(seconds), [&] {
            look();
            return false;
        });
        // The host's clock has gone on meanwhile.
        peers.host.machine.clock.Advance(seconds * 1'000'000LL);
        const auto hasEnded = [&] {
            look();
            return (peers.host.net.NetGameHasStarted() && peers.client.net.NetGameHasStarted()) ||
                   !peers.client.net.IsClient();
        };
        PlayInRealTime({&peers.host, &peers.client}, 20s, hasEnded);
        // Until the host has heard of a joiner who left.
        PlayInRealTime({&peers.host}, 1s, [&] {
            look();
            return false;
        });

        fmt::print("A host held up {} s: the joiner saw {}; the host saw {}\n", seconds, joiner.Told(), host.Told());
        EXPECT_EQ(peers.client.net.NetGameHasStarted(), mustStart);
        EXPECT_EQ(peers.host.net.NetGameHasStarted(), mustStart);
        EXPECT_FALSE(joiner.EverShowed(kNotUnderstood));
        EXPECT_FALSE(host.EverShowed("waiting, after a game that cannot be understood"));
        EXPECT_FALSE(peers.host.NetLogMentions("another version") || peers.client.NetLogMentions("another version"));
        if (mustStart) continue;
        EXPECT_EQ(peers.client.net.Status(), LinkStatus::HostSilent);
        EXPECT_EQ(peers.host.net.Status(), LinkStatus::WaitingAfterCallerLost);
    }
}

// The host's machine is switched off after the seat, before the match starts: nothing says goodbye. The joiner may
// still wait for the echo of its readiness, or already be told that the match starts in a moment. Over a long way as
// on the loopback, the lobby's patience for the next step tells it that the host does not answer 15 s after the last
// step that came, which may still have been on its way as the host went.
TEST(GoneHosts, AreToldToTheirJoinersWithinFifteenSeconds) {
    struct Case {
        std::chrono::milliseconds eachWay;
        const char* goneAt;
        std::function<bool(const Peers&)> isGone;
        std::unique_ptr<Peers> peers =
            std::make_unique<Peers>(PeerOptions{.realSockets = true}, PeerOptions{.realSockets = true});
        std::unique_ptr<SlowLink> link;
        std::unique_ptr<Timeline> joiner;
        SteadyClock::time_point cut;
    };
    const auto atTheSeat = [](const Peers& peers) { return peers.ClientHasItsSeat(); };
    const auto inAMoment = [](const Peers& peers) { return peers.client.net.MatchStartsInAMoment(); };
    std::vector<Case> cases;
    for (const auto eachWay : {0ms, 40ms}) {
        cases.push_back({eachWay, "at the seat", atTheSeat});
        cases.push_back({eachWay, "once the match starts in a moment", inAMoment});
    }
    for (Case& each : cases) {
        each.peers->EnterLobby();
        each.peers->Host();
        each.link = std::make_unique<SlowLink>(each.peers->port, each.eachWay);
        each.peers->client.net.Join("127.0.0.1", each.link->Port());
    }
    // Each host plays until it is switched off, and each joiner on until it has left.
    constexpr auto kFrameTime = 16ms;
    const auto start = SteadyClock::now();
    for (auto frameStart = start; frameStart - start < 30s; frameStart += kFrameTime) {
        std::this_thread::sleep_until(frameStart);
        bool isAnyJoinerThere = false;
        for (Case& each : cases) {
            Peers& peers = *each.peers;
            if (!each.joiner) peers.host.Frame();
            if (peers.client.net.IsClient()) peers.client.Frame();
            isAnyJoinerThere = isAnyJoinerThere || peers.client.net.IsClient();
            if (each.joiner) {
                each.joiner->Look(each.cut);
            } else if (each.isGone(peers)) {
                each.link->Cut();
                each.cut = SteadyClock::now();
                each.joiner = std::make_unique<Timeline>(peers.client.net);
            }
        }
        if (!isAnyJoinerThere) break;
    }

    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} ms each way, gone {}", each.eachWay.count(), each.goneAt));
        ASSERT_TRUE(each.joiner) << "the host never came that far";
        fmt::print("A host gone {}, {} ms each way: the joiner saw {}\n", each.goneAt, each.eachWay.count(),
                   each.joiner->Told());
        EXPECT_EQ(each.peers->client.net.Status(), LinkStatus::HostSilent);
        const double frames = 2 * 0.016;
        EXPECT_LT(each.joiner->LastSince(),
                  PeerLink::kPatienceForTheNextStep / 1e6 + each.eachWay.count() / 1e3 + frames);
        EXPECT_FALSE(each.peers->client.net.NetGameHasStarted());
    }
}

// The network between the players falls silent for some seconds after the seat, over a long way: for less than the
// lobby's patience for the next step, so that the joiner is still there once the network returns.
TEST(SilentNetworks, AreOutlivedForSomeSeconds) {
    Peers peers({.realSockets = true}, {.realSockets = true});
    peers.EnterLobby();
    peers.Host();
    SlowLink link(peers.port, 40ms);
    peers.client.net.Join("127.0.0.1", link.Port());
    ASSERT_TRUE(PlayInRealTime({&peers.host, &peers.client}, 5s, [&] { return peers.ClientHasItsSeat(); }));
    link.Cut();
    PlayInRealTime({&peers.host, &peers.client}, 8s, [] { return false; });
    link.Mend();
    PlayInRealTime({&peers.host, &peers.client}, 3s, [&] { return !peers.client.net.IsClient(); });
    EXPECT_EQ(peers.client.net.Status(), LinkStatus::Connected) << Shown(peers.client.net.Status());
}

}  // namespace
}  // namespace tl
