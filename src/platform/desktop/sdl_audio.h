#pragma once

#include <memory>

#include "platform/audio.h"

namespace tl {

class Log;

// Without a sound device it warns once and plays nothing; clips still load. Only one may be open at a time.
std::unique_ptr<Audio> OpenSdlAudio(const Files& assets, Log& log);

}  // namespace tl
