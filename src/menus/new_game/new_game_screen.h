#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/menu_screen.h"
#include "menus/menu_widgets.h"

namespace tl {

struct DLCType;

// A step on the way to a new match. It is laid out anew at each opening, because locks change.
class NewGameScreen : public MenuScreen {
protected:
    using MenuScreen::MenuScreen;

    // Shows the page, with something of the screen's own between its two buttons.
    void Present(Text title, Panel body, Button back, Panel middle, Button onward);
    // The same for the last step, which starts the match.
    void PresentLastStep(Panel body, const Widget::Handler& rebuild);
    // In debug mode, after either of the two. `rebuild` opens the screen again when the locks have changed.
    void ShowHideLockUnlockOptions(const Widget::Handler& rebuild);

    // The chosen leader in small; a click leads back to the leaders.
    Panel RaceAvatar();
    // A column beside the choices, for a large picture of what is chosen and some words about it.
    Panel Showcase(Image picture, Label name, Label description);

private:
    void NewGameActualStart();
};

// With the expansion's name in brackets, for what belongs to it.
std::string NameWithExpansion(const Stage& stage, const std::string& name, const std::vector<const DLCType*>& inDLCs);

}  // namespace tl
