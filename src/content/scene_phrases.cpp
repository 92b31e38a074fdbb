/*
 * Pairs each phrase key with its built-in English text for the map, the in-game interface, the
 * menus, saved games, the match's aftermath, network play, debug mode and the video offers. The
 * pairs sit in one constant table that is private to this translation unit, and ScenePhrases is
 * the way in from outside. Data flows one way: a caller receives a read-only view and looks
 * through the rows itself, since no lookup happens here. The table is built at compile time, so no
 * set-up call has to come first and nothing in it changes while the program runs.
 */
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
    {"menus_skip", "Skip"},
    {"menus_new_game", "New game"},
    {"menus_settings", "Settings"},
    {"menus_quit", "Quit"},
    {"menus_pause_title", "Menu"},
    {"menus_restart", "Restart"},
    {"menus_quit_match", "Quit match"},
    {"menus_start", "Start"},
    {"menus_credits", "Credits"},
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

    // The credits
    {"credits_names", "The Tractlords developers"},

    // Saved games and the replay
    {"saves_save_game", "Save game"},
    {"saves_load_game", "Load game"},
    {"saves_save", "Save"},
    {"saves_delete", "Delete this saved game"},
    {"saves_none", "There are no saved games yet."},
    {"saves_name_hint", "Name of the saved game"},
    {"saves_overwrite_question", "A saved game of this name exists. Overwrite it?"},
    {"saves_overwrite", "Overwrite"},
    {"saves_failure_title", "Sorry"},
    {"saves_failure_close", "OK"},
    {"save_failed", "The game could not be saved."},
    {"delete_failed", "The saved game could not be deleted."},
    {"load_file_missing", "The file could not be opened."},
    {"load_file_damaged", "The file is damaged and cannot be loaded."},
    {"load_in_network_match", "A game cannot be loaded during a network match."},
    {"replay_watch", "Watch the replay"},
    {"replay_none", "There is no replay to watch."},
    {"replay_save_failed", "The replay could not be saved."},
    {"settings_unreadable",
     "Your settings and progress cannot be read. They are left as they are, and nothing is saved over them until you "
     "start the game again. They are in this folder:"},
    {"settings_unsaved",
     "Your settings and progress could not be saved. The game tries again whenever they change and when you close "
     "it. They belong in this folder:"},
    {"offer_save", "Watch a short video to unlock saving until you close the game."},
    {"offer_load_in_match", "Watch a short video to unlock loading during a match until you close the game."},
    {"offer_load_from_start_menu", "Watch a short video to unlock loading from this menu until you close the game."},

    // After a match
    {"stats_title", "Statistics"},
    {"unlocked_title", "Unlocked!"},
    {"vault_title", "Treasure vault"},
    {"vault_help_treasure",
     "Every point you score, in victory or defeat, adds to your hoard. Come back and watch it grow."},
    {"vault_help_crowns", "Every victory earns you a crown. The harder the match, the finer the crown."},
    {"vault_open", "Open the doors"},
    {"vault_debug", "Debug tools"},
    {"vault_debug_speed", "Spawn speed"},
    {"vault_debug_cap", "Treasure cap"},
    {"vault_debug_reset", "Empty the vault"},
    {"vault_debug_victories", "Add victories"},
    {"vault_debug_ai_victories", "Add victories over computers"},
    {"vault_debug_clear", "Clear victories"},

    // Network play
    {"lobby_title", "Network game"},
    {"lobby_address", "Host's address"},
    {"lobby_port", "Port"},
    {"lobby_host", "Host"},
    {"lobby_join", "Join"},
    {"lobby_hang_up", "Disconnect"},
    {"lobby_idle", "Host a match on this machine, or join the one at that address."},
    {"lobby_bad_port", "The port is a number from 1 to 65535."},
    {"lobby_waiting", "Waiting for the other player to join..."},
    {"lobby_connecting", "Calling the host..."},
    {"lobby_connected", "Connected. The match starts in a moment."},
    {"lobby_port_taken", "This port cannot be used. Try another one."},
    {"lobby_unreachable", "Nobody answers at that address and port."},
    {"lobby_refused", "The host refused: its match has no free seat."},
    {"lobby_host_left", "The host has gone."},
    {"lobby_not_understood", "The other game cannot be understood. It may be another version of this one."},
    {"lobby_seed", "Seed"},
    {"lobby_steps_per_lockstep", "Game steps per lockstep: "},
    {"lobby_checksum_detail", "Check sum detail level: "},
    {"lobby_active_players", "Active players: "},
    {"network_match_over", "The match is over"},
    {"network_peer_won", "The other player has won."},
    {"network_peer_left", "The other player has left the match."},
    {"network_peer_lost", "The connection to the other player was lost."},
    {"network_waiting_for_peer", "Waiting for the other player..."},

    // Debug mode
    {"cheat_title", "Cheats"},
    {"cheat_win", "Win the match"},
    {"cheat_lose", "Lose the match"},
    {"cheat_gain_resources", "Gain resources"},
    {"cheat_no_resources", "Lose all resources"},
    {"cheat_every_creature", "One of every kind"},
    {"cheat_expansion_creatures", "The expansion's kinds"},
    {"cheat_test_creatures", "The kinds under test"},
    {"cheat_horse_archers", "100 horse archers"},
    {"cheat_super_dummy", "A super dummy"},
    {"cheat_dragons", "20 dragons"},
    {"cheat_delete_settings", "Erase settings and progress"},
    {"cheat_unlock_all", "Unlock all"},
    {"cheat_lock_all", "Lock all"},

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

// The view points into the table itself, which has static storage duration, so a caller may keep
// the span, or pointers to its rows, for the rest of the program without owning or freeing
// anything. Calls can come at any time, even while other globals are still being initialised,
// because the table is constant-initialised. The keys are distinct, but the compiler would accept
// a repeated one, so look for an existing key before adding a row. The section comments inside the
// table only group rows for the reader; the span runs across them without a break.
std::span<const BuiltInPhrase> ScenePhrases() {
    // The array converts to a span that carries its address and its length, and no row is copied.
    // The length comes from the array's type, which the compiler counts from the initialiser, so a
    // new row lengthens the span by one with no number to update. Long texts in the table are
    // adjacent literals that the compiler joins into one string, which is why the first piece of
    // settings_unreadable ends in a space: without it, "until you" and "start" would run together.
    // The lobby labels that end in a colon and a space carry that space as part of the text.
    return kScenePhrases;
}

}  // namespace tl
