#pragma once

#include "menus/menu_screen.h"

namespace tl {

// The menu within a match. Escape belongs to the in-game interface here, which opens and closes it.
class PauseMenu : public MenuScreen {
public:
    explicit PauseMenu(MainMenuButtons& menus);

    void Open();

private:
    void Closed() override;
    Panel Entries();
    std::string UnderTitle() const;
    void QuitAndShowFinish();
};

}  // namespace tl
