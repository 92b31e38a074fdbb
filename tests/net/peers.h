#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "net/lockstep/net.h"
#include "support/platform/memory_platform.h"
#include "support/simulation/test_match.h"

namespace tl {

inline constexpr std::uint16_t kPort = 4000;

struct PeerOptions {
    std::optional<DateTime> today;
    bool realSockets = false;
};

// A game without a window, on a machine of its own.
struct Peer : TestContent, NetListener {
    explicit Peer(const PeerOptions& options = {});

    void Frame();
    // As if the other peer had sent it.
    void Inject(const Message& message) { machine.transport.Inject(*WriteMessage(message)); }
    Message LastSent(Call call) const;
    bool NetLogMentions(std::string_view words) const;
    Player& You() { return *general.locallyControlledPlayer; }

    void OnNetworkMatchStarted() override { ++starts; }
    void OnCheckSumMismatch() override { ++mismatches; }
    void OnPeerGone(Farewell farewell) override { farewells.push_back(farewell); }

    std::unique_ptr<MessageTransport> sockets;
    MemoryPlatform machine;
    General general{content, settings, log};
    Net net{general, machine.Bundle(), 77};

    int starts = 0;
    int mismatches = 0;
    std::vector<Farewell> farewells;
};

// A host and a client whose frames alternate.
struct Peers {
    explicit Peers(const PeerOptions& hostOptions = {}, const PeerOptions& clientOptions = {});

    void EnterLobby();
    // On the first port from kPort on that no other program has.
    void Host();
    // Hosts and joins, and runs until the client has its seat.
    void Meet();
    // On both sides: the host seats a caller at its first answer, which is a round trip after the client took its seat.
    bool ClientHasItsSeat() const {
        return client.general.multiplayerSeed == host.general.multiplayerSeed &&
               host.net.Status() == LinkStatus::Connected;
    }
    void Frames(int count);
    // Whether it came true in time.
    bool RunUntil(const std::function<bool()>& isDone, int mostFrames = 2000);
    bool RunUntilStarted();
    // All of the above.
    void Start();
    // Leaves both paused after that step. `beforeStep` is for giving orders.
    void PlayTo(int step, const std::function<void(Peer&)>& beforeStep = {});

    Peer host;
    Peer client;
    std::uint16_t port = kPort;
};

}  // namespace tl
