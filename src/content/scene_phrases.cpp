#include "content/built_in_phrases.h"

namespace tl {
namespace {

// Listed here and not beside their widgets, so that the exported sheet holds them whichever screens have been opened.
constexpr BuiltInPhrase kScenePhrases[] = {
    // The in-game interface

    // The menus
    {"option_map_size", "Map size"},
    {"title_difficulty", "Difficulty"},
    {"title_computer_player_personality", "Computer player personality"},

    // The adverts' offers
};

}  // namespace

std::span<const BuiltInPhrase> ScenePhrases() {
    return kScenePhrases;
}

}  // namespace tl
