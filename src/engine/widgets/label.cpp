/*
 * Lays text out in up to two steps. Measuring makes natural_ for the width on offer; arranging
 * makes shrunk_ if that spills out and shrinking is on. Painting shows shrunk_ when there is one,
 * so the order must be measure, arrange, paint.
 */
#include "engine/widgets/label.h"

#include "engine/widgets/canvas.h"

namespace tl {

std::string Label::Words() const {
    // Without a canvas there is no translator, so a phrase reads as its bare key.
    return OwningCanvas() ? text.Read(OwningCanvas()->translate) : text.Read({});
}

int Label::LineCount() const {
    return static_cast<int>(ShownLayout().lines.size());
}

Vec2 Label::MeasureContent(float maxWidth) {
    std::string words = Words();
    const TextStyle style = CurrentStyle();
    const Vec2 room{wraps_ ? maxWidth : kUnlimited, kUnlimited};
    if (words != natural_.words || style != natural_.style || room != natural_.room) {
        TextLayout layout = LayOutText(OwningCanvas()->TextFonts(), words, style, room.x);
        natural_ = {std::move(words), style, room, std::move(layout)};
        // It was fitted from the old words and style, and ArrangeContent compares only its room,
        // so it would otherwise go on showing them.
        shrunk_.reset();
    }
    return {std::min(natural_.layout.size.x, maxWidth), natural_.layout.size.y};
}

void Label::ArrangeContent(const Rect& content) {
    const Vec2 excess = natural_.layout.size - content.Size();
    if (!shrinks_ || std::max(excess.x, excess.y) <= 0) {
        shrunk_.reset();
    } else if (!shrunk_ || shrunk_->room != content.Size()) {
        Fonts& fonts = OwningCanvas()->TextFonts();
        shrunk_ = {.room = content.Size(),
                   .layout = FitText(fonts, natural_.words, natural_.style, content.Size(), wraps_)};
    }
}

void Label::PaintContent(Painter& painter) {
    painter.DrawText(ShownLayout(), natural_.style, ContentBox());
}

TextStyle Label::CurrentStyle() const {
    const Theme& theme = CurrentTheme();
    // Values set on the label win over this base. Bold can only be added to it, and markup only
    // taken away.
    TextStyle style = style_.value_or(role_ == TextRole::Title    ? theme.title
                                      : role_ == TextRole::Button ? theme.buttonText
                                                                  : theme.text);
    style.size = fontSize.value_or(style.size);
    style.color = color.value_or(style.color);
    style.align = align_.value_or(style.align);
    style.outline = outline_.value_or(style.outline);
    style.shadow = shadow_.value_or(style.shadow);
    style.bold = style.bold || bold_;
    style.markup = style.markup && markup_;
    return style;
}

}  // namespace tl
