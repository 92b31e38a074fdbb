#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/panel.h"
#include "engine/widgets/text.h"

namespace tl {

class Stage;

// A heading, a row of tiles and a line about the chosen one. The row takes any spare height.
Panel OptionGroup(std::string_view headingPhrase, Panel tiles, Text description);

// One option group for each scale, with the locks as they stand now. The tiles are named "DifficultyOption0",
// "AiDifficultyOption0", "MapSizeOption0" and so on; `onChanged` runs after a choice has been applied.
Panel DifficultyTiles(Stage& stage, const std::function<void()>& onChanged = {});
Panel AiLevelTiles(Stage& stage, const std::function<void()>& onChanged = {});
Panel MapSizeTiles(Stage& stage, const std::function<void()>& onChanged = {});

}  // namespace tl
