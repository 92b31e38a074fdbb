#include "content/built_in_phrases.h"

namespace tl {
namespace {

// Listed here and not beside their widgets, so that the exported sheet holds them whichever screens have been opened.
constexpr BuiltInPhrase kScenePhrases[] = {
    // The in-game interface
    {"hud_zoom_in", "Zoom in"},
    {"hud_zoom_out", "Zoom out"},
    {"hud_attack_move", "Attack-move: fight whatever is in the way (Q)"},
    {"hud_deselect", "Deselect (Esc)"},
    {"hud_cancel_placement", "Stop placing (Esc)"},

    // The menus
    {"menus_back", "Back"},
    {"menus_begin", "Begin"},
    {"menus_new_game", "New game"},
    {"menus_settings", "Settings"},
    {"menus_quit", "Quit"},
    {"menus_pause_title", "Menu"},
    {"menus_restart", "Restart"},
    {"menus_quit_match", "Quit match"},
    {"offer_title", "Unlock"},
    {"offer_watch", "Watch video"},
    {"offer_decline", "No, thanks"},
    {"option_map_size", "Map size"},
    {"title_difficulty", "Difficulty"},
    {"title_computer_player_personality", "Computer player personality"},

    // The adverts' offers
    {"rewards_units", "Free units"},
    {"rewards_buildings", "Free buildings"},
    {"rewards_resources", "Free resources"},
    {"rewards_hint", "Watch a video for any of these, then press on the map to place it."},
    {"start_bonus_title", "Head start"},
    {"start_bonus_question", "Watch a video, and begin your next match with this much more:"},
    {"stand_in_title", "Video"},
    {"stand_in_text", "This panel stands in for a rewarded video. The game shows no real adverts."},
    {"stand_in_wait", "Your reward is on its way..."},
};

}  // namespace

std::span<const BuiltInPhrase> ScenePhrases() {
    return kScenePhrases;
}

}  // namespace tl
