/*
 * Shows the game modes as a row of tiles, with the name and description of the chosen one beneath.
 * Pressing a tile just points general_.gameMode at another mode, and the tiles and texts read that
 * pointer through lambdas, so the page needs no rebuilding. The onward button then offers a video
 * if the mode still needs one, and opens the next screen otherwise.
 */
#include "menus/new_game/game_mode_screen.h"

#include <fmt/core.h>

#include "content/manage_content.h"
#include "core/general.h"
#include "menus/debug/debug_mode.h"
#include "menus/menu_screens.h"
#include "menus/new_game/unlock_offers.h"
#include "net/lockstep/net.h"
#include "platform/log.h"
#include "view/stage.h"

namespace tl {

void GameModeScreen::Open() {
    // The reset belongs to this way in alone. The method below can also be entered directly, and
    // then leaves the settings as they are.
    general_.ResetSettingsWithIsNetworkGame(stage_.DrawSeed());
    NewGameGameModeFromLevelFinishedScreen();
    TestNetworkAccessSwitch(stage_);
}

void GameModeScreen::NewGameGameModeFromLevelFinishedScreen() {
    menus_.net.LeaveNetworkGame();
    // A reference to the pointer itself, not a copy, so the texts below follow a later choice. It
    // names a member of general_, so the lambdas may keep it after this call returns.
    const GameMode*& shown = general_.gameMode;
    auto tiles =
        TileRow().Gap(24).WithEach(stage_.content.gameModes, [this](const GameMode& each) { return ModeTile(each); });
    auto about = Inset(stage_)
                     .Height(144)
                     .Gap(4)
                     .Justify(Alignment::Centre)
                     .With(Heading([&shown] { return shown->name; }).Named("GameModeNameText").Centred(),
                           Label([&shown] { return shown->description; }).Named("GameModeDescriptionText").Centred());
    Present(Text::Phrase("menus_choose_mode"), Column().Gap(kMenuGap).With(tiles.Grow(), std::move(about)),
            BackButton([this] { menus_.screens->leaders.NewGameRaces(); }), RaceAvatar(),
            OnwardButton(stage_, [this] { NewGameFromGameMode(); }));
}

// The tile keeps the address of the mode, and being chosen is a comparison of addresses. The modes
// must therefore stay in place in stage_.content while the page exists.
Button GameModeScreen::ModeTile(const GameMode& gameMode) {
    return Tile(stage_, {.picture = stage_.pictures.gameModes[gameMode.id],
                         .caption = gameMode.name,
                         .locked = gameMode.locked,
                         .isChosen = [this, &gameMode] { return general_.gameMode == &gameMode; },
                         .choose = [this, &gameMode] { ActivateGameMode(gameMode); }})
        .Named(fmt::format("GameModeOption{}", gameMode.id))
        .Grow()
        .Padding(20)
        .With(Badge(stage_, "ui/icon_video").Size(64, 64).VisibleWhen([this, &gameMode] {
            return ModeNeedsVideo(stage_, gameMode);
        }));
}

void GameModeScreen::ActivateGameMode(const GameMode& gameMode) {
    general_.gameMode = &gameMode;
}

void GameModeScreen::NewGameFromGameMode() {
    const GameMode& gameMode = *general_.gameMode;
    stage_.log.Info("general.gameMode.id{}", gameMode.id);
    // The reward just opens the mode in the store, so after the video the player presses onward
    // again to go further.
    if (ModeNeedsVideo(stage_, gameMode)) {
        OfferMode(menus_);
    } else if (gameMode.id == mode::MonsterHunt) {
        menus_.screens->monsterHunts.NewGameMonsterHunt();
    } else {
        menus_.screens->computers.NewGameComputers();
    }
}

}  // namespace tl
