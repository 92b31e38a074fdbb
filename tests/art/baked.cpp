/*
 * Finds baked pictures by their game names and judges whether they are drawn and differ. BakedFile
 * turns a name into a path for the loading and checking functions, while PicturesOf lists the
 * names a ThingType needs, ready to be passed to IsDrawn.
 */
#include "art/baked.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "baker/library.h"
#include "content/thing_type.h"

namespace tl {
namespace {

constexpr int kAttackFrames = 2;
constexpr int kWalkFrames = 8;

std::filesystem::path Below(std::string_view name) {
    return std::filesystem::path(TRACTLORDS_ASSET_DIR) / "img" / name;
}

}  // namespace

testing::AssertionResult IsDrawn(std::string_view name) {
    // Tested before loading, so a missing picture is reported as such.
    if (!exists(BakedFile(name))) return testing::AssertionFailure() << name << " is missing";
    if (LoadBaked(name).Ink().IsEmpty()) return testing::AssertionFailure() << name << " is blank";
    return testing::AssertionSuccess();
}

void ExpectDrawnAndDistinct(const std::vector<std::string>& names) {
    std::map<std::string, std::string> nameByContent;
    for (const std::string& name : names) {
        ASSERT_TRUE(IsDrawn(name));
        // The whole file is the key. When it is already there, emplace keeps the first entry, so
        // the message can name the earlier twin.
        const auto [entry, isNew] = nameByContent.emplace(ReadWholeFile(BakedFile(name)), name);
        EXPECT_TRUE(isNew) << name << " is the same as " << entry->second;
    }
}

Bitmap LoadBaked(std::string_view name) {
    return Bitmap::Load(BakedFile(name));
}

std::filesystem::path BakedFile(std::string_view name) {
    return Below(name) += ".png";
}

std::vector<std::string> BakedIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(Below(folder), missing)) {
        names.push_back(folder + "/" + file.path().stem().string());
    }
    // Directory order is unspecified, so sorting keeps the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FramesOf(const std::string& name, int count) {
    std::vector<std::string> frames;
    frames.reserve(count);
    // The four zeros suit a single digit, so count must not exceed 10.
    for (int i = 0; i < count; ++i) frames.push_back(name + "_0000" + std::to_string(i));
    return frames;
}

std::vector<std::string> PicturesOf(const ThingType& type) {
    const std::string name(type.technicalName);
    std::vector<std::string> poses = FramesOf(name + "_att", type.canAttack ? kAttackFrames : 0);
    for (const std::string& step : FramesOf(name + "_move", type.isMobile ? kWalkFrames : 0)) poses.push_back(step);
    poses.push_back(name);

    std::vector<std::string> pictures{"size_fixed_for_ui/" + name};
    // Each pose is needed on land and in water. A mobile kind that attacks has 2 + 8 + 1 = 11
    // poses, so 22 pictures here and 23 with the one for the interface.
    for (const std::string& pose : poses) pictures.insert(pictures.end(), {pose, "water/" + pose});
    for (const std::string_view shared :
         {type.arrowSprite, type.shadowSprite, type.ownerSprite, type.ownerSpriteWater}) {
        if (!shared.empty()) pictures.emplace_back(shared);
    }
    return pictures;
}

}  // namespace tl
