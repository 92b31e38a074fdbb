#pragma once

#include "menus/new_game/new_game_screen.h"

namespace tl {

struct GameMode;

// The second step: how the match is won.
class GameModeScreen : public NewGameScreen {
public:
    explicit GameModeScreen(MainMenuButtons& menus) : NewGameScreen(menus, "NewGameGameMode") {}

    void Open();
    // From the end of a match: the choices stand as they were played.
    void NewGameGameModeFromLevelFinishedScreen();

private:
    Button ModeTile(const GameMode& gameMode);
    void ActivateGameMode(const GameMode& gameMode);
    void NewGameFromGameMode();
};

}  // namespace tl
