/*
 * Lays out the options for a match against computers and for a conquest, as three groups of tiles
 * beside a picture and description of the game mode. Each NewGame method first sets defaults in
 * General, then builds tiles that read and write those same fields, so the highlight follows
 * without a state of its own. Each also hands itself on as the rebuild handler, so a rebuild sets
 * these defaults again.
 */
#include "menus/new_game/conquest_screens.h"

#include "content/manage_content.h"
#include "core/general.h"
#include "menus/new_game/level_tiles.h"
#include "menus/new_game/unlock_offers.h"
#include "view/stage.h"

namespace tl {

void ConquestScreen::PresentOptions(Panel first, Panel second, Panel third, const Widget::Handler& rebuild) {
    // A game mode must have been chosen before, as its picture and texts are read here.
    const GameMode& gameMode = *general_.gameMode;
    auto options = Column().Gap(8).With(first.Grow(), second.Grow(), third.Grow());
    auto aim =
        Showcase(Image(stage_.pictures.gameModes[gameMode.id]), Label(gameMode.name), Label(gameMode.description));
    PresentLastStep(Row().Gap(24).AlignChildren(Alignment::Stretch).With(options.Grow(7), aim.Grow(3)), rebuild);
}

void ComputersScreen::NewGameComputers() {
    // This screen has no tiles for the plain difficulty, so it is taken from the level at the same
    // index as the computers' one. That index must exist in both lists.
    general_.difficulty = stage_.content.difficultyLevels[general_.activeAIDifficultyIndex].multiplier;
    general_.activePlayersNr = General::kDefaultActivePlayersNr;

    auto counts = TileRow().With(PlayerCountTile(2, "Ais1"), PlayerCountTile(3, "Ais2e"), PlayerCountTile(4, "Ais3"));
    PresentOptions(AiLevelTiles(stage_), MapSizeTiles(stage_),
                   OptionGroup("menus_players", std::move(counts), Text::Phrase("menus_players_description")),
                   [this] { NewGameComputers(); });
}

Button ComputersScreen::PlayerCountTile(int players, const char* name) {
    auto factions = Row().Gap(2).With(Label(std::to_string(players)).Bold().FontSize(32), Space(8));
    for (int faction = 0; faction < players; ++faction) {
        // The icons of the passive players come first and are skipped: three players take the
        // icons from kPassivePlayersNr to kPassivePlayersNr + 2.
        factions.Add(Image(stage_.pictures.factionIcons[kPassivePlayersNr + faction]).Size(44, 44));
    }
    // The choice has neither picture nor caption; number and icons are added below. The handlers
    // copy the player count because they outlive this call.
    return Tile(stage_, {.isChosen = [this, players] { return general_.activePlayersNr == players; },
                         .choose = [this, players] { general_.activePlayersNr = players; }})
        .Named(name)
        .Grow()
        .With(std::move(factions), Badge(stage_, "ui/icon_video").VisibleWhen([this, players] {
            // Asked again while the tile exists, so the badge goes away as soon as no video is
            // needed.
            return PlayerCountNeedsVideo(stage_, players);
        }));
}

void FullConquestScreen::NewGameFullConquest() {
    // Must be set before the tiles show, so that one of the two conditions is already highlighted.
    general_.victoryCondition = VictoryCondition::Conquest;
    general_.activePlayersNr = 1;

    auto conditions =
        TileRow().With(VictoryTile(VictoryCondition::KillBoss, "menus_victory_boss", "VictoryBoss"),
                       VictoryTile(VictoryCondition::Conquest, "menus_victory_conquest", "VictoryConquest"));
    PresentOptions(DifficultyTiles(stage_), MapSizeTiles(stage_),
                   OptionGroup("menus_victory", std::move(conditions), ""), [this] { NewGameFullConquest(); });
}

Button FullConquestScreen::VictoryTile(VictoryCondition condition, std::string_view phrase, const char* name) {
    return Tile(stage_, {.caption = Text::Phrase(phrase),
                         .isChosen = [this, condition] { return general_.victoryCondition == condition; },
                         .choose = [this, condition] { general_.victoryCondition = condition; }})
        .Named(name)
        .Grow();
}

}  // namespace tl
