#include "menus/start_menu.h"

#include "core/general.h"
#include "engine/engine.h"
#include "menus/menu_screens.h"
#include "menus/menu_widgets.h"
#include "platform/system.h"
#include "view/stage.h"

namespace tl {

StartMenu::StartMenu(MainMenuButtons& menus) : MenuScreen(menus, "StartMenu") {
    root_.With(Entries(), Shortcuts());
}

void StartMenu::Open() {
    general_.isInMainMenu = true;
    Show();
}

Panel StartMenu::Entries() {
    const auto entry = [](const char* name, std::string_view phrase, Widget::Handler action) {
        return MenuButton(Text::Phrase(phrase), std::move(action)).Named(name);
    };

    auto entries = Column().Width(420).Gap(12);
    entries.Add(OnwardButton(stage_, [this] { menus_.screens->leaders.Open(); }, "menus_new_game").Named("NewGame"));
    entries.Add(entry("Settings", "menus_settings", [this] { menus_.screens->settings.Open(); }));
    entries.Add(entry("Quit", "menus_quit", [this] { stage_.engine.platform.system.Quit(); }));
    return entries;
}

Panel StartMenu::Shortcuts() {
    auto shortcuts = Row().Gap(12).At(anchor::kTopRight, {-20, 20});
    return shortcuts;
}

}  // namespace tl
