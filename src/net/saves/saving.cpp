/*
 * Saves the running match to a file in the save folder and brings matches back from there. Save
 * turns the match into a GameState, checks it, serialises it and only then writes, so that each
 * refusal comes before the file is touched. Load goes the other way: it reads and checks the file
 * first and rebuilds the match only from one that passed. The listener supplies the view to be
 * saved and hears of a finished save and of either outcome of a load. Save takes a bare file name,
 * while the other calls take a path as PathOf makes it.
 */
#include "net/saves/saving.h"

#include <fmt/core.h>

#include "net/saves/record_file.h"

namespace tl {
namespace {

// The folder text is "Saves/", six characters, so the last slash of the path must be the one at
// index 5. "Saves/a.sav" passes this test, but "Saves/b/a.sav", whose last slash is at index 7,
// does not.
bool LiesInSaveFolder(std::string_view path) {
    const std::string folder = Saving::PathOf("");
    return path.starts_with(folder) && path.rfind('/') + 1 == folder.size() && StaysInsideFolder(path);
}

}  // namespace

// A missing folder is only logged, as Save tries to make it again. There can be one Saving at a
// time for a General, which must outlive it: the constructor overwrites the loader, and the
// destructor clears it.
Saving::Saving(General& general, Files& dataFolder, SavingListener& listener)
    : general_(general), dataFolder_(dataFolder), listener_(listener) {
    general_.loader = this;
    if (!dataFolder_.MakeFolder(kSaveGameDirectory)) {
        general_.log.Error("Saving awake: Savegame directory not exist, probably no write access, can't save");
    }
}

Saving::~Saving() {
    general_.loader = nullptr;
}

std::string Saving::PathOf(std::string_view fname) {
    return fmt::format("{}/{}", kSaveGameDirectory, fname);
}

std::optional<std::vector<FileEntry>> Saving::GetListOfSaveGames() const {
    if (!dataFolder_.HasFolder(kSaveGameDirectory)) return std::nullopt;
    return dataFolder_.List(kSaveGameDirectory);
}

bool Saving::Save(std::string_view fname) {
    Log& log = general_.log;
    log.Info("Saving...");
    if (!dataFolder_.MakeFolder(kSaveGameDirectory)) {
        log.Error("Saving save: Savegame directory not exist, probably no write access, can't save");
        return false;
    }
    const std::string path = PathOf(fname);
    GameState state = TransferDataToGameState(general_, listener_.CurrentView());
    // A file that the load would refuse must not take the place of a good one, unless the match has been played on
    // for days past what a load takes.
    if (const auto fault = FindFault(state, general_.content, Purpose::Save)) {
        log.Error("Cannot save {}: {}", path, *fault);
        return false;
    }
    const std::string bytes = nrbf::Write(std::move(state));
    // Nor must a file that the load would not even read, such as one that carries a name of megabytes from a file
    // edited by hand.
    if (bytes.size() > kLargestReadableFile) {
        log.Error("Cannot save {}: at {} bytes it would be larger than a load takes", path, bytes.size());
        return false;
    }
    // The order matters: a path outside the folder ends the test before Write is called.
    if (!LiesInSaveFolder(path) || !dataFolder_.Write(path, bytes)) {
        log.Error("Cannot save {}: it could not be written", path);
        return false;
    }
    log.Info("Successfully saved");
    // Reached only by a finished save. After a failure the caller has just the return value and
    // the log to go by.
    listener_.OnSaved();
    return true;
}

bool Saving::DeleteSaveGame(std::string_view path) {
    if (!dataFolder_.HasFolder(kSaveGameDirectory)) {
        general_.log.Warning("Saves directory not existing, can't delete savegame at {}", path);
        return false;
    }
    general_.log.Info("Deleting savegame: {}", path);
    return LiesInSaveFolder(path) && dataFolder_.Delete(path);
}

// Reads and checks the whole file just as Load does, so it costs as much as that part of a load.
// The failure is copied out because it lives inside the local result.
std::optional<LoadFailure> Saving::CheckSaveGame(std::string_view path) const {
    const auto file = ReadPlayable<GameState>(dataFolder_, path, general_);
    const LoadFailure* failure = std::get_if<LoadFailure>(&file);
    return failure ? std::optional(*failure) : std::nullopt;
}

bool Saving::Exists(std::string_view path) const {
    return LiesInSaveFolder(path) && dataFolder_.Exists(path);
}

void Saving::Load(std::string_view path) {
    Log& log = general_.log;
    const auto file = ReadPlayable<GameState>(dataFolder_, path, general_);
    if (const LoadFailure* failure = std::get_if<LoadFailure>(&file)) {
        if (!dataFolder_.HasFolder(kSaveGameDirectory)) log.Warning("Saves directory not existing");
        listener_.OnLoadFailed(*failure);
        return;
    }
    // The match is rebuilt before the listener is told, as the view it receives comes out of the
    // rebuilding.
    listener_.OnLoaded(ReCreateEverythingFromLoad(general_, std::get<GameState>(file)));
    log.Info("Successfully loaded");
    if (general_.locallyControlledPlayer->id != slot::You) log.Info("Localplayer != you!!!");
}

}  // namespace tl
