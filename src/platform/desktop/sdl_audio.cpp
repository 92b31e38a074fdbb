#include "platform/desktop/sdl_audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "platform/desktop/sdl_handles.h"
#include "platform/files.h"
#include "platform/limiter.h"
#include "platform/log.h"

namespace tl {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
// The largest map's tracts each loop their ambience, and a battle needs as many again.
constexpr int kChannelCount = 128;
constexpr int kForever = -1;

int Level(float share, int full) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0F, 1.0F) * static_cast<float>(full)));
}

// The voices are summed as floats, which do not clip, so a battle's din can still be turned down afterwards.
void Limit(void* limiter, Uint8* mix, int byteCount) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), byteCount / sizeof(float)});
}

class SdlAudio : public Audio {
public:
    SdlAudio(const Files& assets, Log& log)
        : Audio(assets, log),
          log_(log),
          open_(subsystem_.IsRunning() && Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples) == 0) {
        if (open_) {
            Mix_AllocateChannels(kChannelCount);
            Mix_SetPostMix(Limit, &limiter_);
        } else {
            log_.Warning("There is no sound device, so the game is silent: {}", SDL_GetError());
        }
    }

    ~SdlAudio() override {
        stream_.reset();
        chunks_.clear();
        Mix_SetPostMix(nullptr, nullptr);
        if (open_) Mix_CloseAudio();
    }

    VoiceId Play(const AudioClip& clip, const Playback& playback) override {
        if (!open_) return VoiceId::None;
        const VoiceId voice{++lastVoice_};
        const bool plays = playback.streamed ? PlayStream(voice, clip, playback) : PlayChunk(voice, clip, playback);
        return plays ? voice : VoiceId::None;
    }

    void Adjust(VoiceId voice, float volume, float pan) override {
        if (IsStream(voice)) Mix_VolumeMusic(Level(volume, MIX_MAX_VOLUME));
        if (const std::optional<int> channel = ChannelOf(voice)) SetLevels(*channel, volume, pan);
    }

    void Stop(VoiceId voice) override {
        if (IsStream(voice)) stream_.reset();
        if (const std::optional<int> channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

    bool IsPlaying(VoiceId voice) const override {
        return IsStream(voice) ? Mix_PlayingMusic() != 0 : ChannelOf(voice).has_value();
    }

private:
    bool PlayStream(VoiceId voice, const AudioClip& clip, const Playback& playback) {
        // The menus ask for their theme each frame until it plays, and a match for its next track every few seconds,
        // so a track that cannot be played, whether it does not open or opens and does not start, is read and told
        // of only once.
        if (unplayableStreams_.contains(&clip)) return false;
        stream_.reset();
        streamBytes_ = Assets().Read(clip.path).value_or("");
        stream_.reset(Mix_LoadMUS_RW(StreamOf(streamBytes_), 1));
        streamVoice_ = voice;
        if (stream_) {
            Adjust(voice, playback.volume, playback.pan);
            if (Mix_PlayMusic(stream_.get(), playback.loop ? kForever : 0) == 0) return true;
        }
        unplayableStreams_.insert(&clip);
        WarnOfDamage(clip);
        stream_.reset();
        return false;
    }

    bool PlayChunk(VoiceId voice, const AudioClip& clip, const Playback& playback) {
        const auto [chunk, isNew] = chunks_.try_emplace(&clip);
        if (isNew) chunk->second.reset(Mix_LoadWAV_RW(StreamOf(Assets().Read(clip.path).value_or("")), 1));
        if (!chunk->second) return isNew && WarnOfDamage(clip);

        // The levels are set first, or the sound would start at those of the channel's last one.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return false;
        voices_[channel] = voice;
        SetLevels(channel, playback.volume, playback.pan);
        return Mix_PlayChannel(channel, chunk->second.get(), playback.loop ? kForever : 0) >= 0;
    }

    bool WarnOfDamage(const AudioClip& clip) {
        log_.Warning("The sound {} cannot be played: {}", clip.path, Mix_GetError());
        return false;
    }

    static void SetLevels(int channel, float volume, float pan) {
        Mix_Volume(channel, Level(volume, MIX_MAX_VOLUME));
        Mix_SetPanning(channel, static_cast<Uint8>(Level(1 - pan, 255)), static_cast<Uint8>(Level(1 + pan, 255)));
    }

    bool IsStream(VoiceId voice) const { return stream_ && voice == streamVoice_; }

    std::optional<int> ChannelOf(VoiceId voice) const {
        const int channel = static_cast<int>(std::find(voices_.begin(), voices_.end(), voice) - voices_.begin());
        if (voice == VoiceId::None || channel == kChannelCount || !Mix_Playing(channel)) return std::nullopt;
        return channel;
    }

    Log& log_;
    SdlSubsystem subsystem_{SDL_INIT_AUDIO};
    bool open_;
    Limiter limiter_;
    int lastVoice_ = 0;
    std::map<const AudioClip*, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
    std::set<const AudioClip*> unplayableStreams_;
    std::array<VoiceId, kChannelCount> voices_{};
    std::string streamBytes_;
    Owned<Mix_Music, Mix_FreeMusic> stream_;
    VoiceId streamVoice_ = VoiceId::None;
};

}  // namespace

std::unique_ptr<Audio> OpenSdlAudio(const Files& assets, Log& log) {
    return std::make_unique<SdlAudio>(assets, log);
}

}  // namespace tl
