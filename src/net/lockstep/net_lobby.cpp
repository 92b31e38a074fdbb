#include "content/manage_content.h"
#include "core/general.h"
#include "net/lockstep/net.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace tl {
namespace {

constexpr float kAutoStartSeconds = 2;
// When the client may no longer count on the host's readiness coming in a moment, in microseconds after the host
// echoed the client's: the host's two seconds, and as long again for a slow frame or a long way.
constexpr std::int64_t kHostsReadinessIsDue = 4'000'000;

}  // namespace

int Net::SlotOf(int netId) {
    return kPassivePlayersNr + NetidToPlayerId(netId);
}

// The client learns of both players at once.
void Net::SeatPlayer(int netId) {
    session_.myPlayerNetid = link_.IsHost() ? kHostNetId : kClientNetId;
    Note("PlayerNet joined! ({}. Netid: {}) islocalplayer: {}", link_.IsHost() ? "Server" : "Client", netId,
         netId == session_.myPlayerNetid ? "True" : "False");
    if (link_.IsHost()) SendNewSettingsThrough(netId);
}

void Net::OnNotUnderstood(bool theyCannotReadUs) {
    if (theyCannotReadUs)
        return Note("Net: The other game cannot read what this one sends. It may be another version.");
    Note("Net: The other game sends what this one cannot read. It may be another version.");
}

// So that a caller has something to answer before it has the seat, and nothing changes here for it.
Message Net::Greeting() const {
    return {.call = Call::RpcSendNewSettings,
            .objectId = kClientNetId,
            .netId = kClientNetId,
            .arguments = SettingsToSend()};
}

NewSettings Net::SettingsToSend() const {
    const auto& raceIds = general_.otherPlayerSelectedRaceIds;
    return {SettingsOf(general_), {raceIds.begin(), raceIds.end()}};
}

void Net::SendNewSettingsToEveryone() {
    // The number of seats does not travel, so it stands once there are two machines.
    if (link_.IsClient() || link_.Status() == LinkStatus::Connected) general_.activePlayersNr = kMostNetPlayers;

    if (!session_.myPlayerNetid) {
        Note("Net: Sending new settings to everyone but there are no players yet");
    } else if (link_.IsHost() && !session_.netGameHasStarted) {
        Note("Net: Sending new settings to everyone");
        SendNewSettingsThrough(kHostNetId);
    } else if (!session_.netGameHasStarted) {
        Adopt(general_, session_.agreedSettings);
    }
}

void Net::SendNewSettingsThrough(int netId) {
    session_.agreedSettings = SettingsOf(general_);
    session_.nrOfNetPlayers = general_.activePlayersNr;
    SetEveryoneBesidesHostNotSettingsSynced();
    SetPlayerSettingsSynced(netId);

    Note("PlayerNet {} sending settings update", netId);
    link_.Send({.call = Call::CmdSendNewSettings, .objectId = netId, .netId = netId, .arguments = SettingsToSend()});
}

void Net::ReceiveNewSettings(const Message& message) {
    const auto& news = std::get<NewSettings>(message.arguments);
    const bool isNewsToUs = link_.IsClient() && !session_.netGameHasStarted;
    if (isNewsToUs && !AreLawful(news, general_.content)) return Drop(message, "no lobby has such settings");

    if (!session_.myPlayerNetid) {
        SeatPlayer(kHostNetId);
        SeatPlayer(kClientNetId);
    }
    const int netId = message.netId;
    Note("B: Client {0}: Received new settings from playerNet {0} is settings synced.", netId);
    Note("B: Client {0}: Marking playerNet {0} setting synced on our side.", netId);
    if (isNewsToUs) TakeOver(news);
    SetPlayerSettingsSynced(netId);
    if (!isNewsToUs) return;

    Note("B: Client {0}: Sending confirmation to server that we received new settings from playerNet {0}", netId);
    Confirm(Call::CmdSendNewSettingsConfirmation, netId);
}

void Net::TakeOver(const NewSettings& news) {
    session_.agreedSettings = news.settings;
    Adopt(general_, news.settings);
    for (int slotId = 0; slotId < kMaxPlayers; ++slotId) {
        general_.log.Info("Updating leader for player : {} playercount: {} with leader id: {} leadercount: {}", slotId,
                          general_.players.size(), news.raceIds[slotId], general_.content.races.size());
        general_.otherPlayerSelectedRaceIds[slotId] = news.raceIds[slotId];
    }
}

// It may be for older settings than the last, but those too will reach the client before the word to start.
void Net::ReceiveSettingsConfirmation(const Message& message) {
    Note(
        "C: Server {0}: received confirmation from playerNet {0} = {1} that he received update of playerNet {2} of "
        "new settings synced",
        message.objectId, std::get<Confirmation>(message.arguments).confirmer, message.netId);
    if (!IsPlayerSettingsSynced(kClientNetId)) SetPlayerSettingsSynced(kClientNetId);
}

