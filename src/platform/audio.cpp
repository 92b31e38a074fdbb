#include "platform/audio.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/media_headers.h"

namespace tl {
namespace {

constexpr std::string_view kExtensions[] = {".ogg", ".wav"};

}  // namespace

const AudioClip* Audio::Load(std::string_view path) {
    for (const std::string_view extension : kExtensions) {
        if (const AudioClip* clip = LoadFile(std::string(path).append(extension))) return clip;
    }
    return nullptr;
}

std::vector<const AudioClip*> Audio::LoadFolder(std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    std::vector<const AudioClip*> clips;
    for (const FileEntry& file : assets_.List(folder)) {
        if (const AudioClip* clip = LoadFile(std::string(folder) + '/' + file.name)) clips.push_back(clip);
    }
    return clips;
}

const AudioClip* Audio::LoadFile(const std::string& path) {
    if (const auto known = clips_.find(path); known != clips_.end()) return &known->second;
    const std::optional<std::string> bytes = assets_.Read(path);
    const std::optional<float> seconds = SoundSeconds(bytes.value_or(""));
    // An Ogg sound whose start is whole decodes well as far as its damage, so it is looked through: a track played
    // that far would stop, and be read anew on every ask for it, as the menus ask for their theme on every frame.
    const std::optional<std::string> damage = seconds && bytes->starts_with("OggS") ? OggDamage(*bytes) : std::nullopt;
    if (seconds && !damage) return &(clips_[path] = {path, *seconds});
    // A clip is looked for under each extension, so one that is not there is no fault.
    if (damage) {
        log_.Warning("The sound {} is damaged, and is left out: {}", path, *damage);
    } else if (bytes) {
        log_.Warning("The sound {} is neither Ogg Vorbis nor WAV, and is left out", path);
    } else if (assets_.Exists(path)) {
        log_.Warning("The sound {} cannot be read, and is left out: {}", path,
                     assets_.TryRead(path).failure.value_or("it cannot be read"));
    }
    return nullptr;
}

}  // namespace tl
