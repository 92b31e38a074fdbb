#pragma once

#include "menus/new_game/new_game_screen.h"

namespace tl {

enum class VictoryCondition;

// The last step to a match in either mode of conquest.
class ConquestScreen : public NewGameScreen {
protected:
    using NewGameScreen::NewGameScreen;

    // Three groups of options beside the mode's picture.
    void PresentOptions(Panel first, Panel second, Panel third, const Widget::Handler& rebuild);
};

// Against computer factions: how well they play, how large the map is and how many they are.
class ComputersScreen : public ConquestScreen {
public:
    explicit ComputersScreen(MainMenuButtons& menus) : ConquestScreen(menus, "NewGameComputers") {}

    void NewGameComputers();

private:
    Button PlayerCountTile(int players, const char* name);
};

// Alone against the tracts' guards.
class FullConquestScreen : public ConquestScreen {
public:
    explicit FullConquestScreen(MainMenuButtons& menus) : ConquestScreen(menus, "NewGameFullConquest") {}

    void NewGameFullConquest();

private:
    Button VictoryTile(VictoryCondition condition, std::string_view phrase, const char* name);
};

}  // namespace tl
