/*
 * Shows what CardActions offers as a grid of tiles. Each frame Refresh asks for the current
 * entries, and it builds the tiles anew only when the list differs from shown_. Whatever can
 * change under an unchanged list, such as prices, tint, skin and hint arrow, is read again by
 * callbacks that the tiles carry. A click on a tile and the E key both end in CardActions::Click.
 * The callbacks hold this, so the card has to stay where it is for as long as its widgets live.
 */
#include "ui/command_card.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/general.h"
#include "engine/engine.h"
#include "ui/camera_controls.h"
#include "ui/card_actions.h"
#include "ui/hint_arrow.h"
#include "ui/hud_parts.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr Vec2 kTileSize{86, 116};
constexpr float kPictureSize = 72;
constexpr float kCrowdedPictureSize = 60;  // above two or three prices
constexpr float kPriceIconSize = 20;
constexpr float kSmallSpacing = 4;
// Refresh takes the same edge off the room when it counts columns, so the padding and that sum
// have to change together.
constexpr float kLeftEdge = kSteeringPadSize + kHudGap;
constexpr float kHoverScale = 1.05F;
constexpr Color kUnavailableTint = Color::Rgb(0x808080);
constexpr Color kShortOfColor = Color::Rgb(0xFF8070);
constexpr Color kPricePlateColor = Color::Rgb(0x0C1030).WithAlpha(0.6F);

std::string NameOf(const CardEntry& entry) {
    // Indexed by the numeric value of ActionType, so the order here must follow the enum. An
    // action beyond the last name would read past the array.
    constexpr std::array kActionNames{"Back",   "Unload",  "SelectCargo", "DropExtraLives",  "Deconstruct",
                                      "Repair", "Upgrade", "Research",    "MoreBuildOptions"};
    if (entry.thingType) return entry.thingType->technicalName;
    return entry.tech ? entry.tech->technicalName : kActionNames[static_cast<std::size_t>(entry.action)];
}

// The kind is tested first because an entry's action is Back by default. Without that test a tile
// that buys something could pass for a page turn.
bool TurnsThePage(const CardEntry& entry) {
    return !entry.thingType && (entry.action == ActionType::Back || entry.action == ActionType::MoreBuildOptions);
}

}  // namespace

CommandCard::CommandCard(Stage& stage, CardActions& actions, HintArrow& hintArrow, Widget& parent)
    : stage_(stage), actions_(actions), hintArrow_(hintArrow) {
    parent.Add(Row()
                   .FillWidth()
                   .Padding(kLeftEdge, 0, 0, 0)
                   .With(Grid(1).Named("ThingButtonsGroup").EachFrame([this](Panel& grid) { Refresh(grid); })));
}

// Searches the list last drawn, so E acts on what the player sees. If a page holds two entries
// that turn it, the first one wins.
void CommandCard::ReadKeys() {
    if (stage_.general.isPaused || !stage_.engine.platform.input.Pressed(Key::E)) return;
    const auto entry = std::ranges::find_if(shown_, TurnsThePage);
    if (entry == shown_.end()) return;
    stage_.sound.PlaySound(stage_.sound.clickSound);
    actions_.Click(*entry);
}

void CommandCard::Refresh(Widget& grid) {
    // Entries compare member by member, with pointers by address and order counting. Building only
    // on a difference keeps the tiles, and what they know of hovering, alive from frame to frame.
    if (std::vector<CardEntry> entries = actions_.Entries(); entries != shown_) {
        shown_ = std::move(entries);
        grid.RemoveChildren();
        // A press that falls between two tiles must not reach the ground.
        for (const CardEntry& entry : shown_)
            grid.Add(Stack().Padding(kSmallSpacing / 2).BlockPointer().With(Tile(entry)));
    }
    // This stops only the pointer. ReadKeys needs its own test for the pause.
    grid.pointerRule = stage_.general.isPaused ? PointerRule::Ignore : PointerRule::Automatic;
    // The cast rounds down to whole tiles. One takes 86 + 4 = 90 units, so 1000 units of room give
    // 11 columns. Counted each frame, the grid follows a change of window or UI scale.
    grid.columns = static_cast<int>((BulkRoom(stage_) - kLeftEdge) / (kTileSize.x + kSmallSpacing));
}

