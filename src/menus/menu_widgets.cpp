/*
 * Puts together the buttons, tiles and panels that the screens share. For a tile, TileFace
 * arranges picture, caption and padlock, while Tile adds the skin and the behaviour. Whether a
 * tile is chosen or hovered is asked anew each frame, but whether it is locked is settled when it
 * is built, so a tile must be built again to show that it was unlocked.
 */
#include "menus/menu_widgets.h"

#include "content/build_number.h"
#include "view/colors.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr float kTileGap = 8;
constexpr Color kLockedTint = Color::Rgb(0x8C8C9C);
// A locked level says so by its faint caption, which the tile's fading must not thin further.
constexpr Color kLockedLevelCaption = kWhite.WithAlpha(50.0F / 255);

// Whether it can be pressed or not, a tile keeps its colour: the chosen size of the interface stays green in a match.
Skin Tinted(Skin skin, Color tint) {
    // Works on the caller's copy, so the shared style stays as it is. The tint is multiplied with
    // the one each look already has.
    for (Look* look : {&skin.normal, &skin.hover, &skin.pressed, &skin.disabled}) look->tint = look->tint * tint;
    return skin;
}

Panel TileFace(Stage& stage, const Choice& choice) {
    auto face = Column().Fill().Gap(4).Justify(Alignment::Centre);
    // A locked choice with a picture shows the padlock in its place; one without a picture keeps
    // its caption and gets a small padlock as a badge.
    if (choice.picture) {
        auto padlock = Image(stage.pictures.Named("ui/icon_lock")).Named("LockedOverLay").Scale(0.55F);
        face.Add(choice.locked ? padlock.Grow() : Image(choice.picture).Grow());
    } else if (choice.locked) {
        face.Add(Badge(stage, "ui/icon_lock").Named("LockedOverLay").Offset({12, -16}));
    }
    if (choice.caption) {
        auto caption = Label(*choice.caption).Bold().FontSize(choice.picture ? 34 : 26).Centred().OneLine();
        face.Add(choice.locked && choice.isLevel ? std::move(caption).Tint(kLockedLevelCaption).Outline(0)
                                                 : std::move(caption));
    }
    return face;
}

}  // namespace

Button MenuEntry(std::string name, std::string_view phrase, Widget::Handler action) {
    return MenuButton(Text::Phrase(phrase), std::move(action)).Named(std::move(name));
}

Button IconButton(Stage& stage, std::string_view picture, Text tip, Widget::Handler action) {
    // A padding of 16 on each side leaves 48 x 48 for the picture.
    return Button()
        .Skinned(stage.style.roundButton)
        .Size(80, 80)
        .Padding(16)
        .OnClick(std::move(action))
        .EachFrame(GrowUnderPointer)
        .EachFrame(stage.toolTip.OnHover(std::move(tip)))
        .With(Image(stage.pictures.Named(picture)).Fill());
}

Panel Inset(Stage& stage) {
    return Column().Background(stage.style.inset).Padding(kMenuGap).Gap(8);
}

Panel OptionRow(Text caption, Panel control) {
    return Row().Gap(kMenuGap).With(Label(std::move(caption)).OneLine().Grow(2), control.Grow(3));
}

Button Tile(Stage& stage, Choice choice) {
    // Locking darkens the choice's own tint rather than replacing it, so differently tinted tiles
    // can still be told apart.
    Skin passive = Tinted(stage.style.tile, choice.locked ? choice.tint * kLockedTint : choice.tint);
    Skin chosen = Tinted(stage.style.tile, kColorHappyGreen);
    if (choice.locked) {
        // A locked tile is already darkened by its tint, so it does not take the disabled look on
        // top.
        passive.disabled = passive.normal;
        chosen.disabled = chosen.normal;
    }
    // Only a locked level sets an opacity, to stay at full strength; for all others the optional
    // is empty.
    return Button()
        .DisabledOpacity(choice.locked && choice.isLevel ? 1 : std::optional<float>())
        .Padding(8)
        .MinSize(0, kButtonHeight)
        .Disabled(choice.locked && !choice.pressableWhenLocked)
        .With(TileFace(stage, choice))
        .OnClick(std::move(choice.choose))
        .EachFrame([passive, chosen, isChosen = std::move(choice.isChosen)](Button& tile) {
            // Without an isChosen function the tile keeps its passive skin. Both skins are
            // captured by value because the handler outlives this call.
            tile.skin = isChosen && isChosen() ? chosen : passive;
            tile.scale = tile.IsHovered() ? kHoverScale : 1;
        })
        .EachFrame(stage.toolTip.OnHover(std::move(choice.tip)));
}

Panel TileRow() {
    return Row().Gap(kTileGap).AlignChildren(Alignment::Stretch);
}

Panel TileGrid(std::vector<Button> tiles, std::size_t columns) {
    auto grid = Column().Gap(kTileGap);
    // The number of columns must be above 0, or the loop would not advance. Five tiles in three
    // columns make two rows.
    for (std::size_t first = 0; first < tiles.size(); first += columns) {
        Panel& row = grid.Add(TileRow().Grow());
        for (std::size_t i = first; i < first + columns; ++i) {
            if (i < tiles.size()) {
                row.Add(tiles[i].Grow());
            } else {
                // Fills up the last row, so that its tiles are not stretched wider than those
                // above: with five tiles in three columns, one spacer.
                row.Add(Spacer());
            }
        }
    }
    return grid;
}

Image Badge(Stage& stage, std::string_view picture) {
    return Image(stage.pictures.Named(picture)).Size(36, 36).Floating().At(anchor::kTopRight, {8, -10});
}

Label BuildNumber() {
    return Label(kBuildNumber).Named("BuildNumberGroup").FontSize(22).Outline(2).At(anchor::kBottomRight, {-16, -8});
}

}  // namespace tl
