#include "menus/menu_widgets.h"

#include "view/stage.h"

namespace tl {
namespace {

constexpr float kHoverScale = 1.05F;
constexpr float kFooterButtonWidth = 260;
constexpr float kButtonHeight = 64;
constexpr float kRibbonHeight = 84;
constexpr float kFramePadding = 32;
constexpr float kFrameTopPadding = 56;  // the ribbon hangs into the frame

void GrowUnderPointer(Widget& widget) {
    widget.scale = widget.IsHovered() && widget.IsEnabled() ? kHoverScale : 1;
}

Panel Ribbon(Stage& stage, Text title) {
    return Stack()
        .Background(stage.style.ribbon)
        .Height(kRibbonHeight)
        .MinSize(420, 0)
        .Padding(64, 0, 64, 10)
        .With(Label(std::move(title)).Named("Title").Title().FontSize(40).OneLine());
}

Panel TitledFrame(Stage& stage, Text title, Panel body, Panel footer) {
    return Column()
        .Framed()
        .Padding(kFramePadding, kFrameTopPadding, kFramePadding, kFramePadding - 4)
        .Gap(kMenuGap)
        .With(std::move(body), std::move(footer),
              Ribbon(stage, std::move(title)).Floating().At(anchor::kTop, {0, -kRibbonHeight * 0.42F}));
}

Image Padlock(Stage& stage) {
    return Image(stage.pictures.Named("ui/icon_lock")).Named("LockedOverLay");
}

}  // namespace

Panel Page(Stage& stage, Text title, Panel body, Panel footer) {
    constexpr Vec2 kLargest{1640, 930};
    return Stack().Fill().Padding(16, 42, 16, 10).With(
        TitledFrame(stage, std::move(title), body.Grow(), std::move(footer))
            .Fill()
            .MaxWidth(kLargest.x)
            .MaxHeight(kLargest.y));
}

Panel Window(Stage& stage, Text title, float width, Panel body, Panel footer) {
    return TitledFrame(stage, std::move(title), std::move(body), std::move(footer)).Width(width).Offset({0, 16});
}

Panel Footer(Button back, Button onward) {
    return Row().Gap(kMenuGap).With(std::move(back), Spacer(), std::move(onward));
}

Panel Footer(Button only) {
    return Row().Justify(Alignment::Centre).With(std::move(only));
}

Button MenuButton(Text caption, Widget::Handler action) {
    return Button(std::move(caption)).Height(kButtonHeight).OnClick(std::move(action)).EachFrame(GrowUnderPointer);
}

Button BackButton(Widget::Handler action, std::string_view phrase) {
    return MenuButton(Text::Phrase(phrase), std::move(action))
        .Named("Back")
        .MinSize(kFooterButtonWidth, 0)
        .Hotkey(Key::Escape);
}

Button OnwardButton(Stage& stage, Widget::Handler action, std::string_view phrase) {
    return MenuButton(Text::Phrase(phrase), std::move(action))
        .Named("Continue")
        .MinSize(kFooterButtonWidth, 0)
        .Skinned(stage.style.primaryButton)
        .Hotkey(Key::Return)
        .Hotkey(Key::KeypadEnter);
}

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

Label Heading(Text words) {
    return Label(std::move(words)).Bold().FontSize(28).Tint(Style::kGold);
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
