/*
 * Draws a square box at the left edge, ticked while isOn holds, and flips that flag on a click;
 * painting reads the flag afresh, so a change needs no further call.
 */
#include "engine/widgets/toggle.h"

#include "engine/widgets/label.h"
#include "engine/widgets/theme.h"

namespace tl {
namespace {

constexpr float kBoxSize = 40;
constexpr float kCaptionGap = 14;
constexpr float kTickWidth = 5;

}  // namespace

Toggle::Toggle() {
    MinSize(kBoxSize, kBoxSize);
}

Toggle::Toggle(Text caption) : Toggle() {
    // The left padding of 40 + 14 = 54 units keeps the caption clear of the box.
    Padding(kBoxSize + kCaptionGap, 0, 0, 0).With(Label(std::move(caption)).Fill());
}

void Toggle::PaintContent(Painter& painter) {
    const Theme& theme = CurrentTheme();
    const Rect square = Rect::Around({Box().x + kBoxSize / 2, Box().Centre().y}, {kBoxSize, kBoxSize});
    painter.DrawBox(square, LookOf(theme.field));
    if (!isOn) return;
    if (theme.tick.IsVisible()) return painter.DrawBox(square, theme.tick);

    const Color color = IsEnabled() ? theme.accent : theme.field.disabled.edge;
    const auto at = [&](float x, float y) { return square.Min() + Vec2{x, y} * kBoxSize; };
    painter.DrawLine(at(0.24F, 0.5F), at(0.465F, 0.725F), kTickWidth, color);
    painter.DrawLine(at(0.42F, 0.68F), at(0.77F, 0.3F), kTickWidth, color);
}

void Toggle::Clicked() {
    isOn = !isOn;
    // The flag flips first, so a handler that reads isOn sees the new value.
    Notify(onChange, isOn);
}

}  // namespace tl
