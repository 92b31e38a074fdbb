#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "baker/bitmap.h"

namespace tl {

struct ThingType;

// Pictures are named as the game names them: below "img/" and without an extension.
testing::AssertionResult IsDrawn(std::string_view name);
// Catches a copied recipe as well as a missing one.
void ExpectDrawnAndDistinct(const std::vector<std::string>& names);
Bitmap LoadBaked(std::string_view name);
std::filesystem::path BakedFile(std::string_view name);

std::vector<std::string> BakedIn(const std::string& folder);
std::vector<std::string> FramesOf(const std::string& name, int count);
std::vector<std::string> PicturesOf(const ThingType& type);

}  // namespace tl
