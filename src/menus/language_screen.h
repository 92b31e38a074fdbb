#pragma once

#include "menus/menu_screen.h"

namespace tl {

// A row for each translation that the game carries.
class LanguageScreen : public MenuScreen {
public:
    explicit LanguageScreen(MainMenuButtons& menus);

    void LanguageMenu();

private:
    void UpdateLanguageMenu();
    void LoadThisLocalization(const std::string& fileName);

    Widget* rows_ = nullptr;
};

}  // namespace tl
