/*
 * Builds the game's short fixed lists: resources, game modes, player slots, difficulty levels for
 * the map and for computer players, map sizes and tips. Each function returns a new vector by
 * value, so the caller owns the result and a second call gives an independent copy. The functions
 * share no state, but one depends on another's output: CreateAiDifficultyLevels reads multipliers
 * from a list of difficulty levels, so that list has to be built first.
 */
#include "content/catalogues.h"

namespace tl {

// The rows stand in id order, 0 to 2, so a resource's id is also its position in the returned
// vector. ResourceAmounts is indexed by the same ids, which makes {300, 300, 0} mean 300 wood, 300
// food and no gold. A new resource needs a new id, a higher kResourceCount and a row here.
std::vector<ResourceType> CreateResourceTypes() {
    // Colours are packed as 0xRRGGBB: wood's 0x77B713 is red 119, green 183, blue 19.
    return {
        {.id = resource::Wood, .name = "Wood", .technicalName = "wood", .color = 0x77B713},
        {.id = resource::Food, .name = "Food", .technicalName = "food", .color = 0xFF8A22},
        {.id = resource::Gold, .name = "Gold", .technicalName = "gold", .color = 0xE8BB07},
    };
}

std::vector<GameMode> CreateGameModes() {
    // The technical name is not always derived from the display name: Imperial Conflict goes by
    // vs_computers. Treat the two as separate values, and do not compute one from the other.
    return {
        {.id = mode::MonsterHunt,
         .name = "Monster Hunt",
         .technicalName = "monster_hunt",
         .description = "Find the monster and defeat it to win. Taking over all the other tracts is not required."},
        {.id = mode::FullConquest,
         .name = "Full Conquest",
         .technicalName = "full_conquest",
         .description = "Conquer all the tracts to win."},
        {.id = mode::ImperialConflict,
         .name = "Imperial Conflict",
         .technicalName = "vs_computers",
         .description = "Compete against computer-controlled factions to take over the world. They have plans of world "
                        "domination too."},
    };
}

std::vector<PlayerType> CreatePlayerTypes() {
    // These rows are positional, slot id first and then name, unlike the designated rows above.
    return {
        {slot::Monsters, "Monsters"}, {slot::Kingdom, "Kingdom"}, {slot::Barbarians, "Barbarians"},
        {slot::Bandits, "Bandits"},   {slot::You, "You"},         {slot::Invaders, "Invaders"},
        {slot::Cult, "Cult"},         {slot::Rebels, "Rebels"},
    };
}

// clang-format off

// After the common values: the multiplier.
std::vector<DifficultyLevel> CreateDifficultyLevels() {
    // The inner braces fill the common values by name, and a member left out, such as locked on
    // the first four rows, keeps its type's default. The multiplier follows by position and rises
    // with each row, from 1000 to 12000. Changing Normal, Extreme or Impossible also changes the
    // computer players' levels, which copy those three numbers.
    return {
        {{.id = difficulty_level::Easy, .name = "Easy",
          .description = "This is great for people who are new to strategy games."},
         1000},
        {{.id = difficulty_level::Normal, .name = "Normal",
          .description = "The recommended settings for first time players who have played a few strategy games "
                         "before. Losing is very unlikely but it is not a free victory either."},
         1600},
        {{.id = difficulty_level::Hard, .name = "Hard",
          .description = "This will be fairly challenging."},
         2200},
        {{.id = difficulty_level::Extreme, .name = "Extreme",
          .description = "You will face very strong enemies straight from the beginning and it will prove to be a "
                         "serious challenge."},
         4000},
        {{.id = difficulty_level::Nightmare, .name = "Nightmare",
          .description = "Beating this is immensely difficult. The map is filled with strongest monsters and they "
                         "are super agressive.",
          .locked = true},
         6000},
        {{.id = difficulty_level::Impossible, .name = "Impossible",
          .description = "With some luck and unspeakable skill one has a chance of reaching victory but very few "
                         "have done this.",
          .locked = true},
         12000},
    };
}

// After the common values: the multiplier, the bonus resources, the income factor and the map's difficulty.
std::vector<AiDifficultyLevel> CreateAiDifficultyLevels(std::span<const DifficultyLevel> difficultyLevels) {
    // The level's id is used as an index, so the span must hold each level at the position of its
    // id. Span indexing has no bounds check, so a list that is empty or too short is undefined
    // behaviour. With CreateDifficultyLevels' rows at their ids, the three values read are 1600,
    // 4000 and 12000.
    const int normalMap = difficultyLevels[difficulty_level::Normal].multiplier;
    const int extremeMap = difficultyLevels[difficulty_level::Extreme].multiplier;
    const int impossibleMap = difficultyLevels[difficulty_level::Impossible].multiplier;
    // The first three rows share the Normal map, no bonus resources and an income factor of 1000,
    // so only their multipliers, 750, 850 and 1000, set them apart. Agressive's description
    // promises no extra resources, which ties its text to those two columns. Brutal and Insane
    // barely raise the multiplier, to 1001 and 1002, and differ mainly in bonus, income and map.
    return {
        {{.id = ai_level::Friendly, .name = "Friendly",
          .description = "This will be a rather friendly match. Recommended if you are new to strategy games."},
         750, 0, 1000, normalMap},
        {{.id = ai_level::Medium, .name = "Medium",
          .description = "Recommended setting if you have some experience with strategy games. The computer players "
                         "play quite good."},
         850, 0, 1000, normalMap},
        {{.id = ai_level::Agressive, .name = "Agressive",
          .description = "This will be very hard, especially on bigger maps. The computer players will do anything "
                         "to win. However they will not cheat or gain any extra resources."},
         1000, 0, 1000, normalMap},
        {{.id = ai_level::Brutal, .name = "Brutal",
          .description = "The map is filled with stronger enemies and AI players get bonus resources.",
          .locked = true},
         1001, 2000, 2000, extremeMap},
        {{.id = ai_level::Insane, .name = "Insane",
          .description = "The neutral creatures are unbeatable. On top of that, the computer players get an enormous "
                         "resource bonus.",
          .locked = true},
         1002, 8000, 3000, impossibleMap},
    };
}

// After the common values: the tracts a side.
std::vector<MapSize> CreateMapSizes() {
    // The tract count in each description is the square of the last value: 3 a side gives 9
    // tracts, and 7 a side gives 49. The count is plain text, so change both together. The sides
    // skip from 5 to 7.
    return {
        {{.id = map_size::XS, .name = "XS",
          .description = "There will be 4 Tracts. Usually lasts for 5-10 minutes.",
          .locked = true},
         2},
        {{.id = map_size::S, .name = "S",
          .description = "There will be 9 Tracts. Usually lasts for 15 minutes."},
         3},
        {{.id = map_size::M, .name = "M",
          .description = "There will be 16 Tracts. Usually lasts for half an hour."},
         4},
        {{.id = map_size::L, .name = "L",
          .description = "There will be 25 Tracts. Usually lasts for an hour."},
         5},
        {{.id = map_size::XL, .name = "XL",
          .description = "There will be 49 Tracts. Usually lasts for an hour or several hours depending on "
                         "difficulty.",
          .locked = true},
         7},
    };
}

// clang-format on

std::vector<TutorialTip> CreateTips() {
    // The leading numbers are written by hand and run from 0 in row order, so a tip inserted in
    // the middle means renumbering those after it.
    return {
        {0, "Zoom in and out with mouse scroll. Move around with W, A, S, D and mouse middle button."},
        {1, "Tracts with the blue flags belong to you."},
        {2, "Double - click on your creatures to select all similar creatures in the tract."},
        {3, "Killing enemies gives you small amounts of resources"},
        {4, "Natural resources slowly replenish."},
        {5, "Your creatures can gain xp and levels"},
        {6, "Use fast creatures like Horse archer to lure enemies into fighting against each other"},
        {7,
         "Select some creatures, then press Ctrl + 1 to save that selection. Press 1 to restore the saved selection. "
         "Works with numbers from 0-9."},
    };
}

}  // namespace tl
