#pragma once

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/match_links.h"
#include "core/match_listener.h"
#include "net/lockstep/lobby_settings.h"
#include "net/lockstep/net_listener.h"
#include "net/lockstep/network_log.h"
#include "net/lockstep/peer_link.h"

namespace tl {

class Clock;
class Files;
struct Platform;

// Network play: the lobby's handshake, and then the exchange of orders that keeps two matches in step.
class Net : private LockstepLink, private MatchListener, private PeerLink::Handler {
public:
    // The number names this run's file for the account of a divergence.
    Net(General& general, const Platform& platform, int sessionRandomNumber);
    Net(const Net&) = delete;
    Net& operator=(const Net&) = delete;
    ~Net() override;

    // --- Coming and going (net.cpp) ---

    void EnterLobby(int seedDraw);
    void Host(std::uint16_t port);
    void Join(std::string_view address, std::uint16_t port);
    // Hangs up and forgets the handshake, but stays in the lobby.
    void ResetNetGame() { HangUp(LinkStatus::Idle); }
    // Back to single player, from the lobby or after a match. Does nothing outside network play.
    void LeaveNetworkGame();

    // These two stand around the match controller's update in every frame, paused or not.
    void BeforeStep(float frameSeconds);
    void AfterStep(float frameSeconds);

    LinkStatus Status() const { return link_.Status(); }
    bool IsHost() const { return link_.IsHost(); }
    bool IsClient() const { return link_.IsClient(); }
    bool NetGameHasStarted() const { return session_.netGameHasStarted; }
    // Connected, with nothing left to wait for from the other side but the host's word to start, which follows
    // within seconds.
    bool MatchStartsInAMoment() const;
    // How long the match has stood at a turn for want of the other player's, in whole seconds of real time, once
    // that is long enough to tell the player.
    std::optional<int> SecondsWaitingForTheOtherPlayer() const;

    // --- The handshake (net_lobby.cpp) ---

    // After each change of a setting. A client's change is undone, and so is giving up a seat that is taken.
    void SendNewSettingsToEveryone();

    NetworkLog netLog;
    NetListener* listener = nullptr;

private:
    // What this peer knows of one of the players.
    struct PlayerNet {
        bool isReadyToStart = false;
        bool settingsSynced = false;
        bool isConfirmed = false;  // a turn's message has come in since this peer took its last turn
        int lastTurnReceived = 0;
    };

    // All that a reset forgets.
    struct Session {
        std::array<PlayerNet, kMostNetPlayers> playerNets{{{.settingsSynced = true}, {}}};
        int nrOfNetPlayers = kMostNetPlayers;
        std::optional<int> myPlayerNetid;
        GameSettings agreedSettings;
        float autoStartTimer = 0;
        std::int64_t readinessEchoedAt = 0;  // the clock's, when the client's readiness first came back
        bool netGameHasStarted = false;

        std::optional<PlayersTurn> turnUnderway;         // ours, until the host has broadcast it
        std::optional<std::int64_t> heldAtTheTurnSince;  // the clock's, while the match waits for the other's turn
        std::int64_t lastTurnSentAt = 0;
        int currentGameFrameRuntime = 0;  // the longest game step since then, with its frame, in milliseconds
    };

    template <typename... Args>
    void Note(fmt::format_string<Args...> text, Args&&... args) {
        netLog.Add(fmt::vformat(text, fmt::make_format_args(args...)));
    }

    static int NetidToPlayerId(int netId) { return netId - 1; }
    static int SlotOf(int netId);
    PlayerNet& PlayerWith(int netId) { return session_.playerNets[NetidToPlayerId(netId)]; }
    const PlayerNet& PlayerWith(int netId) const { return session_.playerNets[NetidToPlayerId(netId)]; }
    void ShowLogScrollView() { netLog.isShown = true; }
    void HideLogScrollView() { netLog.isShown = false; }
    void HangUp(LinkStatus status);
    void SendAsMyself(Call call, Message::Arguments arguments);
    void Confirm(Call call, int netId);
    void Relay(Call broadcast, Message command);
    void Drop(const Message& message, std::string_view objection);
    void EndMatchWithoutPeer(Farewell farewell);

    bool HasFreeSeat() const override;
    Message Greeting() const override;
    bool IsInTheLobby() const override { return !session_.netGameHasStarted; }
    bool HasTheHostsSettings() const override { return session_.myPlayerNetid.has_value(); }
    LobbyStep StepAwaited() const override;
    void OnPeerJoined() override;
    void OnPeerLeft(Farewell farewell) override;
    void Run(const Message& message) override;
    void OnNotUnderstood(bool theyCannotReadUs) override;
    void OnMatchEnded(MatchResult result) override;
    void OnNetworkLog(std::string_view line) override { netLog.Add(line); }

    // net_lobby.cpp
    void SeatPlayer(int netId);
    NewSettings SettingsToSend() const;
    void SendNewSettingsThrough(int netId);
    void ReceiveNewSettings(const Message& message);
    void TakeOver(const NewSettings& news);
    void ReceiveSettingsConfirmation(const Message& message);
    bool IsPlayerReadyToStart(int netId) const;
    bool IsPlayerSettingsSynced(int netId) const;
    void SetEveryoneBesidesHostNotSettingsSynced();
    void GameStartUpdate(float frameSeconds);
    void SetMeReady();
    void ReceiveReadyToStart(const Message& message);
    void SetPlayerReadyToStart(int netId);
    void SetPlayerSettingsSynced(int netId);
    void CheckToStartGameAsServer(float frameSeconds);
    void CheckToStartGame();
    void StartNetGame();

    // net_turns.cpp
    int LocalNetId() const override { return session_.myPlayerNetid.value_or(kHostNetId); }
    bool EveryoneIsConfirmed() const override;
    void SendLocalPlayersOrders() override;
    void OnStepAttempted() override { stepAttempted_ = true; }
    void WatchTheTurnGate(bool isHeld);
    void ConfirmPlayer(int netId, int stepId);
    bool IsPlayerConfirmed(int netId) const;
    void UnConfirmEveryone();
    // The real time between two turns' messages, which the other peer is told.
    void StartTimer();
    int GetPriorTime() const;
    void SendOurOrdersForThisTurn();
    Order NextOrder();
    std::vector<SentCheckSum> CheckSumsForTurn(int stepId) const;
    std::optional<std::string_view> ObjectionTo(int netId, const PlayersTurn& turn);
    void ReceivePlayersOrders(const Message& message);
    bool CheckSumsDiffer(int netId, const PlayersTurn& turn);
    void StopAtMismatch();
    void FileOrder(int netId, const PlayersTurn& turn);

    General& general_;
    const Clock& clock_;
    Files& dataFolder_;
    int sessionRandomNumber_;
    PeerLink link_;
    Session session_;
    std::int64_t stepStartedAt_ = 0;
    int gameStepIdBeforeStep_ = 0;  // a step attempted that leaves it as it was has waited at the turn
    bool stepAttempted_ = false;    // in this frame
};

}  // namespace tl
