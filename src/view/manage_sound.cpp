/*
 * Plays sounds and music at the player's volumes and stops them as matches come and go. Sounds on
 * the screen or in the world pass Admit, which thins out repeats of a clip, and then Keep, which
 * notes the voice so that clearing the match can stop it. Interface sounds, the main theme and the
 * match's music each have a voice of their own. Update has to run regularly to forget finished
 * voices and start the next track.
 */
#include "view/manage_sound.h"

#include <algorithm>
#include <utility>

#include "core/general.h"
#include "engine/engine.h"
#include "platform/log.h"
#include "view/map_space.h"

namespace tl {

ManageSound::ManageSound(Engine& engine, const General& general)
    : engine_(engine), audio_(engine.platform.audio), general_(general) {}

void ManageSound::Update() {
    constexpr int kOpeningTime = 10000;
    constexpr int kShortestTrack = 3000;

    // Stands before the early return, so finished voices are also forgotten in the main menu and
    // after a victory.
    std::erase_if(voices_, [this](VoiceId voice) { return !audio_.IsPlaying(voice); });
    // Tracks are started just while the result reads Lost and no victory is certain, so a running
    // match has to carry Lost as its result.
    if (general_.isInMainMenu || general_.levelFinishResult != MatchResult::Lost || general_.certainVictoryDelay)
        return;

    countDownToPlayNextMusic_ = std::max(0, countDownToPlayNextMusic_ - general_.dTime);
    if (MusicVolume() <= 0 || countDownToPlayNextMusic_ > 0 || audio_.IsPlaying(musicAudioSource_)) return;

    const SoundList& tracks = general_.levelDuration < kOpeningTime ? musicFirstSongOptions : music;
    if (!tracks.empty()) musicAudioSource_ = PlayMusic(engine_.random.Pick(tracks), Loop::No);
    // Set even if nothing could be played, so an empty list or a failed start is not retried every
    // frame. It also spaces the starts: a track that ends after 1000 is followed 2000 later.
    countDownToPlayNextMusic_ = kShortestTrack;
}

void ManageSound::PlaySound(const Sound& sound) {
    if (!sound.audioClip || SoundVolume() <= 0) return;
    // Interface sounds skip Admit, so quick repeats restart the sound. Their voice is not in
    // voices_ either, so clearing the match does not cut it off.
    Stop(interfaceChannel_);
    interfaceChannel_ = audio_.Play(*sound.audioClip, {.volume = sound.volume * SoundVolume()});
}

VoiceId ManageSound::PlaySoundOnScreen(const Sound& sound) {
    // Admit also rules out a sound without a clip, which the next line relies on.
    if (!Admit(sound, Loop::No)) return VoiceId::None;
    return Keep(audio_.Play(*sound.audioClip, {.volume = sound.volume * SoundVolume()}));
}

VoiceId ManageSound::PlaySoundOnScreenRandom(const SoundList& list) {
    return list.empty() ? VoiceId::None : PlaySoundOnScreen(engine_.random.Pick(list));
}

VoiceId ManageSound::PlaySoundInWorld(const Sound& sound, V2Int position, Loop loop) {
    if (!Admit(sound, loop)) return VoiceId::None;
    const Playback playback{.volume = sound.volume * SoundVolume(), .loop = loop == Loop::Yes};
    const VoiceId voice = engine_.soundStage.PlayAt(*sound.audioClip, MapToWorld(position), playback);
    // A fight out of earshot must not silence the one in view.
    if (voice == VoiceId::None) disableUntil_.erase(sound.audioClip);
    return Keep(voice);
}

VoiceId ManageSound::PlaySoundInWorldRandom(const SoundList& list, V2Int position, Loop loop) {
    return list.empty() ? VoiceId::None : PlaySoundInWorld(engine_.random.Pick(list), position, loop);
}

// Whether the sound may start now. The window is in match time, so it holds only while the match runs.
bool ManageSound::Admit(const Sound& sound, Loop loop) {
    // Tested first, so a muted sound neither opens a window nor logs a warning.
    if (SoundVolume() <= 0) return false;
    if (!sound.audioClip) {
        engine_.platform.log.Warning("PlaySound: clip null");
        return false;
    }
    // The window belongs to the clip, so sounds that share one also share it, on the screen or in
    // the world. A clip not met before starts at 0 and is let in.
    int& disableUntil = disableUntil_[sound.audioClip];
    if (loop == Loop::No && !general_.isPaused && general_.levelDuration < disableUntil) return false;
    // With a disableDuration of 200, a clip admitted at 5000 is refused until 5200. Loops and
    // sounds during a pause skip the check but still move the window.
    disableUntil = general_.levelDuration + sound.disableDuration;
    return true;
}

VoiceId ManageSound::Keep(VoiceId voice) {
    if (voice != VoiceId::None) voices_.push_back(voice);
    return voice;
}

const SoundList& ManageSound::GetSoundListFromAmbientSoundType(AmbientSound type) const {
    switch (type) {
        case AmbientSound::Desert: return ambientDesert;
        case AmbientSound::Lake: return ambientLake;
        case AmbientSound::Snow: return ambientSnow;
        case AmbientSound::Forest: break;
    }
    return ambientForest;
}

void ManageSound::PlayMainThemeIfNotPlaying() {
    // The theme loops, so its stored id is enough to tell that it was started; Stop puts it back
    // to None and so allows a new start.
    if (MusicVolume() > 0 && mainThemeAudioSource_ == VoiceId::None)
        mainThemeAudioSource_ = PlayMusic(mainTheme, Loop::Yes);
}

void ManageSound::StopInGameMusic() {
    Stop(musicAudioSource_);
    countDownToPlayNextMusic_ = 2000;
}

VoiceId ManageSound::PlayMusic(const Sound& track, Loop loop) {
    if (!track.audioClip) return VoiceId::None;
    return audio_.Play(*track.audioClip,
                       {.volume = track.volume * MusicVolume(), .loop = loop == Loop::Yes, .streamed = true});
}

void ManageSound::Stop(VoiceId& voice) {
    // Leaves None in the caller's variable, so a voice is not stopped twice through the same
    // variable. The audio is called with None too when there was no voice.
    audio_.Stop(std::exchange(voice, VoiceId::None));
}

void ManageSound::OnMatchStarting() {
    Stop(mainThemeAudioSource_);
}

void ManageSound::OnMatchClearing() {
    DestroyAllAudioSources();
    // The windows are in the time of the match that is over and would otherwise bar clips in the
    // next one.
    ResetSounds();
}

void ManageSound::DestroyAllAudioSources() {
    for (VoiceId& voice : voices_) Stop(voice);
    voices_.clear();
    Stop(mainThemeAudioSource_);
    Stop(musicAudioSource_);
}

void ManageSound::OnVictoryCertain() {
    PlayFanfare(levelWinSound);
}

void ManageSound::OnMatchEnded(MatchResult result) {
    if (result == MatchResult::Lost) PlayFanfare(levelLostSound);
}

void ManageSound::PlayFanfare(const Sound& sound) {
    // Checked before the music is stopped: with sound off there is no fanfare to make way for, and
    // the music plays on.
    if (SoundVolume() <= 0) return;
    StopInGameMusic();
    PlaySound(sound);
}

void ManageSound::OnSettingChanged(Setting setting) {
    if (setting == Setting::Sound) ResetSounds();
    if (setting == Setting::Music) ApplyMusicSetting();
}

void ManageSound::ApplyMusicSetting() {
    // At volume 0 the voice is stopped, not just turned down. That resets the theme's id, so
    // PlayMainThemeIfNotPlaying can start it again later.
    if (MusicVolume() > 0) {
        audio_.Adjust(general_.isInMainMenu ? mainThemeAudioSource_ : musicAudioSource_, MusicVolume(), 0);
    } else if (general_.isInMainMenu) {
        Stop(mainThemeAudioSource_);
    } else {
        StopInGameMusic();
    }
}

float ManageSound::SoundVolume() const {
    // The cast comes before the division, which between integers would give 0 for settings below
    // full.
    return static_cast<float>(general_.settings.soundSetting) / Settings::kFullVolume;
}

float ManageSound::MusicVolume() const {
    return static_cast<float>(general_.settings.musicSetting) / Settings::kFullVolume;
}

}  // namespace tl
