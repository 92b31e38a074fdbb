#pragma once

#include "menus/menu_screen.h"

namespace tl {

class GameModeScreen : public MenuScreen {
public:
    explicit GameModeScreen(MainMenuButtons& menus) : MenuScreen(menus, "NewGameGameMode") {}

    void Open() { Show(); }
};

}  // namespace tl
