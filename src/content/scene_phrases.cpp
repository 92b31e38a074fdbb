#include "content/built_in_phrases.h"

namespace tl {
namespace {

// Listed here and not beside their widgets, so that the exported sheet holds them whichever screens have been opened.
constexpr BuiltInPhrase kScenePhrases[] = {
    // On the map
    {"boss_label", "BOSS"},
    {"creature_talk_i_am_alive", "I'm alive!!"},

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
    {"menus_start", "Start"},
    {"menus_credits", "Credits"},
    {"credits_names", "The Tractlords developers"},
    {"menus_choose_leader", "Choose your leader"},
    {"menus_choose_mode", "Choose a game mode"},
    {"menus_click_to_change", "(click to change)"},
    {"menus_players", "Players"},
    {"menus_players_description", "You and the computer-controlled factions."},
    {"menus_victory", "Victory"},
    {"menus_victory_boss", "Defeat the monster"},
    {"menus_victory_conquest", "Conquer every tract"},
    {"menus_controls", "Controls"},
    {"menus_audio", "Sound"},
    {"menus_music", "Music"},
    {"menus_camera", "Camera"},
    {"menus_scroll_speed", "Scroll speed"},
    {"menus_zoom_speed", "Zoom speed"},
    {"menus_edge_scroll", "Scroll at the screen's edges"},
    {"menus_display", "Display"},
    {"menus_full_screen", "Full screen"},
    {"menus_high_quality", "High graphics quality"},
    {"menus_resolution", "Resolution"},
    {"menus_ui_scale", "Interface size"},
    {"link_facebook", "Facebook"},
    {"link_twitter", "Twitter"},
    {"link_discord", "Discord"},
    {"link_store", "Store page"},
    {"link_more_games", "More games"},
    {"offer_leader", "Watch a short video to unlock this leader for good."},
    {"offer_mode", "Watch a short video to unlock this game mode for good."},
    {"offer_players", "Watch a short video to unlock matches with this many players for good."},
    {"offer_start_bonus_title", "Start bonus"},
    {"offer_start_bonus", "Watch a short video to start your next match with this bonus."},
    {"offer_start_bonus_granted", "Your next match starts with this bonus."},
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
