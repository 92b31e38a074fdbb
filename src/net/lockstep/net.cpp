/*
 * Runs one peer's network session from the lobby until it hangs up. In each frame BeforeStep
 * updates the link and, until the match starts, the handshake, and AfterStep measures the step in
 * between. Run hands each message to the handshake or to the turns, and the host passes commands
 * on as broadcasts through Relay. What is known of the players lives in session_, which HangUp
 * replaces as a whole.
 */
#include "net/lockstep/net.h"

#include <algorithm>
#include <utility>

#include "core/general.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace tl {

// link_ is given *this before session_ is built, so while it is being constructed it may keep the
// handler but not call it.
Net::Net(General& general, const Platform& platform, int sessionRandomNumber)
    : general_(general),
      clock_(platform.clock),
      dataFolder_(platform.dataFolder),
      sessionRandomNumber_(sessionRandomNumber),
      link_(platform.transport, *this, platform.clock, general.log) {
    general_.lockstep = this;
    general_.listener.Add(*this);
}

Net::~Net() {
    general_.listener.Remove(*this);
    general_.lockstep = nullptr;
}

void Net::EnterLobby(int seedDraw) {
    general_.isNetworkGame = true;
    general_.ResetSettingsWithIsNetworkGame(seedDraw);
    // A turn length that suits one kind of play cripples the other.
    general_.gameStepsPerLockstep.reset();
    ResetNetGame();
    ShowLogScrollView();
}

void Net::Host(std::uint16_t port) {
    ResetNetGame();
    // With activePlayersNr at 1, seating the host starts the match at once, inside this call.
    if (link_.StartHost(port)) SeatPlayer(kHostNetId);
}

void Net::Join(std::string_view address, std::uint16_t port) {
    // HangUp copies this into the new session, so it must be set first. Were it 1,
    // CheckToStartGame would start the client's match as soon as the host's settings arrived.
    general_.activePlayersNr = kMostNetPlayers;
    ResetNetGame();
    link_.StartClient(address, port);
}

void Net::HangUp(LinkStatus status) {
    link_.Stop(Farewell::Left, status);
    session_ = {.nrOfNetPlayers = general_.activePlayersNr};
    general_.currentLockStepId = 0;
    netLog.Reopen();
}

void Net::LeaveNetworkGame() {
    if (!general_.isNetworkGame) return;
    ResetNetGame();
    general_.isNetworkGame = false;
    general_.gameStepsPerLockstep.reset();
    HideLogScrollView();
}

void Net::BeforeStep(float frameSeconds) {
    link_.Update();
    if (!session_.netGameHasStarted) GameStartUpdate(frameSeconds);
    // Taken after the link and the handshake have run, so that their time does not count as part
    // of the step.
    stepStartedAt_ = clock_.Microseconds();
    gameStepIdBeforeStep_ = general_.gameStepId;
}

void Net::AfterStep(float frameSeconds) {
    const bool wasAttempted = std::exchange(stepAttempted_, false);
    WatchTheTurnGate(wasAttempted && general_.gameStepId == gameStepIdBeforeStep_);
    if (!wasAttempted) return;
    const auto stepTime = static_cast<int>((clock_.Microseconds() - stepStartedAt_) / 1000);
    const auto frameTime = static_cast<int>(frameSeconds * 1000);
    // Both parts are cut to whole milliseconds: a step of 12,900 microseconds in a frame of 0.0167
    // seconds gives 12 + 16 = 28, kept only if it exceeds the longest so far.
    session_.currentGameFrameRuntime = std::max(session_.currentGameFrameRuntime, stepTime + frameTime);
}

void Net::Run(const Message& message) {
    switch (message.call) {
        case Call::CmdSendNewSettings:
            Note("A: Server {}: Sending settings synced update to all clients", message.objectId);
            Relay(Call::RpcSendNewSettings, message);
            break;
        case Call::RpcSendNewSettings: ReceiveNewSettings(message); break;
        case Call::CmdSendNewSettingsConfirmation: ReceiveSettingsConfirmation(message); break;
        case Call::CmdSetPlayerReadyToStart:
        case Call::RpcSetPlayerReadyToStart: ReceiveReadyToStart(message); break;
        case Call::CmdSetPlayerReady:
        case Call::RpcSetPlayerReady: ReceivePlayersOrders(message); break;
        case Call::CmdSendReadyToStartConfirmation:
        case Call::CmdSendConfirmation: break;
    }
}

void Net::SendAsMyself(Call call, Message::Arguments arguments) {
    link_.Send({.call = call, .objectId = LocalNetId(), .netId = LocalNetId(), .arguments = std::move(arguments)});
}

void Net::Confirm(Call call, int netId) {
    link_.Send({.call = call, .objectId = LocalNetId(), .netId = netId, .arguments = Confirmation{LocalNetId()}});
}

void Net::Relay(Call broadcast, Message command) {
    command.call = broadcast;
    link_.Send(command);
}

void Net::Drop(const Message& message, std::string_view objection) {
    link_.Refuse(fmt::format("Dropping {}: {}", NameOf(message.call), objection));
}

bool Net::HasFreeSeat() const {
    return !session_.netGameHasStarted && session_.nrOfNetPlayers == kMostNetPlayers;
}

// The client takes its seat only when the host's settings arrive: until then it may still be refused.
void Net::OnPeerJoined() {
    if (link_.IsHost()) SeatPlayer(kClientNetId);
}

void Net::OnPeerLeft(Farewell farewell) {
    Note("Net: The connection to the other player has ended");
    if (session_.netGameHasStarted) {
        EndMatchWithoutPeer(farewell);
    } else if (link_.IsHost()) {
        // The host keeps its own seat, while the next client begins unready and has the full wait
        // before the start.
        PlayerWith(kClientNetId) = {};
        session_.autoStartTimer = 0;
    } else {
        session_ = {};
    }
}

void Net::EndMatchWithoutPeer(Farewell farewell) {
    // This test comes first, so a victory that is already certain counts even when the other peer
    // says it has won.
    if (general_.certainVictoryDelay) {
        general_.DeclareVictory();
    } else if (farewell == Farewell::Won) {
        general_.LoseLevel();
    } else {
        general_.QuitLevel();
    }
    if (listener) listener->OnPeerGone(farewell);
}

// The other peer would wait for the next turn for ever.
void Net::OnMatchEnded(MatchResult result) {
    // At the other peer, EndMatchWithoutPeer turns Won into a loss and Left into a mere quit,
    // unless its own victory was certain.
    link_.Stop(result == MatchResult::Won ? Farewell::Won : Farewell::Left);
}

}  // namespace tl
