#pragma once

#include <filesystem>
#include <vector>

#include "sound_baker/source.h"

namespace tl {

// Has sox synthesise every layer of every sound of the recipes, and mixes them into clips below the folder.
void BakeEffects(const std::vector<Statement>& recipes, const std::filesystem::path& folder);

}  // namespace tl
