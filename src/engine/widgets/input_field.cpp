/*
 * Edits one line of UTF-8 text. Typed decodes the value, lets Edit change the letters and move the
 * caret, and writes the value back only if the letters differ. The caret is kept as the number of
 * letters after it, which pressing, editing and painting share. Painting also updates scroll_,
 * which Pressed needs to match a point to a letter.
 */
#include "engine/widgets/input_field.h"

#include "engine/frame_clock.h"
#include "engine/utf8.h"
#include "engine/widgets/canvas.h"
#include "platform/input.h"

namespace tl {
namespace {

constexpr float kNaturalWidth = 320;
constexpr float kTextInset = 16;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderOpacity = 0.4F;

float CaretX(const TextLayout& layout, std::size_t lettersAfter) {
    // Also covers an empty field. Otherwise the caret stands at the right edge of the letter
    // before it: with 5 letters and 2 after the caret, that is letters[2].
    if (lettersAfter >= layout.letters.size()) return 0;
    const TextLayout::Letter& before = layout.letters[layout.letters.size() - lettersAfter - 1];
    return before.x + before.advance;
}

}  // namespace

InputField::InputField() {
    Padding(kTextInset, 0);
}

Vec2 InputField::MeasureContent(float) {
    return {kNaturalWidth - padding.Size().x, CurrentTheme().controlHeight};
}

void InputField::PaintContent(Painter& painter) {
    const Canvas& canvas = *OwningCanvas();
    const bool focused = canvas.Focused() == this;
    painter.DrawBox(Box(), focused ? canvas.theme.field.hover : LookOf(canvas.theme.field));

    const Rect box = ContentBox();
    const TextLayout layout = LayOut();
    const float caret = CaretX(layout, lettersAfterCaret_);
    // The inner minimum scrolls back to a caret left of the view and leaves no gap after the text;
    // the outer maximum then brings in a caret on the right. With a box of 100, and text and caret
    // at 250, a scroll of 0 becomes 150.
    scroll_ = std::max({0.0F, caret - box.width, std::min({scroll_, caret, layout.size.x - box.width})});

    const Painter::State before = painter.state;
    // Wider than the box by the caret, which would otherwise be cut at either edge.
    painter.ClipTo(box.Grown(kCaretWidth));
    TextStyle style = CurrentStyle();
    if (focused && std::fmod(canvas.Time().Seconds(), kBlinkSeconds) < kBlinkSeconds / 2) {
        painter.Fill(
            Rect::Around({box.x + caret - scroll_, box.Centre().y}, {kCaretWidth, style.size * style.lineSpacing}),
            canvas.theme.accent);
    }
    if (value.empty() || !IsEnabled()) style.color = style.color.Faded(kPlaceholderOpacity);
    const Rect line{box.x - scroll_, box.y, 0, box.height};
    value.empty() ? painter.DrawText(placeholder.Read(canvas.translate), style, line)
                  : painter.DrawText(layout, style, line);
    painter.state = before;
}

void InputField::Pressed(Vec2 point) {
    const float x = point.x - ContentBox().x + scroll_;
    lettersAfterCaret_ = 0;
    for (const TextLayout::Letter& letter : LayOut().letters) {
        // Counts the letters whose middle is right of the press, so the caret goes to the nearer
        // side of a letter.
        if (letter.x + letter.advance / 2 > x) ++lettersAfterCaret_;
    }
}

void InputField::Typed(const Input& input) {
    const std::u32string before = DecodeUtf8(value);
    std::u32string letters = before;
    Edit(letters, input);
    if (letters != before) {
        value = EncodeUtf8(letters);
        Notify(onChange, value);
    }
    const bool submitted = input.Pressed(Key::Return) || input.Pressed(Key::KeypadEnter);
    // Focus is dropped before onSubmit runs, so a handler can focus another widget without this
    // call undoing it.
    if (submitted || input.Pressed(Key::Escape)) OwningCanvas()->Focus(nullptr);
    if (submitted) Notify(onSubmit, value);
}

TextStyle InputField::CurrentStyle() const {
    TextStyle style = CurrentTheme().text;
    style.align = anchor::kLeft;
    style.markup = false;
    return style;
}

TextLayout InputField::LayOut() const {
    return LayOutText(OwningCanvas()->TextFonts(), value, CurrentStyle());
}

void InputField::Edit(std::u32string& letters, const Input& input) {
    // The value may have been shortened from outside since the last edit; without the minimum this
    // unsigned subtraction would wrap.
    std::size_t caret = letters.size() - std::min(lettersAfterCaret_, letters.size());
    if (input.Typed(Key::Left) && caret > 0) --caret;
    if (input.Typed(Key::Right) && caret < letters.size()) ++caret;
    if (input.Typed(Key::Home)) caret = 0;
    if (input.Typed(Key::End)) caret = letters.size();
    if (input.Typed(Key::Backspace) && caret > 0) letters.erase(--caret, 1);
    if (input.Typed(Key::Delete)) letters.erase(caret, 1);
    // A letter that no font can draw would stand in the field, and in whatever it names, as an empty box.
    Fonts& fonts = OwningCanvas()->TextFonts();
    const TextStyle style = CurrentStyle();
    const auto drawable = [&fonts, &style](char32_t letter) {
        return fonts.Has(style.face, letter) || fonts.Has(Typeface::Body, letter);
    };
    for (const char32_t letter : DecodeUtf8(input.TypedText())) {
        // The limit counts code points, not bytes. A longer value set from outside stays whole but
        // takes no more letters.
        if (letter >= ' ' && drawable(letter) && letters.size() < maxLength) letters.insert(caret++, 1, letter);
    }
    lettersAfterCaret_ = letters.size() - caret;
}

}  // namespace tl
