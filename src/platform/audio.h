#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

class Files;
class Log;

// A packaged sound. It is decoded when first played.
struct AudioClip {
    std::string path;  // with its extension
    float seconds = 0;
};

// One playing of a clip. It stays safe to use after the sound has ended.
enum class VoiceId { None = 0 };

struct Playback {
    float volume = 1;
    bool loop = false;
    bool streamed = false;  // for music: decoded as it plays; a new stream stops the last one
    float pan = 0;          // -1 left to 1 right
};

// Clips and the voices that play them.
class Audio {
public:
    // The log hears of each clip that is there and cannot be read, is no sound or is damaged.
    Audio(const Files& assets, Log& log) : assets_(assets), log_(log) {}
    virtual ~Audio() = default;

    // By resource path, such as "sound/click"; null when missing or damaged. Clips live as long as this does.
    const AudioClip* Load(std::string_view path);
    // In name order.
    std::vector<const AudioClip*> LoadFolder(std::string_view folder);

    // None when nothing plays: there is no sound device, or no voice is free.
    virtual VoiceId Play(const AudioClip& clip, const Playback& playback) = 0;
    virtual void Adjust(VoiceId voice, float volume, float pan) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

protected:
    const Files& Assets() const { return assets_; }

private:
    const AudioClip* LoadFile(const std::string& path);

    const Files& assets_;
    Log& log_;
    std::map<std::string, AudioClip> clips_;
};

}  // namespace tl
