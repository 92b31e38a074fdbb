#pragma once

#include <string>

#include "menus/menu_screen.h"

namespace tl {

class ScrollList;

// The saved games, to load or to delete. The start menu and the pause menu each ask for a video of their own first.
class LoadScreen : public MenuScreen {
public:
    explicit LoadScreen(MainMenuButtons& menus);

    void LoadGameFromMainOrIngameMenu();
    void LoadGameIngameMenu();
    void LoadReplayFromMainMenu();

private:
    void ADLoadAdvertisingMenuComplete() { ISLoadAdvertisingMenu_ = true; }
    void ADLoadAdvertisingComplete() { ISLoadAdvertising_ = true; }
    void Open();
    void AddRow(const std::string& fname);
    void LoadGame(const std::string& path);
    void DeleteThisSaveGame(const std::string& path, Widget& row);

    ScrollList* rows_ = nullptr;
    bool ISLoadAdvertisingMenu_ = false;  // the start menu's video has been watched in this run
    bool ISLoadAdvertising_ = false;      // and the pause menu's
};

}  // namespace tl
