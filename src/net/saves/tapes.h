#pragma once

#include <cstddef>
#include <optional>

#include "core/match_links.h"
#include "net/saves/replay.h"
#include "platform/clock.h"

namespace tl {

class General;

// Notes all that a single-player match depends on, from the moment that its map stands.
class ReplayRecording final : public MatchTape {
public:
    explicit ReplayRecording(const General& general);

    // The match up to now.
    Replay ToReplay() const;

    int NextStepLength(int frameTime) override;
    void NoteReward(const Reward& reward) override;

private:
    const General& general_;
    Replay replay_;
};

// Plays a recorded match again. Past the end of the recording it goes on at the pace of the frames.
class ReplayPlayback final : public MatchTape {
public:
    // Starts the match.
    ReplayPlayback(General& general, Replay replay);

    // Gives back the player's own season and turn length, which the recorded ones have displaced.
    void End();

    int StepsDue(int frameTime) override;
    int NextStepLength(int frameTime) override;
    void NoteReward(const Reward& /*reward*/) override {}

private:
    void ReCreateEverythingFromReplay();
    Reward RewardAt(std::size_t index) const;

    General& general_;
    Replay replay_;
    DateTime ownRecruitingDate_;
    std::optional<int> ownStepsPerLockstep_;
    int nextStep_ = 0;
    std::size_t nextReward_ = 0;
    int unplayedTime_ = 0;
};

}  // namespace tl
