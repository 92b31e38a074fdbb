/*
 * Keeps one looping voice for each tract that has been shown and has clips for its terrain. A
 * tract being shown starts its voice, a change of the sound setting adjusts the volumes, and the
 * end or clearing of the match stops them all.
 */
#include "view/tract_ambience.h"

#include "core/general.h"
#include "engine/engine.h"
#include "view/stage.h"
#include "world/tract.h"

namespace tl {

void TractAmbience::TurnOffAllTractAmbients() {
    for (const auto& [tractId, voice] : voices_) stage_.engine.platform.audio.Stop(voice);
    voices_.clear();
}

void TractAmbience::OnSettingChanged(Setting setting) {
    if (setting == Setting::Sound && !stage_.general.isInMainMenu) ResetAllSounds();
}

void TractAmbience::ResetAllSounds() {
    // Silence also empties the map, so when the sound comes back, only tracts visible at that time
    // start again.
    if (stage_.sound.SoundVolume() <= 0) return TurnOffAllTractAmbients();
    for (const Tract* tract : stage_.general.tracts) {
        if (tract->isVisible || voices_.contains(tract->id)) ResetSoundBasedOnSoundSetting(*tract);
    }
}

void TractAmbience::ResetSoundBasedOnSoundSetting(const Tract& tract) {
    ManageSound& sound = stage_.sound;
    const SoundList& clips = sound.GetSoundListFromAmbientSoundType(tract.terrainType->ambientSoundType);
    if (clips.empty()) return;

    // A new tract gets an empty entry here, which the next test takes as the sign to start its
    // loop.
    VoiceId& voice = voices_[tract.id];
    if (voice == VoiceId::None) {
        voice = sound.PlaySoundInWorldRandom(clips, tract.currentPos, Loop::Yes);
    } else {
        stage_.engine.soundStage.SetVolume(voice, clips.front().volume * sound.SoundVolume());
    }
}

}  // namespace tl
