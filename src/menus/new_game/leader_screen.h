#pragma once

#include "menus/new_game/new_game_screen.h"

namespace tl {

struct Race;

// The first step to a new match: who leads the player's faction.
class LeaderScreen : public NewGameScreen {
public:
    explicit LeaderScreen(MainMenuButtons& menus) : NewGameScreen(menus, "NewGameRaces") {}

    void NewGameRaces();

private:
    Button LeaderTile(const Race& leader);
    Panel ShownLeader();
    void SelectRaceOption(const Race& leader);
    // Shown whether locked or not; the onward button waits for an unlocked one.
    void ActivateRace(const Race& leader);
    void NewGameGameMode();
};

}  // namespace tl
