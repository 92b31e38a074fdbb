#include "platform/audio.h"

#include "platform/files.h"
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
    const std::optional<float> seconds = SoundSeconds(assets_.Read(path).value_or(""));
    return seconds ? &(clips_[path] = {path, *seconds}) : nullptr;
}

}  // namespace tl
