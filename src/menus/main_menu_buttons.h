#pragma once

#include <memory>

#include "core/match_listener.h"
#include "menus/menu_links.h"
#include "menus/settings_notices.h"

namespace tl {

class ManageReplays;
class MenuScreen;
class Net;
class Panel;
class Saving;
class Stage;
class Widget;
struct MenuScreens;

// The menus: which screen shows, what lies behind it and which dialog lies over it.
class MainMenuButtons : public MatchListener {
public:
    MainMenuButtons(Stage& sharedStage, Saving& savedGames, ManageReplays& replayFile, Net& networkPlay);
    MainMenuButtons(const MainMenuButtons&) = delete;
    MainMenuButtons& operator=(const MainMenuButtons&) = delete;
    ~MainMenuButtons() override;

    // Before the in-game interface reads the keys.
    void Update();

    // Once, when the links are in place.
    void StartManageUI();
    void HideAllMenus();
    void PlayIntroVideo();
    void CloseIntroVideo();
    void BackToMainMenuStart();
    // From a screen that both the start menu and the pause menu open.
    void BackToMainOrIngameMenu();

    // The on-screen button: pauses, unless in a network match, and brings the free-unit offers along.
    void ShowIngameMenu();
    // The pause menu alone.
    void ShowInGameMenu();
    void ContinueGame();
    void ShowGameFinished();
    void CloseBriefing();
    // For trying a new control out: it writes a line to the log.
    void Test();

    bool IsAnyMenuShown() const { return current_ != nullptr; }
    bool IsInGameMenuShown() const;
    bool IsBriefingShown() const;
    bool IsIntroShown() const;

    // Over the screen, which takes no input meanwhile. It closes with the screen.
    void ShowDialog(Panel dialog);
    void CloseDialog();
    bool IsDialogShown() const;

    void OnMatchClearing() override;
    void OnMatchStarted(bool firstMatchEver) override;
    void OnMatchEnded(MatchResult result) override;
    void OnLoadFinished() override;

    Stage& stage;
    Saving& saving;
    ManageReplays& replays;
    Net& net;
    MenuLinks links;
    std::unique_ptr<MenuScreens> screens;

private:
    friend class MenuScreen;

    void SwitchTo(MenuScreen* screen);

    Widget* screenSheet_ = nullptr;
    Widget* dialogSheet_ = nullptr;
    MenuScreen* current_ = nullptr;
    SettingsNotices settingsNotices_{*this};
    bool answersEscape_ = false;  // as things stood when this frame's keys reached the widgets
};

}  // namespace tl
