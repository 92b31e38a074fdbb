#include "menus/menu_widgets.h"

#include "view/stage.h"

namespace tl {
namespace {

Image Padlock(Stage& stage) {
    return Image(stage.pictures.Named("ui/icon_lock")).Named("LockedOverLay");
}

}  // namespace

Button IconButton(Stage& stage, std::string_view picture, Text tip, Widget::Handler action) {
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
    Skin passive = stage.style.tile;
    for (Look* look : {&passive.normal, &passive.hover, &passive.pressed}) look->tint = look->tint * choice.tint;

    auto face = Column().Fill().Gap(4).Justify(Alignment::Centre);
    if (choice.picture) face.Add((choice.locked ? Padlock(stage) : Image(choice.picture)).Grow());
    if (choice.caption) face.Add(Label(*choice.caption).Bold().Centred().OneLine());

    return Button()
        .Padding(8)
        .MinSize(0, kButtonHeight)
        .Disabled(choice.locked && !choice.pressableWhenLocked)
        .OnClick(std::move(choice.choose))
        .EachFrame([&stage, passive, isChosen = std::move(choice.isChosen)](Button& tile) {
            tile.skin = isChosen() ? stage.style.chosenTile : passive;
            tile.scale = tile.IsHovered() ? kHoverScale : 1;
        })
        .EachFrame(stage.toolTip.OnHover(std::move(choice.tip)))
        .With(std::move(face));
}

}  // namespace tl