Button CommandCard::Tile(const CardEntry& entry) {
    // The entry is captured by value here and below, because the parameter refers into shown_,
    // which the next change of the list replaces.
    const auto picture = [this, entry](Image& image) {
        // Counts the prices that are not zero. With three resources and prices of 50, 0 and 20
        // there are two lines, so the picture shrinks to 60 and moves to the top. An entry without
        // a price has it at 72 in the centre.
        const auto priceLines = kResourceCount - std::ranges::count(actions_.Prices(entry), 0);
        image.anchor = image.pivot = priceLines > 0 ? anchor::kTop : anchor::kCentre;
        image.width = image.height = priceLines > 1 ? kCrowdedPictureSize : kPictureSize;
        image.sprite = actions_.Picture(entry);
        image.tint = actions_.IsAvailable(entry) ? kWhite : kUnavailableTint;
    };
    return Button()
        .Named(NameOf(entry))
        .Size(kTileSize.x, kTileSize.y)
        .Padding(5, 7, 5, 8)
        .OnClick([this, entry] { actions_.Click(entry); })
        .EachFrame([this, entry](Button& tile) { RefreshAvailability(tile, entry); })
        .EachFrame(stage_.toolTip.OnHover([this, entry] { return actions_.ToolTipText(entry); }, 0))
        .With(Image().EachFrame(picture),
              Column()
                  .At(anchor::kBottom)
                  .FillWidth()
                  .WithEach(stage_.content.resourceTypes,
                            [&](const ResourceType& resource) { return PriceTag(entry, resource.id); }));
}

// Made for each resource, also one that the entry does not cost. The tag asks for its price anew
// and hides at zero, so a changed price needs no new tile.
Panel CommandCard::PriceTag(const CardEntry& entry, int resourceId) const {
    const auto price = [this, entry, resourceId] { return actions_.Prices(entry)[resourceId]; };
    const auto write = [this, price, resourceId](Label& label) {
        // Holding exactly the price is enough: at a price of 100, a stock of 100 stays white and
        // 99 turns red.
        const bool isShort = stage_.general.locallyControlledPlayer->resources[resourceId] < price();
        label.text = std::to_string(price());
        label.color = isShort ? kShortOfColor : kWhite;
    };
    return Row()
        .Height(kSmallText - 1)
        .Gap(2)
        .Justify(Alignment::Centre)
        .Background(kPricePlateColor)
        .IgnorePointer()
        .VisibleWhen([price] { return price() > 0; })
        .With(Image(stage_.pictures.resourceIcons[resourceId]).Size(kPriceIconSize, kPriceIconSize),
              Label().FontSize(kSmallText).Outline(2.5F).EachFrame(write));
}

// A kind that is too dear only looks disabled: pressing it still ends a placement.
void CommandCard::RefreshAvailability(Button& tile, const CardEntry& entry) const {
    const Style& style = stage_.style;
    const Look& grey = style.tile.disabled;
    const bool isAvailable = actions_.IsAvailable(entry);
    const bool isBeingPlaced = actions_.IsBeingPlaced(entry);
    // Being unavailable outranks being placed. Grey fills all four looks, so that hovering or
    // pressing does not light the tile up.
    tile.skin = !isAvailable ? Skin{grey, grey, grey, grey} : isBeingPlaced ? style.chosenTile : style.tile;
    tile.scale = tile.IsHovered() ? kHoverScale : 1;
    if (IsFirstStoreHouseButton(entry) && !isBeingPlaced && !tile.IsHovered()) hintArrow_.ApplyHintArrow(tile);
}

// Actions and techs have no thingType, hence the test before its id is read. The count is of
// storehouses ever created, so losing the only one does not bring the arrow back.
bool CommandCard::IsFirstStoreHouseButton(const CardEntry& entry) const {
    return entry.thingType && entry.thingType->id == kind::Storehouse &&
           stage_.general.locallyControlledPlayer->thingsOfTypeCreatedEver[kind::Storehouse] == 0;
}

}  // namespace tl
