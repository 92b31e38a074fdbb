#pragma once

#include <filesystem>
#include <vector>

namespace tl {

// Lays baked pictures out in rows on a meadow: each at full size, with its name and itself at 40 pixels beneath.
void WriteContactSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& sheetFile);

}  // namespace tl
