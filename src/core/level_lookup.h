#pragma once

#include <optional>
#include <string_view>

namespace tl {

class ManageContent;

// A match knows its difficulty, computer strength and map size by value. These find their rows in the level tables.

std::optional<int> DifficultyLevelIdFromMultiplier(const ManageContent& content, int multiplier);
std::optional<int> AiDifficultyLevelIdFromMultiplier(const ManageContent& content, int multiplier);
std::optional<int> MapSizeIdFromSize(const ManageContent& content, int tractsPerSide);

// "Not known" for a value that is in no row.
std::string_view DifficultyNameFromMultiplier(const ManageContent& content, int multiplier);
std::string_view AIDifficultyNameFromMultiplier(const ManageContent& content, int multiplier);
std::string_view MapSizeNameFromMultiplier(const ManageContent& content, int tractsPerSide);

// The multiplier of the next level down or up. The tables' ends stay put, and an unknown value gives the first level.
int EasierDifficulty(const ManageContent& content, int multiplier);
int HarderDifficulty(const ManageContent& content, int multiplier);
int EasierAIDifficulty(const ManageContent& content, int multiplier);
int HarderAIDifficulty(const ManageContent& content, int multiplier);

}  // namespace tl
