#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/match_listener.h"
#include "net/saves/load_failure.h"

namespace tl {

class Files;
class General;
class ReplayPlayback;
class ReplayRecording;

// Records each single-player match from its start, and writes and plays the one replay file.
class ManageReplays final : public MatchListener {
public:
    static constexpr std::string_view kFolder = "Replays";
    static constexpr std::string_view kFileName = "replay.dat";
    static constexpr std::string_view kPath = "Replays/replay.dat";

    ManageReplays(General& general, Files& dataFolder);
    ManageReplays(const ManageReplays&) = delete;
    ManageReplays& operator=(const ManageReplays&) = delete;
    ~ManageReplays() override;

    // Only with the developers' switch on. False if there was a replay to write and it was not written, because it
    // could not be or because a load would not take it.
    bool SaveReplay();
    // Leaves the main menu for the recorded match, unless it fails.
    std::optional<LoadFailure> LoadReplay();

    void OnMatchClearing() override;
    void OnMapGenerated() override;

private:
    void EjectTape();

    General& general_;
    Files& dataFolder_;
    std::unique_ptr<ReplayRecording> recording_;
    std::unique_ptr<ReplayPlayback> playback_;
};

}  // namespace tl
