/*
 * Declares the lobby screen, which is a menu page and at the same time the listener for network
 * events; that second role is private, so only the class itself can register it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "menus/new_game/new_game_screen.h"
#include "net/lockstep/net_listener.h"

namespace tl {

class Net;

// Where two machines meet and the host sets their match up. It also tells the player what befalls that match.
class LobbyScreen : public NewGameScreen, private NetListener {
public:
    explicit LobbyScreen(MainMenuButtons& menus);
    ~LobbyScreen() override;

    void NewGameGameModeMultiplayer();

private:
    // MainMenuButtons calls this when another screen, or none, takes over.
    void Closed() override;

    Panel WaitingNotice();
    Panel HostAndJoinPanel();
    std::optional<std::uint16_t> Port() const;
    std::string StatusText() const;

    Panel Settings();
    Panel SettingSlider(const std::string& name, std::string_view phrase, Slider slider,
                        const std::function<int()>& read, const std::function<void(float)>& write);
    Panel SeedField();
    void SetGameStepsPerLockstep(float steps);
    void SetCheckSumDetailLevel(float level);
    void SetActivePlayersNr(float players);
    void SetSeedValueFromField(const std::string& text);
    void SendNewSettingsInMultiplayerIfNeeded();

    void OnNetworkMatchStarted() override;
    void OnCheckSumMismatch() override;
    void OnPeerGone(Farewell farewell) override;

    // Has to outlive the screen, whose destructor still writes to it.
    Net& net_;
    std::string address_ = "localhost";
    // Kept as typed, so that a half-finished entry can stand; Port() decides whether it is usable.
    std::string port_ = "47611";
};

}  // namespace tl
