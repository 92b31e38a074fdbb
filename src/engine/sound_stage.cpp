#include "engine/sound_stage.h"

#include <algorithm>

namespace tl {
namespace {

// A listener at this height, or lower, hears what lies beneath at full volume.
constexpr float kFullVolumeHeight = 5;
// In heights. A wide screen's corner is about two away, so hearing ends a little beyond sight.
constexpr float kClearHearing = 1;
constexpr float kEarshot = 2.8F;
constexpr float kWidestPan = 0.6F;

}  // namespace

VoiceId SoundStage::PlayAt(const AudioClip& clip, Vec2 position, Playback playback) {
    const float volume = playback.volume;
    const float loudness = LoudnessAt(position);
    if (loudness <= 0 && !playback.loop) return VoiceId::None;

    playback.volume *= loudness;
    playback.pan = PanAt(position);
    const VoiceId voice = audio_.Play(clip, playback);
    if (voice != VoiceId::None) sources_.push_back({voice, position, volume});
    return voice;
}

void SoundStage::SetVolume(VoiceId voice, float volume) {
    for (Source& source : sources_) {
        if (source.voice == voice) source.volume = volume;
    }
}

void SoundStage::Update() {
    std::erase_if(sources_, [this](const Source& source) { return !audio_.IsPlaying(source.voice); });
    for (const Source& source : sources_) {
        audio_.Adjust(source.voice, source.volume * LoudnessAt(source.position), PanAt(source.position));
    }
}

float SoundStage::LoudnessAt(Vec2 position) const {
    const float height = std::max(listenerHeight, kFullVolumeHeight);
    const float distance = (position - listenerPosition).Length() / height;
    return std::clamp((kEarshot - distance) / (kEarshot - kClearHearing), 0.0F, 1.0F) * kFullVolumeHeight / height;
}

float SoundStage::PanAt(Vec2 position) const {
    const float reach = kEarshot * std::max(listenerHeight, kFullVolumeHeight);
    return std::clamp((position.x - listenerPosition.x) / reach, -kWidestPan, kWidestPan);
}

}  // namespace tl
