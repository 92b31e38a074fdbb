/*
 * Builds the menu of a running match once, in the constructor, and keeps it current through
 * lambdas for the line under the title and for the entries that a network game hides. The entries
 * hand control to the match, to the main menu or to another screen. Quitting a network game quits
 * the program, while any other match has its replay saved and its level ended before the finish is
 * shown.
 */
#include "menus/pause_menu.h"

#include <fmt/core.h>

#include "content/manage_content.h"
#include "core/general.h"
#include "core/level_lookup.h"
#include "engine/engine.h"
#include "menus/debug/debug_mode.h"
#include "menus/menu_screens.h"
#include "menus/menu_widgets.h"
#include "menus/saves/save_widgets.h"
#include "net/saves/manage_replays.h"
#include "platform/log.h"
#include "platform/system.h"
#include "view/stage.h"

namespace tl {

PauseMenu::PauseMenu(MainMenuButtons& menus) : MenuScreen(menus, "InGameMenu") {
    auto body = Column().Gap(kMenuGap).With(
        Label([this] { return UnderTitle(); }).Named("InGameMenuUnderTitleText").Centred().Tint(Style::kFaint),
        Entries());
    auto quit = MenuButton(Text::Phrase("menus_quit_match"), [this] { QuitAndShowFinish(); })
                    .Named("Quit")
                    .Skinned(stage_.style.dangerButton);
    root_.Add(Window(stage_, Text::Phrase("menus_pause_title"), 480, std::move(body), Column().With(std::move(quit))));
    root_.Add(CheatToggle(menus_));
}

void PauseMenu::Open() {
    menus_.links.requestFullScreenIfDue();
    menus_.links.cancelAttackMoveMode();
    Show();
}

void PauseMenu::Closed() {
    menus_.links.showRewardPanel(false);
}

Panel PauseMenu::Entries() {
    // A lambda and not a plain value, because the entries are made once while isNetworkGame can
    // differ from one match to the next.
    const auto playsAlone = [this] { return !general_.isNetworkGame; };

    auto entries = Column().Gap(8);
    entries.Add(OnwardButton(stage_, [this] { menus_.ContinueGame(); }));
    entries.Add(MenuEntry("SaveGame", "saves_save_game", [this] { menus_.screens->save.SaveGame(); }));
    entries.Add(MenuEntry("LoadGame", "saves_load_game", [this] {
                    menus_.screens->load.LoadGameIngameMenu();
                }).VisibleWhen(playsAlone));
    entries.Add(
        MenuEntry("Settings", "menus_settings", [this] { menus_.screens->settings.SettingsFromMainOrIngameMenu(); }));
    entries.Add(MenuEntry("Restart", "menus_restart", [this] {
                    general_.RestartLevel(stage_.DrawSeed());
                }).VisibleWhen(playsAlone));
    return entries;
}

std::string PauseMenu::UnderTitle() const {
    // With computer factions in the match the level is named after their strength, otherwise after
    // the map's difficulty. A level called Hard gives "Hard", the phrase for difficulty and, on
    // the next line, the name of the mode.
    const std::string_view level = general_.HasComputerFactions()
                                       ? AIDifficultyNameFromMultiplier(stage_.content, general_.activeAIStrength)
                                       : DifficultyNameFromMultiplier(stage_.content, general_.difficulty);
    return fmt::format("{} {}\n{}", level, stage_.Phrase("game_end_stats_difficulty"), general_.gameMode->name);
}

void PauseMenu::QuitAndShowFinish() {
    // Returns early, so a network game gets neither a replay nor the finish from here.
    if (general_.isNetworkGame) {
        stage_.log.Info("Quitting network game");
        return stage_.engine.platform.system.Quit();
    }
    // Saved before QuitLevel ends the level. A failure does not stop the quitting; the result is
    // kept so that the message comes last, after the finish has been shown.
    const bool replayIsSafe = menus_.replays.SaveReplay();
    general_.QuitLevel();
    // A match that was won already does not end a second time.
    if (IsShown()) menus_.ShowGameFinished();
    if (!replayIsSafe) ShowFailure(menus_, "replay_save_failed");
}

}  // namespace tl
