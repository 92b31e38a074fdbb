#pragma once

#include "menus/menu_screen.h"

namespace tl {

class LeaderScreen : public MenuScreen {
public:
    explicit LeaderScreen(MainMenuButtons& menus) : MenuScreen(menus, "NewGameRaces") {}

    void Open() { Show(); }
};

}  // namespace tl
