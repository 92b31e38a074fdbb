#pragma once

#include <string>
#include <vector>

#include "net/saves/manage_replays.h"
#include "net/saves/saving.h"
#include "support/simulation/test_match.h"

namespace tl {

// Stands in for the camera and the interface.
struct Onlooker : SavingListener {
    PlayerView CurrentView() const override { return view; }
    void OnSaved() override { ++saves; }
    void OnLoaded(const PlayerView& loaded) override { view = loaded; }
    void OnLoadFailed(LoadFailure failure) override { failures.push_back(failure); }

    PlayerView view;
    int saves = 0;
    std::vector<LoadFailure> failures;
};

// The simulation with saves and replays plugged in, and replays switched on.
struct SavedMatch : TestMatch {
    static constexpr std::string_view kFileName = "test.sav";

    SavedMatch() { general.developer.autoSaveReplays = true; }

    // With a player who acts by chance and cannot lose.
    void Play(int duration, int frameTime = kFrame);

    GameState State() const { return TransferDataToGameState(general, onlooker.view); }
    std::string SaveFile();
    std::string ReplayFile();

    // At once. Each tells whether the file was taken.
    bool LoadFile(std::string_view bytes);
    bool Load(const GameState& state);
    bool WatchFile(std::string_view bytes);

    Onlooker onlooker;
    Saving saving{general, dataFolder, onlooker};
    ManageReplays replays{general, dataFolder};
};

}  // namespace tl
