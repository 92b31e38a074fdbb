#pragma once

#include <map>
#include <vector>

#include "content/terrain_type.h"
#include "core/match_listener.h"
#include "geometry/v2int.h"
#include "platform/audio.h"
#include "view/sound_catalogue.h"

namespace tl {

class Engine;
class General;

enum class Loop : bool { No, Yes };

// Plays every sound and all music at the player's volumes, and keeps a burst of like sounds to one.
class ManageSound : public SoundCatalogue, public MatchListener {
public:
    ManageSound(Engine& engine, const General& general);

    // Keeps a match supplied with music.
    void Update();

    // On the interface channel, where each sound cuts off the last.
    void PlaySound(const Sound& sound);
    VoiceId PlaySoundOnScreen(const Sound& sound);
    VoiceId PlaySoundOnScreenRandom(const SoundList& list);
    VoiceId PlaySoundInWorld(const Sound& sound, V2Int position, Loop loop = Loop::No);
    VoiceId PlaySoundInWorldRandom(const SoundList& list, V2Int position, Loop loop = Loop::No);
    const SoundList& GetSoundListFromAmbientSoundType(AmbientSound type) const;

    // The player's setting, from 0 to 1.
    float SoundVolume() const;

    VoiceId PlayMusic(const Sound& track, Loop loop);
    void PlayMainThemeIfNotPlaying();
    void StopInGameMusic();

    void OnMatchStarting() override;
    void OnMatchClearing() override;
    void OnVictoryCertain() override;
    void OnMatchEnded(MatchResult result) override;
    void OnSettingChanged(Setting setting) override;

private:
    bool Admit(const Sound& sound, Loop loop);
    VoiceId Keep(VoiceId voice);
    void Stop(VoiceId& voice);
    void DestroyAllAudioSources();
    void ResetSounds() { disableUntil_.clear(); }
    void PlayFanfare(const Sound& sound);
    void ApplyMusicSetting();
    float MusicVolume() const;

    Engine& engine_;
    Audio& audio_;
    const General& general_;
    std::map<const AudioClip*, int> disableUntil_;
    std::vector<VoiceId> voices_;  // those that end with the match
    VoiceId interfaceChannel_ = VoiceId::None;
    VoiceId mainThemeAudioSource_ = VoiceId::None;
    VoiceId musicAudioSource_ = VoiceId::None;
    int countDownToPlayNextMusic_ = 100;
};

}  // namespace tl
