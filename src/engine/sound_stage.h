#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/vec2.h"

namespace tl {

// Sounds placed in the world, heard by one listener who hovers above it.
// Sounds without a place are played on Audio itself, and both kinds are stopped there.
class SoundStage {
public:
    explicit SoundStage(Audio& audio) : audio_(audio) {}

    // A sound that does not loop and is out of earshot is not played.
    VoiceId PlayAt(const AudioClip& clip, Vec2 position, Playback playback = {});
    // The volume before distance is taken into account.
    void SetVolume(VoiceId voice, float volume);
    // Keeps the playing sounds in step with the listener.
    void Update();

    Vec2 listenerPosition;
    float listenerHeight = 5;  // a higher listener hears further, and more faintly

private:
    struct Source {
        VoiceId voice;
        Vec2 position;
        float volume;
    };

    float LoudnessAt(Vec2 position) const;
    float PanAt(Vec2 position) const;

    Audio& audio_;
    std::vector<Source> sources_;
};

}  // namespace tl
