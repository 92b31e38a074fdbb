/*
 * Adds each screen to the shared sheet as a hidden widget; showing it is left to MainMenuButtons,
 * which switches between screens.
 */
#include "menus/menu_screen.h"

#include "menus/main_menu_buttons.h"
#include "view/stage.h"

namespace tl {

MenuScreen::MenuScreen(MainMenuButtons& menus, std::string name)
    : menus_(menus),
      stage_(menus.stage),
      general_(stage_.general),
      root_(menus.screenSheet_->Add(Stack().Named(std::move(name)).Fill().Hidden())) {}

void MenuScreen::Show() {
    menus_.SwitchTo(this);
}

}  // namespace tl
