#pragma once

#include <algorithm>

#include "platform/audio.h"
#include "platform/clock.h"

namespace tl {

// Records what is played. A voice ends when its clip's length has passed on the clock.
class MemoryAudio : public Audio {
public:
    struct Voice {
        const AudioClip* clip;
        Playback playback;  // as last adjusted
        std::int64_t start;
        bool stopped = false;
    };

    MemoryAudio(const Files& assets, const Clock& clock, Log& log) : Audio(assets, log), clock_(clock) {}

    VoiceId Play(const AudioClip& clip, const Playback& playback) override {
        for (Voice& voice : voices) voice.stopped |= playback.streamed && voice.playback.streamed;
        voices.push_back({&clip, playback, clock_.Microseconds()});
        return VoiceId{static_cast<int>(voices.size())};
    }

    void Adjust(VoiceId voice, float volume, float pan) override {
        if (!IsPlaying(voice)) return;
        voices[IndexOf(voice)].playback.volume = volume;
        voices[IndexOf(voice)].playback.pan = pan;
    }

    void Stop(VoiceId voice) override {
        if (IsPlaying(voice)) voices[IndexOf(voice)].stopped = true;
    }

    bool IsPlaying(VoiceId voice) const override {
        if (IndexOf(voice) >= voices.size()) return false;
        const Voice& played = voices[IndexOf(voice)];
        const double seconds = static_cast<double>(clock_.Microseconds() - played.start) / 1e6;
        return !played.stopped && (played.playback.loop || seconds < played.clip->seconds);
    }

    // How often a clip whose path starts so has been played.
    int TimesPlayed(std::string_view pathStart) const {
        return static_cast<int>(std::count_if(
            voices.begin(), voices.end(), [&](const Voice& voice) { return voice.clip->path.starts_with(pathStart); }));
    }

    std::vector<Voice> voices;  // every play so far, in order

private:
    static std::size_t IndexOf(VoiceId voice) { return static_cast<std::size_t>(voice) - 1; }

    const Clock& clock_;
};

}  // namespace tl
