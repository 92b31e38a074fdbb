/*
 * A clickable box that stacks its children, usually one caption filling it, and takes its look
 * from its own skin or else the theme's.
 */
#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/widgets/label.h"

namespace tl {

Button::Button(Text words) {
    Padding(24, 4);
    caption = &Add(Label(std::move(words), TextRole::Button).OneLine().Fill());
}

Button&& Button::FontSize(float value) {
    if (caption) caption->fontSize = value;
    return std::move(*this);
}

Button&& Button::Hotkey(Key key) {
    hotkeys.push_back(key);
    return std::move(*this);
}

Vec2 Button::MeasureContent(float maxWidth) {
    Vec2 size = Widget::MeasureContent(maxWidth);
    // Padding is left out of the content's size, so it is subtracted here: the default 4 above and
    // below takes 8 off the control height. Buttons without a caption may be lower.
    if (caption) size.y = std::max(size.y, CurrentTheme().controlHeight - padding.Size().y);
    return size;
}

void Button::PaintContent(Painter& painter) {
    painter.DrawBox(Box(), LookOf(skin ? *skin : CurrentTheme().button));
}

bool Button::AnswersKeys(const Input& input) const {
    if (input.AltHeld()) return false;  // such combinations work the window
    return std::any_of(hotkeys.begin(), hotkeys.end(), [&](Key key) { return input.Pressed(key); });
}

}  // namespace tl
