/*
 * Lists the saved games and loads or deletes the one the player picks. The two entries for loading
 * pass a gate of their own and then meet in Open, which builds the rows afresh, so files saved or
 * deleted meanwhile show correctly. Each row carries the path of its file to LoadGame or
 * DeleteThisSaveGame. Replays use neither the gate nor the list.
 */
#include "menus/saves/load_screen.h"

#include "core/general.h"
#include "menus/main_menu_buttons.h"
#include "menus/menu_widgets.h"
#include "menus/saves/save_widgets.h"
#include "net/saves/manage_replays.h"
#include "net/saves/saving.h"
#include "platform/log.h"
#include "view/stage.h"

namespace tl {

LoadScreen::LoadScreen(MainMenuButtons& menus) : MenuScreen(menus, "LoadGameMenu") {
    root_.Add(Window(stage_, Text::Phrase("saves_load_game"), kSaveWindowWidth,
                     FileList(stage_, "LoadGameContent", rows_),
                     Footer(BackButton([this] { menus_.BackToMainOrIngameMenu(); }))));
}

void LoadScreen::LoadGameFromMainOrIngameMenu() {
    // While the flag is false this only shows the offer. Completing the video sets the flag but
    // does not open the list, so the player has to choose the entry again.
    if (PassGate(menus_, ISLoadAdvertisingMenu_, "LoadAdvertisingMenu", "offer_load_from_start_menu",
                 [this] { ADLoadAdvertisingMenuComplete(); })) {
        Open();
    }
}

void LoadScreen::LoadGameIngameMenu() {
    if (PassGate(menus_, ISLoadAdvertising_, "LoadAdvertising", "offer_load_in_match",
                 [this] { ADLoadAdvertisingComplete(); })) {
        Open();
    }
}

void LoadScreen::LoadReplayFromMainMenu() {
    const std::optional<LoadFailure> failure = menus_.replays.LoadReplay();
    if (failure) ShowFailure(menus_, failure == LoadFailure::Missing ? "replay_none" : PhraseKeyOf(*failure));
}

void LoadScreen::Open() {
    rows_->RemoveChildren();
    rows_->ScrollToTop();
    // Shown before the folder is read, so that a folder that cannot be listed still leaves a
    // screen with an empty list and a way back.
    Show();
    const auto files = menus_.saving.GetListOfSaveGames();
    if (!files) return stage_.log.Error("Savegame directory is not created, probably no write access");
    for (const FileEntry& file : *files) AddRow(file.name);
}

void LoadScreen::AddRow(const std::string& fname) {
    // The handlers keep a copy of the path, since the list of files that fname comes from ends
    // with Open.
    const std::string path = Saving::PathOf(fname);
    Panel& row = rows_->Add(Row().Named(fname).Gap(8));
    row.With(FileButton(stage_, fname, [this, path] { LoadGame(path); }).Named("Load"),
             IconButton(stage_, "ui/icon_trash", Text::Phrase("saves_delete"),
                        [this, path, &row] { DeleteThisSaveGame(path, row); })
                 .Named("Delete")
                 .Skinned(stage_.style.dangerButton)
                 .Size(kButtonHeight, kButtonHeight)
                 .Padding(12));
}

void LoadScreen::LoadGame(const std::string& path) {
    // Before the menu is left, and before a match start can spend the player's start bonuses.
    if (const auto failure = menus_.saving.CheckSaveGame(path)) return ShowFailure(menus_, PhraseKeyOf(*failure));

    // From the start menu no match is under way, so a level is started first for the loaded game
    // to go into. In a match the running level serves.
    if (general_.isInMainMenu) {
        general_.activePlayersNr = kMaxPlayers - kPassivePlayersNr;
        general_.RestartLevel(stage_.DrawSeed());
    }
    general_.StartLoading(path);
    menus_.ContinueGame();
}

void LoadScreen::DeleteThisSaveGame(const std::string& path, Widget& row) {
    // A failed delete counts as done when the file is gone anyway, and its row goes too. Removing
    // the row comes last, because path and row are held by a handler of a button inside it.
    if (!menus_.saving.DeleteSaveGame(path) && menus_.saving.Exists(path)) return ShowFailure(menus_, "delete_failed");
    row.Remove();
}

}  // namespace tl
