/*
 * Builds the option groups for difficulty, computer player level and map size from one template.
 * Each public function fills in a Scale with its levels, a test for the chosen one and a function
 * that applies a choice, and LevelTiles turns that into a heading, a row of tiles and a
 * description. The choice itself lives in General and not in the tiles, so a tile counts as chosen
 * when its level's value equals the one held there.
 */
#include "menus/new_game/level_tiles.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/manage_content.h"
#include "core/general.h"
#include "menus/menu_widgets.h"
#include "view/stage.h"

namespace tl {
namespace {

// What sets one scale of levels apart from the others.
template <typename Level>
struct Scale {
    std::string_view headingPhrase;
    std::string_view tileName;
    // A reference, so copying a Scale copies no levels. The list must outlive the tiles, whose
    // lambdas keep copies of the Scale.
    const std::vector<Level>& levels;
    std::function<bool(const Level&)> isChosen;
    void (*choose)(General&, const Level&);
};

template <typename Level>
Panel LevelTiles(Stage& stage, const Scale<Level>& scale, const std::function<void()>& onChanged) {
    const auto tile = [&](const Level& level) {
        // The scale is captured by value, because the caller's Scale is a local that is gone by
        // the time a tile is pressed. The level is captured by reference and relies on the
        // content's list staying in place. The choice is applied before onChanged, so a callback
        // that lays out the screen again finds the new value.
        const auto choose = [&stage, scale, &level, onChanged] {
            scale.choose(stage.general, level);
            if (onChanged) onChanged();
        };
        return Tile(stage, {.caption = level.name,
                            .tip = level.locked ? level.unlockDescription : level.description,
                            .locked = level.locked,
                            .isLevel = true,
                            .isChosen = [scale, &level] { return scale.isChosen(level); },
                            .choose = choose})
            .Named(fmt::format("{}{}", scale.tileName, level.id))
            .Grow();
    };
    const auto description = [scale] {
        // Takes the first level that matches. If General holds a value that belongs to no level,
        // no tile is chosen and the text is empty.
        const auto chosen = std::ranges::find_if(scale.levels, scale.isChosen);
        return chosen == scale.levels.end() ? "" : chosen->description;
    };
    return OptionGroup(scale.headingPhrase, TileRow().WithEach(scale.levels, tile), description);
}

void SetDifficultyToNr(General& general, const DifficultyLevel& level) {
    general.difficulty = level.multiplier;
}

// One press sets three values, and the last of them is the one DifficultyTiles works on. A level
// with multiplier 2, id 3 and map difficulty 1.5, say, sets the strength to 2, the index to 3 and
// the difficulty to 1.5, replacing a difficulty chosen before.
void SetAiDifficultyToNr(General& general, const AiDifficultyLevel& level) {
    general.activeAIStrength = level.multiplier;
    general.activeAIDifficultyIndex = level.id;
    general.difficulty = level.mapDifficulty;
}

void SetSizeToNr(General& general, const MapSize& level) {
    general.mapSize = level.size;
}

}  // namespace

Panel OptionGroup(std::string_view headingPhrase, Panel tiles, Text description) {
    // The fixed height keeps the group from changing size as the chosen description goes from
    // empty to long; longer text shrinks instead.
    constexpr float kTwoLines = 56;
    return Column().Gap(4).With(Heading(Text::Phrase(headingPhrase)), tiles.Grow().MaxHeight(112),
                                Label(std::move(description))
                                    .FontSize(22)
                                    .Tint(Style::kFaint)
                                    .Align(anchor::kTopLeft)
                                    .Height(kTwoLines)
                                    .ShrinkToFit());
}

Panel DifficultyTiles(Stage& stage, const std::function<void()>& onChanged) {
    General& general = stage.general;
    // The test and the setter must work on the same field of General, or a pressed tile would not
    // show as chosen.
    const Scale<DifficultyLevel> scale{
        .headingPhrase = "title_difficulty",
        .tileName = "DifficultyOption",
        .levels = stage.content.difficultyLevels,
        .isChosen = [&general](const auto& level) { return general.difficulty == level.multiplier; },
        .choose = SetDifficultyToNr};
    return LevelTiles(stage, scale, onChanged);
}

Panel AiLevelTiles(Stage& stage, const std::function<void()>& onChanged) {
    General& general = stage.general;
    const Scale<AiDifficultyLevel> scale{
        .headingPhrase = "title_computer_player_personality",
        .tileName = "AiDifficultyOption",
        .levels = stage.content.aiDifficultyLevels,
        .isChosen = [&general](const auto& level) { return general.activeAIStrength == level.multiplier; },
        .choose = SetAiDifficultyToNr};
    return LevelTiles(stage, scale, onChanged);
}

Panel MapSizeTiles(Stage& stage, const std::function<void()>& onChanged) {
    General& general = stage.general;
    // Compared by size and not by position, so a size set elsewhere, as by the choice of a Monster
    // Hunt, marks its tile too.
    const Scale<MapSize> scale{.headingPhrase = "option_map_size",
                               .tileName = "MapSizeOption",
                               .levels = stage.content.mapSizes,
                               .isChosen = [&general](const auto& level) { return general.mapSize == level.size; },
                               .choose = SetSizeToNr};
    return LevelTiles(stage, scale, onChanged);
}

}  // namespace tl
