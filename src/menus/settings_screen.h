#pragma once

#include "menus/menu_screen.h"

namespace tl {

class Dropdown;

// Sound, camera and display. Each change takes effect, and is stored, at once.
class SettingsScreen : public MenuScreen {
public:
    explicit SettingsScreen(MainMenuButtons& menus);

    // From the start menu or the pause menu.
    void SettingsFromMainOrIngameMenu();
    // From one of the screens that hang off this one.
    void BackToSettingsMenu();

private:
    Panel SoundAndCamera();
    Panel Display();
    Panel UIScaleOptions();
    void UpdateResolutionDropdownOptions();
    std::function<void(Widget&)> ExplainIfInMatch();

    void ToggleSoundSetting(int volume);
    void ToggleMusicSetting(int volume);
    void ToggleScrollSpeed(float speed);
    void ToggleZoomSpeed(float speed);
    void ToggleEdgeScroll(bool on);
    void ToggleFullScreen(bool on);
    void ToggleQualitySetting(bool on);
    void SetResolutionToCurrentOption(int optionId);
    void ToggleUIScale(float scale);

    Dropdown* resolutionDropdown_ = nullptr;
};

}  // namespace tl
