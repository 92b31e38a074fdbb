#pragma once

#include "net/saves/manage_replays.h"
#include "net/saves/saving.h"
#include "net/saves/settings_store_backup.h"

namespace tl {

class ManageAnalytics;
class ManageUI;
class Stage;

// The files of the data folder, joined to the camera and the in-game interface.
class SavedGames final : public SavingListener {
public:
    SavedGames(Stage& stage, ManageUI& manageUI, ManageAnalytics& analytics);

    void QuickSave();
    void QuickLoad();

    PlayerView CurrentView() const override;
    void OnSaved() override;
    void OnLoaded(const PlayerView& view) override;
    void OnLoadFailed(LoadFailure failure) override;

    Saving saving;
    ManageReplays replays;
    SettingsStoreBackup settingsStoreBackup;

private:
    Stage& stage_;
    ManageUI& manageUI_;
    ManageAnalytics& analytics_;
};

}  // namespace tl
