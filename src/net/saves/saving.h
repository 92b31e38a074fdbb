#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/match_links.h"
#include "net/saves/game_state.h"
#include "net/saves/load_failure.h"
#include "platform/files.h"

namespace tl {

// Whoever shows the match to the player.
class SavingListener {
public:
    virtual ~SavingListener() = default;

    virtual PlayerView CurrentView() const = 0;
    virtual void OnSaved() = 0;
    virtual void OnLoaded(const PlayerView& view) = 0;
    virtual void OnLoadFailed(LoadFailure failure) = 0;
};

// Writes, lists, deletes and loads the saved games. A load is asked of the match controller, which calls back here.
class Saving final : public MatchLoader {
public:
    static constexpr std::string_view kSaveGameDirectory = "Saves";
    static constexpr std::string_view kExtension = ".sav";
    static constexpr std::string_view kQuickSaveGameName = "Quick-Save.sav";

    Saving(General& general, Files& dataFolder, SavingListener& listener);
    Saving(const Saving&) = delete;
    Saving& operator=(const Saving&) = delete;
    ~Saving() override;

    static std::string PathOf(std::string_view fname);

    // Every file of the folder, whatever its name. Nothing when there is no such folder.
    std::optional<std::vector<FileEntry>> GetListOfSaveGames() const;
    // After a failure, an older file of that name is as it was.
    [[nodiscard]] bool Save(std::string_view fname);
    [[nodiscard]] bool DeleteSaveGame(std::string_view path);
    // What Load would fail with.
    std::optional<LoadFailure> CheckSaveGame(std::string_view path) const;

    bool Exists(std::string_view path) const override;
    void Load(std::string_view path) override;

private:
    General& general_;
    Files& dataFolder_;
    SavingListener& listener_;
};

}  // namespace tl
