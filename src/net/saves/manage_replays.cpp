/*
 * Follows the match as a listener: a generated map starts a recording, and clearing the match
 * drops whatever is held. The tape in General is a bare pointer to the recording or playback owned
 * here, so it has to be changed whenever either of them goes.
 */
#include "net/saves/manage_replays.h"

#include "net/saves/game_state.h"
#include "net/saves/record_file.h"
#include "net/saves/tapes.h"

namespace tl {

ManageReplays::ManageReplays(General& general, Files& dataFolder) : general_(general), dataFolder_(dataFolder) {
    general_.listener.Add(*this);
}

ManageReplays::~ManageReplays() {
    general_.listener.Remove(*this);
    // The recording and the playback are destroyed right after this body, and the tape may point
    // to either.
    general_.tape = nullptr;
}

bool ManageReplays::SaveReplay() {
    Log& log = general_.log;
    if (!general_.developer.autoSaveReplays) {
        log.Warning("Saving replay is turned off atm");
        return true;
    }
    if (!recording_) {
        log.Warning("Only a single-player match that was played from its start has a replay");
        return true;
    }
    log.Info("Saving Replay...");
    const std::string bytes = nrbf::Write(recording_->ToReplay());
    // A replay that the load would not read must not take the place of one that plays, as with a save.
    if (bytes.size() > kLargestReadableFile) {
        log.Error("Cannot save {}: at {} bytes it would be larger than a load takes", kPath, bytes.size());
        return false;
    }
    if (!dataFolder_.Write(kPath, bytes)) {
        log.Error("The replay could not be written to {}", kPath);
        return false;
    }
    log.Info("Successfully saved replay: {}", kFileName);
    return true;
}

std::optional<LoadFailure> ManageReplays::LoadReplay() {
    Log& log = general_.log;
    if (!dataFolder_.HasFolder(kFolder)) {
        log.Warning("Replays directory not existing");
        return LoadFailure::Missing;
    }
    log.Info("Loading Replay..");
    auto file = ReadPlayable<Replay>(dataFolder_, kPath, general_);
    // Leaves before anything is destroyed, so a failed load keeps the present match.
    if (const LoadFailure* failure = std::get_if<LoadFailure>(&file)) return *failure;

    DestroyEverythingSavable(general_);
    playback_ = std::make_unique<ReplayPlayback>(general_, std::get<Replay>(std::move(file)));
    // Its start was recorded like that of any match.
    recording_.reset();
    // Has to follow the start of playback, during which OnMapGenerated points the tape at the
    // recording just dropped.
    general_.tape = playback_.get();
    log.Info("Replay loaded successfully");
    return std::nullopt;
}

void ManageReplays::OnMatchClearing() {
    EjectTape();
}

void ManageReplays::OnMapGenerated() {
    // No recording is made for a network match, so SaveReplay finds none and only warns.
    if (general_.isNetworkGame) return;
    recording_ = std::make_unique<ReplayRecording>(general_);
    general_.tape = recording_.get();
}

void ManageReplays::EjectTape() {
    // Ends the playback while it still exists and the tape has not yet been taken away.
    if (playback_) playback_->End();
    playback_.reset();
    recording_.reset();
    general_.tape = nullptr;
}

}  // namespace tl
