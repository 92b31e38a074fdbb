#pragma once

#include "menus/menu_screen.h"

namespace tl {

class SettingsScreen : public MenuScreen {
public:
    explicit SettingsScreen(MainMenuButtons& menus) : MenuScreen(menus, "SettingsMenu") {}

    void Open() { Show(); }
};

}  // namespace tl
