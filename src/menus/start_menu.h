#pragma once

#include "menus/menu_screen.h"

namespace tl {

// The logo, and the way to everything that can be done outside a match.
class StartMenu : public MenuScreen {
public:
    explicit StartMenu(MainMenuButtons& menus);

    void Open();

private:
    Panel Entries();
    Panel Shortcuts();
};

}  // namespace tl
