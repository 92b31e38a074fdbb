/*
 * Prepares a Monster Hunt and lays out its last step: a grid of hunts, the portrait and story of
 * the chosen one, and the difficulty tiles. Opening the screen fixes the victory condition and the
 * number of players, then chooses the last unlocked hunt. After that the tiles and the story
 * follow general_.selectedMonsterHuntType, and each change of hunt brings its own map size.
 */
#include "menus/new_game/monster_hunt_screen.h"

#include <fmt/core.h>

#include "content/manage_content.h"
#include "core/general.h"
#include "menus/new_game/level_tiles.h"
#include "view/stage.h"

namespace tl {

void MonsterHuntScreen::NewGameMonsterHunt() {
    general_.victoryCondition = VictoryCondition::KillBoss;
    // A count of 1 has no key in KeyOfPlayerCount, so the start of the match is not held up by an
    // offer.
    general_.activePlayersNr = 1;
    // This runs at each opening, so a hunt picked earlier gives way to the last unlocked one when
    // the screen is rebuilt. It also gives ShownHunt's lambdas a hunt to follow.
    ActivateMonsterHuntType(general_.progress.GetLastUnlockedMonsterHunt());

    std::vector<Button> tiles;
    for (const MonsterHuntType& hunt : stage_.content.monsterHuntTypes) tiles.push_back(HuntTile(hunt));
    PresentLastStep(
        Column().Gap(12).With(TileGrid(std::move(tiles), 12).Grow(), ShownHunt().Grow(1.1F), DifficultyTiles(stage_)),
        [this] { NewGameMonsterHunt(); });
}

// Unlike a leader's tile, this one does not ask to be pressable when locked; its tip tells what
// unlocks the hunt.
Button MonsterHuntScreen::HuntTile(const MonsterHuntType& hunt) {
    return Tile(stage_, {.picture = stage_.pictures.monsterHunts[hunt.id],
                         .tip = hunt.locked ? stage_.Phrase("other_monster_hunt_base_unlock_criteria") : "",
                         .tint = Color::Rgb(hunt.color),
                         .locked = hunt.locked,
                         .isChosen = [this, &hunt] { return general_.selectedMonsterHuntType == &hunt; },
                         .choose = [this, &hunt] { ActivateMonsterHuntType(hunt); }})
        .Named(fmt::format("MonsterOption{}", hunt.id));
}

Panel MonsterHuntScreen::ShownHunt() {
    const MonsterHuntType*& shown = general_.selectedMonsterHuntType;
    const auto name = [this, &shown] { return NameWithExpansion(stage_, shown->name, shown->inDLCs); };
    auto portrait =
        Image().EachFrame([this, &shown](Image& image) { image.sprite = stage_.pictures.monsterHunts[shown->id]; });
    auto story = Column().Gap(4).With(Heading(name).Named("MonsterHuntNameText").OneLine(),
                                      Label([&shown] { return shown->description; })
                                          .Named("MonsterHuntDescriptionText")
                                          .FontSize(24)
                                          .Align(anchor::kTopLeft)
                                          .ShrinkToFit()
                                          .Grow());
    // The shares of 3 and 17 give the portrait 3/20, or 15%, of the width to be shared, and the
    // story the rest.
    return Row()
        .Background(stage_.style.inset)
        .Padding(8)
        .Gap(20)
        .AlignChildren(Alignment::Stretch)
        .With(portrait.Grow(3), story.Grow(17));
}

void MonsterHuntScreen::ActivateMonsterHuntType(const MonsterHuntType& hunt) {
    general_.selectedMonsterHuntType = &hunt;
    // mapSizeNr is an index into the map sizes and not a size: 2 takes the size of the third
    // entry. It is not checked, so it must be less than the number of entries.
    general_.mapSize = stage_.content.mapSizes[hunt.mapSizeNr].size;
}

}  // namespace tl
