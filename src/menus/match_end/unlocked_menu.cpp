/*
 * Announces recently unlocked items, one row for each, with an emblem on the left and rich text on
 * the right. OpenOrPassBy is both the way in and the action of the onward button: ShowUnlockedMenu
 * empties the list in the progress before it builds the rows, so the second call finds nothing and
 * moves on to the leaders. Were the list left filled, the button would open the same screen again.
 */
#include "menus/match_end/unlocked_menu.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/manage_content.h"
#include "core/general.h"
#include "engine/engine.h"
#include "menus/menu_screens.h"
#include "menus/menu_widgets.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr float kRowHeight = 182;  // with the gap below it
constexpr float kRowGap = 10;
constexpr float kEmblemSize = 140;

// The title is yellow; the colour tag opens the row's text and closes after the title.
constexpr std::string_view kYellow = "<color=#F6EF0DFF>";
constexpr std::string_view kEndColour = "</color>\n";

// A template because the emblem may be a Label, as for map sizes, or an Image. The row is at least
// 172 high, which holds the emblem of 140 and a padding of 12 above and below.
template <typename Emblem>
Panel Announcement(Stage& stage, Emblem emblem, std::string text) {
    auto rays = Image(stage.pictures.Named("treasury/halo")).Fill().Scale(1.2F);
    return Row()
        .Named("UnlockedItem")
        .Background(stage.style.inset)
        .MinSize(0, kRowHeight - kRowGap)
        .Padding(24, 12)
        .Gap(28)
        .With(Stack().Size(kEmblemSize, kEmblemSize).With(std::move(rays), std::move(emblem)),
              Label(std::move(text)).Grow());
}

// A plain name closes its colour after a blank in some rows; a name of the expansion never does.
std::string TitleEnd(Stage& stage, const std::vector<const DLCType*>& inDLCs, std::string_view plainEnd) {
    // Compares addresses, so inDLCs must point to kZorvathMonsters itself, not to an equal copy.
    // This branch closes the colour itself; plainEnd has to bring its own closing tag, or the
    // yellow would run on into the description.
    if (std::ranges::count(inDLCs, &kZorvathMonsters) > 0) {
        return fmt::format(" ({}){}", stage.Phrase("dlc1_name"), kEndColour);
    }
    return std::string(plainEnd);
}

}  // namespace

UnlockedMenu::UnlockedMenu(MainMenuButtons& menus) : MenuScreen(menus, "UnlockedMenu") {
    auto items = ScrollList().Named("UnLockedItemsContent").As(items_).Gap(kRowGap).EachFrame([this](ScrollList& list) {
        constexpr float kRoomAround = 240;
        // Set each frame to follow the canvas: at a height of 720 the list gets at most 480 and
        // scrolls beyond that.
        list.maxSize.y = stage_.engine.canvas.Size().y - kRoomAround;
    });
    root_.Add(Window(stage_, Text::Phrase("unlocked_title"), 1100, Column().With(std::move(items)),
                     Footer(OnwardButton(stage_, [this] { OpenOrPassBy(); }).Hotkey(Key::Escape))));
}

void UnlockedMenu::OpenOrPassBy() {
    if (general_.progress.recentlyUnlockedItems.empty()) return menus_.screens->leaders.NewGameRaces();
    ShowUnlockedMenu();
}

void UnlockedMenu::ShowUnlockedMenu() {
    // Moves the items out, so they count as announced from now on, and the loop below works on a
    // list of its own.
    const auto news = std::exchange(general_.progress.recentlyUnlockedItems, {});
    // The rows of an earlier opening are still there and would be shown again.
    items_->RemoveChildren();
    items_->ScrollToTop();
    for (const UnlockedItemData& item : news) items_->Add(UpdateWithUnlockedItemData(item));
    Show();
}

Panel UnlockedMenu::UpdateWithUnlockedItemData(const UnlockedItemData& item) {
    const ManageContent& content = stage_.content;
    // The id is an index into the list that belongs to the item's kind, so it means nothing
    // without the kind.
    switch (item.kind) {
        case Unlockable::MapSize: {
            const MapSize& size = content.mapSizes[item.id];
            // The name itself, in large letters, serves as the emblem.
            return Announcement(stage_, Label(size.name).Title().FontSize(72).Outline(3).OneLine(),
                                fmt::format("{}{}: {} {}{}", kYellow, stage_.Phrase("option_map_size"), size.name,
                                            kEndColour, size.description));
        }
        case Unlockable::DifficultyLevel: return LevelRow("title_difficulty", content.difficultyLevels[item.id]);
        case Unlockable::AiDifficultyLevel:
            return LevelRow("title_computer_player_personality", content.aiDifficultyLevels[item.id]);
        case Unlockable::Race: {
            const Race& leader = content.races[item.id];
            return Announcement(
                stage_, Image(stage_.pictures.races[leader.id]).Fill(),
                fmt::format("{}{}{}{}\n{}{}{}", kYellow, leader.name, TitleEnd(stage_, leader.inDLCs, kEndColour),
                            leader.description, kYellow, leader.perkDescription, kEndColour));
        }
        // Leaves the switch for the code below it. A new kind needs a case of its own, or its id
        // would be looked up among the monster hunts.
        case Unlockable::MonsterHunt: break;
    }
    const MonsterHuntType& hunt = content.monsterHuntTypes[item.id];
    return Announcement(stage_, Image(stage_.pictures.Of(*hunt.thingType).land.still).Fill(),
                        fmt::format("{}{}: {}{}{}", kYellow, stage_.Phrase("game_modes_monster_hunt_name"), hunt.name,
                                    TitleEnd(stage_, hunt.inDLCs, fmt::format(" {}", kEndColour)), hunt.description));
}

Panel UnlockedMenu::LevelRow(std::string_view titlePhrase, const MatchLevel& level) {
    // Both kinds of difficulty come through here and find their crown by the level's id. Each such
    // level needs a treasure with at least one sprite, as the result is used at once.
    const TreasureType* crown = menus_.screens->vault.treasury.GetTreasureTypeOfDifficultyLevel(level.id);
    return Announcement(
        stage_, Image(crown->sprites.front()),
        fmt::format("{}{}: {}{}{}", kYellow, stage_.Phrase(titlePhrase), level.name, kEndColour, level.description));
}

}  // namespace tl
