/*
 * Declares a screen that lays nothing out and merely shows itself when opened.
 */
#pragma once

#include "menus/menu_screen.h"

namespace tl {

class ComputersScreen : public MenuScreen {
public:
    explicit ComputersScreen(MainMenuButtons& menus) : MenuScreen(menus, "NewGameComputers") {}

    void Open() { Show(); }
};

}  // namespace tl
