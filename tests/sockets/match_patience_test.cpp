#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "net/peers.h"
#include "sockets/real_time.h"
#include "sockets/slow_link.h"
#include "support/simulation/match_digest.h"

namespace tl {
namespace {

using namespace std::chrono_literals;

// Two players in a match, the joiner over a way of its own that can be cut.
struct Match {
    Match() {
        peers.EnterLobby();
        peers.Host();
        way = std::make_unique<SlowLink>(peers.port, 5ms);
        peers.client.net.Join("127.0.0.1", way->Port());
        EXPECT_TRUE(peers.RunUntil([this] { return peers.ClientHasItsSeat(); }, 100'000));
        EXPECT_TRUE(peers.RunUntilStarted());
    }

    std::vector<Peer*> Players() { return {&peers.host, &peers.client}; }
    int Steps() const { return std::min(peers.host.general.gameStepId, peers.client.general.gameStepId); }
    bool HasEnded() const { return peers.host.general.levelIsFinished && peers.client.general.levelIsFinished; }

    // The longest wait that each player was told of.
    void Look() {
        for (std::size_t i = 0; i < 2; ++i) {
            const std::optional<int> seconds = Players()[i]->net.SecondsWaitingForTheOtherPlayer();
            toldToWait[i] = std::max(toldToWait[i], seconds.value_or(0));
        }
    }

    Peers peers{{.realSockets = true}, {.realSockets = true}};
    std::unique_ptr<SlowLink> way;
    std::array<int, 2> toldToWait{};
};

// The network between the players of a match falls silent, for a little over half a minute in one match and for good
// in the other. Throughout, each player is told how long it has waited for the other. The first match goes on within
// a second or so of the network's return, in step; the other ends for both as lost once the patience with the seat
// has run out.
TEST(SilentNetworks, AreOutlivedForHalfAMinuteInAMatchAndThenEndIt) {
    constexpr auto kSilence = 31s;
    Match outlived;
    Match lost;
    std::vector<Peer*> everyone = outlived.Players();
    for (Peer* peer : lost.Players()) everyone.push_back(peer);
    const auto look = [&] {
        outlived.Look();
        lost.Look();
        return false;
    };
    PlayInRealTime(everyone, 2s, look);
    const int stepsBefore = outlived.Steps();
    ASSERT_GT(stepsBefore, 0);
    ASSERT_GT(lost.Steps(), 0);

    const auto cut = SteadyClock::now();
    outlived.way->Cut();
    lost.way->Cut();
    PlayInRealTime(everyone, kSilence, look);
    const int stepsInTheSilence = outlived.Steps() - stepsBefore;
    outlived.way->Mend();
    const auto mended = SteadyClock::now();
    const int stepsAtTheReturn = outlived.Steps();
    std::optional<SteadyClock::time_point> resumed;
    std::optional<SteadyClock::time_point> ended;
    PlayInRealTime(everyone, 20s, [&] {
        look();
        if (!resumed && outlived.Steps() > stepsAtTheReturn) resumed = SteadyClock::now();
        if (!ended && lost.HasEnded()) ended = SteadyClock::now();
        return outlived.Steps() > stepsAtTheReturn + 100 && ended;
    });
    const double resumedAfter = resumed ? Milliseconds(*resumed - mended) : -1;
    const double lostAfter = ended ? Milliseconds(*ended - cut) : -1;

    fmt::print(
        "Silent for {} s: {} steps in the silence, the next {:.0f} ms after the network's return; the players were "
        "told they waited up to {} and {} s. Silent for good: the match ended {:.0f} ms after the silence began, for "
        "farewells {} and {}, after waits of up to {} and {} s\n",
        kSilence.count(), stepsInTheSilence, resumedAfter, outlived.toldToWait[0], outlived.toldToWait[1], lostAfter,
        lost.peers.host.farewells.size(), lost.peers.client.farewells.size(), lost.toldToWait[0], lost.toldToWait[1]);
    EXPECT_GT(outlived.Steps(), stepsAtTheReturn + 100) << "the match never went on";
    EXPECT_LT(resumedAfter, 2'500);
    for (Peer* peer : outlived.Players()) {
        EXPECT_TRUE(peer->farewells.empty());
        EXPECT_FALSE(peer->general.levelIsFinished);
        EXPECT_EQ(peer->mismatches, 0);
    }
    for (const int waited : outlived.toldToWait) EXPECT_GE(waited, 30);
    outlived.peers.PlayTo(outlived.Steps() + 10);
    EXPECT_EQ(FirstDifference(outlived.peers.host.general, outlived.peers.client.general), "");

    EXPECT_GT(lostAfter, 30'000);
    EXPECT_LT(lostAfter, 40'000);
    for (Peer* peer : lost.Players()) EXPECT_EQ(peer->farewells, std::vector{Farewell::None});
    for (const int waited : lost.toldToWait) EXPECT_GE(waited, 30);
}

}  // namespace
}  // namespace tl
