#pragma once

#include "menus/menu_screen.h"

namespace tl {

// The keys that work in a match.
class ControlsScreen : public MenuScreen {
public:
    explicit ControlsScreen(MainMenuButtons& menus);

    void ShowControlsMenu() { Show(); }
};

// Who made the game.
class CreditsScreen : public MenuScreen {
public:
    explicit CreditsScreen(MainMenuButtons& menus);

    void ShowCreditsMenu() { Show(); }
};

}  // namespace tl
