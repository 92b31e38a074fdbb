#pragma once

namespace tl {

class MainMenuButtons;

// Tells the player that the stored settings cannot be read, once in a run, and that they could not be saved, once for
// each run of failed saves; a notice is told once the player has closed it. A notice waits for a screen of the menus,
// past the intro, with no other dialog.
class SettingsNotices {
public:
    explicit SettingsNotices(MainMenuButtons& menus) : menus_(menus) {}

    void Update();

private:
    MainMenuButtons& menus_;
    bool toldOfReading_ = false;
    bool toldOfSaving_ = false;
};

}  // namespace tl
