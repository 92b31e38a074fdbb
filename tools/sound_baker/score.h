#pragma once

#include <filesystem>
#include <vector>

#include "sound_baker/source.h"

namespace tl {

// Turns a score into MIDI, has fluidsynth play that with the sound font, and saves what is heard.
void BakeScore(const std::vector<Statement>& score, const std::filesystem::path& soundFont,
               const std::filesystem::path& file);

}  // namespace tl
