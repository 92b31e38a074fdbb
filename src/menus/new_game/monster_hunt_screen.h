#pragma once

#include "menus/new_game/new_game_screen.h"

namespace tl {

struct MonsterHuntType;

// The last step to a Monster Hunt: the quarry and the difficulty.
class MonsterHuntScreen : public NewGameScreen {
public:
    explicit MonsterHuntScreen(MainMenuButtons& menus) : NewGameScreen(menus, "NewGameMonsterHunt") {}

    void NewGameMonsterHunt();

private:
    Button HuntTile(const MonsterHuntType& hunt);
    Panel ShownHunt();
    void ActivateMonsterHuntType(const MonsterHuntType& hunt);
};

}  // namespace tl
