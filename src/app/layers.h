#pragma once

#include "ads/advertising.h"
#include "app/saved_games.h"
#include "menus/main_menu_buttons.h"
#include "net/lockstep/net.h"
#include "ui/manage_ui.h"
#include "view/match_view.h"

namespace tl {

class ManageAnalytics;
class Stage;

// Everything that stands on the catalogues and the pictures, wired together.
class Layers {
public:
    Layers(Stage& stage, ManageAnalytics& analytics);
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;

    // The order of a frame: the player acts, the match steps, and then it is shown as it stands.
    void Update();

    Stage& stage;
    Net net;
    MatchView matchView;
    ManageUI manageUI;
    SavedGames savedGames;
    MainMenuButtons menus;
    Advertising advertising;

private:
    void StepMatch();
    void LinkSavedGames();
    void LinkMenus();
    void LinkAdvertising();
    void LinkAnalytics(ManageAnalytics& analytics);
};

}  // namespace tl
