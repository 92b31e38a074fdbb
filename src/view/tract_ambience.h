#pragma once

#include <map>

#include "core/match_listener.h"
#include "platform/audio.h"

namespace tl {

class Stage;

// The birds, wind or waves of every tract that has been seen. They play on when it is hidden again.
class TractAmbience : public MatchListener {
public:
    explicit TractAmbience(Stage& stage) : stage_(stage) {}

    void TurnOffAllTractAmbients();

    void OnTractShown(const Tract& tract) override { ResetSoundBasedOnSoundSetting(tract); }
    void OnSettingChanged(Setting setting) override;
    void OnMatchEnded(MatchResult /*result*/) override { TurnOffAllTractAmbients(); }
    void OnMatchClearing() override { TurnOffAllTractAmbients(); }

private:
    void ResetAllSounds();
    void ResetSoundBasedOnSoundSetting(const Tract& tract);

    Stage& stage_;
    std::map<int, VoiceId> voices_;  // by tract id
};

}  // namespace tl
