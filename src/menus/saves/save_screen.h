#pragma once

#include <string>

#include "menus/menu_screen.h"

namespace tl {

class InputField;
class ScrollList;

// Saves the match under a typed name or over a listed file. It asks for a video first.
class SaveScreen : public MenuScreen {
public:
    explicit SaveScreen(MainMenuButtons& menus);

    void SaveGame();
    void SaveGameActuallyAndReturn();
    // With the list and the typed name as they were.
    void BackToSavingMenu() { Show(); }

    const std::string& FNameToSave() const { return fNameToSave_; }

private:
    std::string ProposedName() const;
    void SaveUnderTypedName();
    void SaveGameTry(std::string fname);
    void ADSaveAdvertisingComplete() { ISSaveAdvertising_ = true; }

    ScrollList* rows_ = nullptr;
    InputField* saveFileNameInput_ = nullptr;
    std::string fNameToSave_;
    bool ISSaveAdvertising_ = false;  // its video has been watched in this run
};

// Asks before a saved game is replaced.
class OverwriteQuestion : public MenuScreen {
public:
    OverwriteQuestion(MainMenuButtons& menus, SaveScreen& saveScreen);

    void Open() { Show(); }
};

}  // namespace tl
