/*
 * Finds difficulty levels and map sizes by their value and gives their id, their name or the
 * multiplier next to them. The public functions pick the list and leave the work to three
 * templates. These use a level's id as its index, so ids must match positions in each list.
 */
#include "core/level_lookup.h"

#include <algorithm>

#include "content/manage_content.h"

namespace tl {
namespace {

template <typename Level>
std::optional<int> FirstWith(const std::vector<Level>& levels, int Level::*field, int value) {
    for (const Level& level : levels) {
        if (level.*field == value) return level.id;
    }
    return std::nullopt;
}

// The returned view points into the level's own name, so it must not outlive content.
template <typename Level>
std::string_view NameOf(const std::vector<Level>& levels, std::optional<int> id) {
    return id ? std::string_view(levels[*id].name) : "Not known";
}

template <typename Level>
int MultiplierBeside(const std::vector<Level>& levels, int multiplier, int step) {
    const std::optional<int> id = FirstWith(levels, &Level::multiplier, multiplier);
    // Take ids 0 to 2 with multipliers 50, 100 and 150. From 100 a step of 1 gives 150, and from
    // 150 it stays there because of the clamp. An unknown 70 gives 50 in either direction. The
    // list must not be empty.
    return levels[id ? std::clamp(*id + step, 0, levels.back().id) : 0].multiplier;
}

}  // namespace

std::optional<int> DifficultyLevelIdFromMultiplier(const ManageContent& content, int multiplier) {
    return FirstWith(content.difficultyLevels, &DifficultyLevel::multiplier, multiplier);
}

std::optional<int> AiDifficultyLevelIdFromMultiplier(const ManageContent& content, int multiplier) {
    return FirstWith(content.aiDifficultyLevels, &AiDifficultyLevel::multiplier, multiplier);
}

std::optional<int> MapSizeIdFromSize(const ManageContent& content, int tractsPerSide) {
    return FirstWith(content.mapSizes, &MapSize::size, tractsPerSide);
}

std::string_view DifficultyNameFromMultiplier(const ManageContent& content, int multiplier) {
    return NameOf(content.difficultyLevels, DifficultyLevelIdFromMultiplier(content, multiplier));
}

std::string_view AIDifficultyNameFromMultiplier(const ManageContent& content, int multiplier) {
    return NameOf(content.aiDifficultyLevels, AiDifficultyLevelIdFromMultiplier(content, multiplier));
}

// Expects the number of tracts per side, as MapSizeIdFromSize does, not a multiplier.
std::string_view MapSizeNameFromMultiplier(const ManageContent& content, int tractsPerSide) {
    return NameOf(content.mapSizes, MapSizeIdFromSize(content, tractsPerSide));
}

int EasierDifficulty(const ManageContent& content, int multiplier) {
    return MultiplierBeside(content.difficultyLevels, multiplier, -1);
}

// Harder means the next id, so the list has to run from easiest to hardest.
int HarderDifficulty(const ManageContent& content, int multiplier) {
    return MultiplierBeside(content.difficultyLevels, multiplier, 1);
}

int EasierAIDifficulty(const ManageContent& content, int multiplier) {
    return MultiplierBeside(content.aiDifficultyLevels, multiplier, -1);
}

int HarderAIDifficulty(const ManageContent& content, int multiplier) {
    return MultiplierBeside(content.aiDifficultyLevels, multiplier, 1);
}

}  // namespace tl