// On the host: its client's readiness, and its answer to settings that have changed since it was seated; once it has
// both, the next step is the host's own readiness. On the client: the host's settings, the echo of its own readiness
// and then the host's readiness, which starts the match.
LobbyStep Net::StepAwaited() const {
    const PlayerNet& client = PlayerWith(kClientNetId);
    if (link_.IsHost()) {
        if (!client.settingsSynced)
            return client.isReadyToStart ? LobbyStep::ClientsAnswer : LobbyStep::ClientsAnswerAndReadiness;
        return client.isReadyToStart ? LobbyStep::None : LobbyStep::ClientsReadiness;
    }
    if (!session_.myPlayerNetid) return LobbyStep::HostsSettings;
    return client.isReadyToStart ? LobbyStep::HostsReadiness : LobbyStep::EchoOfOurReadiness;
}

bool Net::MatchStartsInAMoment() const {
    if (link_.Status() != LinkStatus::Connected || session_.netGameHasStarted) return false;
    const PlayerNet& client = PlayerWith(kClientNetId);
    const bool isOverdue =
        link_.IsClient() && clock_.Microseconds() - session_.readinessEchoedAt > kHostsReadinessIsDue;
    return client.isReadyToStart && client.settingsSynced && !isOverdue;
}

bool Net::IsPlayerReadyToStart(int netId) const {
    return PlayerWith(netId).isReadyToStart;
}

bool Net::IsPlayerSettingsSynced(int netId) const {
    return PlayerWith(netId).settingsSynced;
}

void Net::SetEveryoneBesidesHostNotSettingsSynced() {
    for (PlayerNet& player : session_.playerNets) player.settingsSynced = false;
    PlayerWith(kHostNetId).settingsSynced = true;
}

void Net::SetPlayerSettingsSynced(int netId) {
    PlayerWith(netId).settingsSynced = true;
    Note("Net: playerNet : {} settings Synced", netId);
    CheckToStartGame();
}

void Net::SetPlayerReadyToStart(int netId) {
    PlayerWith(netId).isReadyToStart = true;
    Note("Net: Setting playerNet : {} ready to start", netId);
    CheckToStartGame();
}

void Net::GameStartUpdate(float frameSeconds) {
    if (link_.IsHost()) CheckToStartGameAsServer(frameSeconds);
    if (session_.myPlayerNetid == kClientNetId) SetMeReady();
}

void Net::SetMeReady() {
    if (IsPlayerReadyToStart(LocalNetId())) return;
    SendAsMyself(Call::CmdSetPlayerReadyToStart, ReadyToStart{general_.selectedRace->id});
}

void Net::ReceiveReadyToStart(const Message& message) {
    const int raceId = std::get<ReadyToStart>(message.arguments).raceId;
    if (!session_.myPlayerNetid) return Drop(message, "the settings must come first");
    if (!IsALeader(raceId, general_.content)) return Drop(message, "no such leader");
    if (IsCommand(message.call)) return Relay(Call::RpcSetPlayerReadyToStart, message);

    const bool isOurEcho = link_.IsClient() && message.netId == kClientNetId;
    if (isOurEcho && raceId != general_.selectedRace->id) return Drop(message, "it is not what we sent");

    if (!session_.netGameHasStarted) general_.otherPlayerSelectedRaceIds[SlotOf(message.netId)] = raceId;
    if (isOurEcho && !IsPlayerReadyToStart(kClientNetId)) session_.readinessEchoedAt = clock_.Microseconds();
    SetPlayerReadyToStart(message.netId);
    if (isOurEcho) Confirm(Call::CmdSendReadyToStartConfirmation, kClientNetId);
}

// The host's word starts the client, so it is given only when it will start the host too.
void Net::CheckToStartGameAsServer(float frameSeconds) {
    if (!IsPlayerReadyToStart(kClientNetId)) return;
    session_.autoStartTimer += frameSeconds;
    if (session_.autoStartTimer > kAutoStartSeconds && IsPlayerSettingsSynced(kClientNetId)) SetMeReady();
}

void Net::CheckToStartGame() {
    // Word that comes after the start is late, not wrong; but a peer could send nothing else.
    if (session_.netGameHasStarted)
        return link_.Refuse("Check to start game: Game has already started", LogLevel::Warning);
    if (session_.nrOfNetPlayers == 1) {
        general_.log.Warning("Net with singleplayer");
        general_.otherPlayerSelectedRaceIds[SlotOf(kHostNetId)] = general_.selectedRace->id;
        return StartNetGame();
    }
    for (const int netId : {kHostNetId, kClientNetId}) {
        if (!IsPlayerReadyToStart(netId)) {
            return Note("Net: NOT Everyone is ready to start game. At least netplayer: {}", netId);
        }
        if (!IsPlayerSettingsSynced(netId)) {
            return Note("Net: NOT Everyone is setting synced. At least netplayer: {}", netId);
        }
    }
    StartNetGame();
}

void Net::StartNetGame() {
    session_.netGameHasStarted = true;
    HideLogScrollView();
    Adopt(general_, session_.agreedSettings);
    AdoptTheUnsentSettings(general_);
    general_.activePlayersNr = session_.nrOfNetPlayers;
    general_.SetSeed(general_.multiplayerSeed);
    general_.StartGame();
    general_.UnPause();
    if (listener) listener->OnNetworkMatchStarted();
    Note("--------------------------------     Net: Starting the game");
}

}  // namespace tl
