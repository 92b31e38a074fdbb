#pragma once

#include "menus/menu_screen.h"

namespace tl {

class MonsterHuntScreen : public MenuScreen {
public:
    explicit MonsterHuntScreen(MainMenuButtons& menus) : MenuScreen(menus, "NewGameMonsterHunt") {}

    void Open() { Show(); }
};

}  // namespace tl
