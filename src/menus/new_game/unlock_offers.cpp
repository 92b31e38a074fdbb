/*
 * Decides which leaders, modes and player counts must first be opened by a rewarded video, and
 * raises the offers for them. A mode or player count maps to a key in the settings store, or to
 * none if it is free; a leader goes by its tile number and has a lock flag besides. The rewards
 * are callbacks that run later, so the leader's reads the offered tile back from the store, while
 * the one for a player count is settled when the offer is made.
 */
#include "menus/new_game/unlock_offers.h"

#include <fmt/core.h>

#include <optional>

#include "content/advert_keys.h"
#include "content/manage_content.h"
#include "core/general.h"
#include "menus/menu_screens.h"
#include "menus/offer.h"
#include "platform/settings_store.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr int kFirstLeader = race::King;
constexpr int kFreeLeaderTiles = 3;

// None for a choice that is free.
using StoreKey = std::optional<std::string_view>;

StoreKey KeyOfMode(const GameMode& gameMode) {
    if (gameMode.id == mode::FullConquest) return advert_key::FullConquest;
    if (gameMode.id == mode::ImperialConflict) return advert_key::ImperialConflict;
    return {};
}

// The count includes the player, so 3 active players mean two rivals. Counts other than 3 and 4
// have no key and are free.
StoreKey KeyOfPlayerCount(int activePlayers) {
    if (activePlayers == 3) return advert_key::TwoRivals;
    if (activePlayers == 4) return advert_key::ThreeRivals;
    return {};
}

// The key is tested first, because only a key that is present may be dereferenced. Any stored
// number other than 1 counts as closed.
bool IsClosed(const Stage& stage, StoreKey key) {
    return key && stage.store.GetInt(*key) != 1;
}

void OpenForGood(Stage& stage, StoreKey key) {
    if (!key) return;
    stage.store.SetInt(*key, 1);
    stage.store.Save();
}

// It opens the mode that is chosen now, which need not be the one that was offered.
void ADComplete(Stage& stage) {
    OpenForGood(stage, KeyOfMode(*stage.general.gameMode));
}

void ADLoadULockComplete(MainMenuButtons& menus) {
    Stage& stage = menus.stage;
    const int tile = stage.store.GetInt(advert_key::OfferedLeader);
    // The number comes from the store, so it is checked before it serves as an index. If there
    // were 10 races and kFirstLeader were 1, tiles 0 to 8 would pass, and tile 8 would lead to
    // race 9, the last.
    if (tile < 0 || tile >= std::ssize(stage.content.races) - kFirstLeader) return;

    stage.store.SetInt(advert_key::Leader(tile), 1);
    // Cleared before the statuses are saved, because NewGameRaces begins by loading them again.
    stage.content.races[tile + kFirstLeader].locked = false;
    stage.general.progress.SaveUnlockedStatuses();
    // The video may end while the player is elsewhere, and NewGameRaces would then pull them to
    // the leaders and reset the settings.
    if (menus.screens->leaders.IsShown()) menus.screens->leaders.NewGameRaces();
}

void ADlockAis2Complete(Stage& stage) {
    OpenForGood(stage, advert_key::TwoRivals);
}

void ADlockAis3Complete(Stage& stage) {
    OpenForGood(stage, advert_key::ThreeRivals);
}

std::string Terms(const Stage& stage, std::string_view prize, std::string_view phrase) {
    return fmt::format("<b><color=#FFD766>{}</color></b>\n{}", prize, stage.Phrase(phrase));
}

}  // namespace

int TileOfLeader(const Race& leader) {
    return leader.id - kFirstLeader;
}

bool LeaderNeedsVideo(const Stage& stage, const Race& leader) {
    const int tile = TileOfLeader(leader);
    // Tiles 0 to 2 never need a video, even when locked. Tile 3 does if the leader is locked and
    // the store holds 0 for it.
    return tile >= kFreeLeaderTiles && leader.locked && stage.store.GetInt(advert_key::Leader(tile)) == 0;
}

bool ModeNeedsVideo(const Stage& stage, const GameMode& gameMode) {
    return IsClosed(stage, KeyOfMode(gameMode));
}

bool PlayerCountNeedsVideo(const Stage& stage, int activePlayers) {
    return IsClosed(stage, KeyOfPlayerCount(activePlayers));
}

void OfferLeader(MainMenuButtons& menus) {
    Stage& stage = menus.stage;
    const Race& leader = *stage.general.selectedRace;
    // Noted for ADLoadULockComplete, since the player may have chosen another leader by the time
    // the video is over.
    stage.store.SetInt(advert_key::OfferedLeader, TileOfLeader(leader));
    ShowOffer(menus, {.name = "UNlock",
                      .text = Terms(stage, leader.name, "offer_leader"),
                      .picture = stage.pictures.races[leader.id],
                      .reward = [&menus] { ADLoadULockComplete(menus); }});
}

void OfferMode(MainMenuButtons& menus) {
    Stage& stage = menus.stage;
    const GameMode& gameMode = *stage.general.gameMode;
    ShowOffer(menus, {.name = "UnlockMode",
                      .text = Terms(stage, gameMode.name, "offer_mode"),
                      .picture = stage.pictures.gameModes[gameMode.id],
                      .reward = [&stage] { ADComplete(stage); }});
}

void OfferPlayerCount(MainMenuButtons& menus) {
    Stage& stage = menus.stage;
    const int players = stage.general.activePlayersNr;
    // Dereferenced without a check, so the count must be 3 or 4. NewGameActualStart sees to that
    // by asking PlayerCountNeedsVideo first.
    const std::string_view key = *KeyOfPlayerCount(players);
    // Picked now and captured by value, so a later change of the player count does not alter what
    // the video opens.
    void (*const complete)(Stage&) = key == advert_key::TwoRivals ? ADlockAis2Complete : ADlockAis3Complete;
    ShowOffer(menus,
              {.name = std::string(key),
               .text = Terms(stage, fmt::format("{}: {}", stage.Phrase("menus_players"), players), "offer_players"),
               .reward = [&stage, complete] { complete(stage); }});
}

}  // namespace tl
