/*
 * Holds all screens of the menus by value, so that they are built and destroyed together and can
 * reach one another through their owner. Members are built in the order of their declaration,
 * which therefore matters here.
 */
#pragma once

#include "menus/debug/lobby_screen.h"
#include "menus/intro_text.h"
#include "menus/intro_video.h"
#include "menus/language_screen.h"
#include "menus/main_menu_buttons.h"
#include "menus/match_end/stats_menu.h"
#include "menus/match_end/unlocked_menu.h"
#include "menus/new_game/conquest_screens.h"
#include "menus/new_game/game_mode_screen.h"
#include "menus/new_game/leader_screen.h"
#include "menus/new_game/monster_hunt_screen.h"
#include "menus/pause_menu.h"
#include "menus/reading_screens.h"
#include "menus/saves/load_screen.h"
#include "menus/saves/save_screen.h"
#include "menus/settings_screen.h"
#include "menus/start_menu.h"
#include "menus/vault/treasure_menu.h"

namespace tl {

// Every screen of the menus. One leads to another by `menus_.screens->other.Open()`.
struct MenuScreens {
    // The struct is still being built while the screens' constructors run, so these must not use
    // other screens yet, only store handlers that do so later.
    explicit MenuScreens(MainMenuButtons& owner) : menus(owner) {}

    // Stays first, since every screen below is built from it.
    MainMenuButtons& menus;

    IntroVideo intro{menus};
    StartMenu start{menus};

    LeaderScreen leaders{menus};
    GameModeScreen gameModes{menus};
    MonsterHuntScreen monsterHunts{menus};
    ComputersScreen computers{menus};
    FullConquestScreen fullConquest{menus};
    LobbyScreen lobby{menus};

    SettingsScreen settings{menus};
    ControlsScreen controls{menus};
    LanguageScreen languages{menus};
    CreditsScreen credits{menus};

    IntroText briefing{menus};
    PauseMenu pause{menus};

    LoadScreen load{menus};
    SaveScreen save{menus};
    // Takes a reference to save and so has to come after it.
    OverwriteQuestion overwrite{menus, save};

    StatsMenu statistics{menus};
    TreasureMenu vault{menus};
    UnlockedMenu unlocked{menus};
};

}  // namespace tl
