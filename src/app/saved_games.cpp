/*
 * Carries the view and the notices between the saving code and the interface. Saving gets this
 * object as its listener, takes the camera and control groups from CurrentView, and hands them
 * back through OnLoaded.
 */
#include "app/saved_games.h"

#include "core/general.h"
#include "engine/engine.h"
#include "menus/manage_analytics.h"
#include "ui/manage_ui.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr int kSuccessShownFor = 800;
constexpr int kFailureShownFor = 4000;

}  // namespace

// Saving receives this object before stage_, manageUI_ and analytics_ are set, so its constructor
// must not call the listener.
SavedGames::SavedGames(Stage& stage, ManageUI& manageUI, ManageAnalytics& analytics)
    : saving(stage.general, stage.engine.platform.dataFolder, *this),
      replays(stage.general, stage.engine.platform.dataFolder),
      settingsStoreBackup(stage.store, stage.engine.platform.dataFolder, stage.log),
      stage_(stage),
      manageUI_(manageUI),
      analytics_(analytics) {}

// Only failure is shown here, since OnSaved shows the success.
void SavedGames::QuickSave() {
    if (saving.Save(Saving::kQuickSaveGameName)) return;
    manageUI_.ShowInGameOverlay(kFailureShownFor, stage_.Phrase("save_failed"));
}

// This only starts the loading; the notice of a failure is left to OnLoadFailed.
void SavedGames::QuickLoad() {
    stage_.general.StartLoading(Saving::PathOf(Saving::kQuickSaveGameName));
}

PlayerView SavedGames::CurrentView() const {
    return {stage_.cameraMoves.Position(), stage_.cameraMoves.CameraDistance(), manageUI_.ControlGroups()};
}

void SavedGames::OnSaved() {
    manageUI_.ShowInGameOverlay(kSuccessShownFor, stage_.Phrase("other_saved") + "!");
    analytics_.LevelSaved();
}

void SavedGames::OnLoaded(const PlayerView& view) {
    stage_.cameraMoves.Restore(view.cameraPosition, view.cameraDistance);
    manageUI_.RestoreControlGroups(view.controlGroups);
    analytics_.LevelLoaded();
}

void SavedGames::OnLoadFailed(LoadFailure failure) {
    manageUI_.ShowInGameOverlay(kFailureShownFor, stage_.Phrase(PhraseKeyOf(failure)));
}

}  // namespace tl
