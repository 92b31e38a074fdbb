/*
 * Builds the frame, ribbon and buttons of screens and dialogs out of chained widget calls. Page
 * and Window both go through TitledFrame, which puts the body above the footer in one column and
 * floats the ribbon over it. The footer buttons all start as MenuButton, so they share its height
 * and its growth under the pointer.
 */
#include "view/window_widgets.h"

#include "view/stage.h"

namespace tl {
namespace {

constexpr float kRibbonHeight = 84;
constexpr float kFramePadding = 32;
constexpr float kFrameTopPadding = 56;  // the ribbon hangs into the frame

Panel Ribbon(Stage& stage, Text title) {
    return Stack()
        .Background(stage.style.ribbon)
        .Height(kRibbonHeight)
        .MinSize(420, 0)
        .Padding(64, 0, 64, 10)
        .With(Label(std::move(title)).Named("Title").Title().FontSize(40).OneLine());
}

// The ribbon floats, so the top padding has to keep the body clear of it. The shift is 84 * 0.42,
// about 35, which leaves 49 of the ribbon's height against a padding of 56; a change to either
// constant has to keep that margin.
Panel TitledFrame(Stage& stage, Text title, Panel body, Panel footer) {
    return Column()
        .Framed()
        .Padding(kFramePadding, kFrameTopPadding, kFramePadding, kFramePadding - 4)
        .Gap(kMenuGap)
        .With(std::move(body), std::move(footer),
              Ribbon(stage, std::move(title)).Floating().At(anchor::kTop, {0, -kRibbonHeight * 0.42F}));
}

}  // namespace

Panel Page(Stage& stage, Text title, Panel body, Panel footer) {
    // On a canvas of 1280 x 720 the padding leaves 1248 x 668, so these limits take hold only on
    // larger canvases.
    constexpr Vec2 kLargest{1640, 850};
    return Stack()
        .Fill()
        .Padding(16, 42, 16, 10)
        .With(TitledFrame(stage, std::move(title), body.Grow(), std::move(footer))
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

Label Heading(Text words) {
    return Label(std::move(words)).Bold().FontSize(28).Tint(Style::kGold);
}

// Writes the scale anew on each call, so a widget shrinks back once the pointer leaves or it is
// disabled, and any other scale set on it is lost.
void GrowUnderPointer(Widget& widget) {
    widget.scale = widget.IsHovered() && widget.IsEnabled() ? kHoverScale : 1;
}

}  // namespace tl
