/*
 * Runs two whole games side by side in one test, a host and a client that take turns at a frame,
 * until they meet, start a match and reach a given step. Start enters the lobby, hosts, joins and
 * waits for the match, and PlayTo carries on from there. Waits are counted in frames, so one that
 * never comes true ends instead of hanging.
 */
#include "peers.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/desktop/enet_transport.h"

namespace tl {

// The machine holds a bare pointer into `sockets`, which is declared before it and so is made
// first and destroyed last. Without real sockets that pointer is null.
Peer::Peer(const PeerOptions& options)
    : TestContent(options.today),
      sockets(options.realSockets ? MakeEnetTransport() : nullptr),
      machine({.transport = sockets.get()}) {
    general.GetSettings(TestMatch::kScreen);
    net.listener = this;
    log.Clear();
}

void Peer::Frame() {
    constexpr float kSeconds = 0.016F;
    const int stepBefore = general.gameStepId;
    // One frame in three units, which must change together: 16'000 microseconds, 16 milliseconds
    // and 0.016 seconds.
    machine.clock.Advance(16'000);
    net.BeforeStep(kSeconds);
    general.Update(16);
    net.AfterStep(kSeconds);
    // The clock runs by the frame, but real sockets by real time: a frame spent waiting for them lasts long enough
    // that a minute of waiting on this clock is seconds of real time, which no packet on the loopback takes.
    if (sockets && general.gameStepId == stepBefore) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Message Peer::LastSent(Call call) const {
    for (auto bytes = machine.transport.sent.rbegin(); bytes != machine.transport.sent.rend(); ++bytes) {
        if (ReadMessage(*bytes)->call == call) return *ReadMessage(*bytes);
    }
    ADD_FAILURE() << NameOf(call) << " was never sent";
    return {};
}

bool Peer::NetLogMentions(std::string_view words) const {
    return std::ranges::any_of(net.netLog.Lines(), [&](const auto& line) { return line.find(words) != line.npos; });
}

Peers::Peers(const PeerOptions& hostOptions, const PeerOptions& clientOptions)
    : host(hostOptions), client(clientOptions) {
    client.machine.transport.remote = &host.machine.transport;
}

void Peers::EnterLobby() {
    host.net.EnterLobby(12345);
    client.net.EnterLobby(54321);
}

void Peers::Host() {
    constexpr int kPortsToTry = 100;
    // `port` keeps the number last tried: with 4000 and 4001 taken it ends at 4002, which Meet
    // then joins.
    for (host.net.Host(port); !host.net.IsHost() && port < kPort + kPortsToTry;) host.net.Host(++port);
}

void Peers::Meet() {
    Host();
    client.net.Join("127.0.0.1", port);
    ASSERT_TRUE(RunUntil([this] { return ClientHasItsSeat(); }, 100'000));
}

void Peers::Frames(int count) {
    RunUntil([] { return false; }, count);
}

bool Peers::RunUntil(const std::function<bool()>& isDone, int mostFrames) {
    for (int frame = 0; frame < mostFrames && !isDone(); ++frame) {
        host.Frame();
        client.Frame();
    }
    return isDone();
}

bool Peers::RunUntilStarted() {
    return RunUntil([this] { return host.net.NetGameHasStarted() && client.net.NetGameHasStarted(); }, 100'000);
}

void Peers::Start() {
    EnterLobby();
    Meet();
    ASSERT_TRUE(RunUntilStarted());
}

void Peers::PlayTo(int step, const std::function<void(Peer&)>& beforeStep) {
    const auto play = [&](Peer& peer, int& lastStep) {
        General& general = peer.general;
        if (general.gameStepId >= step) general.Pause();
        // Orders are given once a step: a frame spent waiting for the other peer leaves gameStepId
        // as it was and is passed over. Starting from -1 makes step 0 count as new.
        if (std::exchange(lastStep, general.gameStepId) != general.gameStepId && beforeStep) beforeStep(peer);
        peer.Frame();
    };
    host.general.UnPause();
    client.general.UnPause();
    int hostStep = -1;
    int clientStep = -1;
    for (int frame = 0; frame < 100 * step && !(host.general.isPaused && client.general.isPaused); ++frame) {
        play(host, hostStep);
        play(client, clientStep);
    }
    ASSERT_FALSE(host.general.levelIsFinished || host.mismatches + client.mismatches > 0) << "stopped early";
    ASSERT_EQ(host.general.gameStepId, step);
    ASSERT_EQ(client.general.gameStepId, step);
}

}  // namespace tl
