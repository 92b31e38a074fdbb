/*
 * Turns marked-up text into placed letters grouped in lines. LayOutText parses the markup,
 * measures the letters and then fills one line after another until none are left. Measuring has to
 * be finished first, kerning included, because filling a line only adds up advances. Lines refer
 * to the shared letter vector by index, and FitText repeats the whole process at smaller sizes.
 */
#include "engine/text_layout.h"

#include <algorithm>

#include "engine/markup.h"

namespace tl {
namespace {

using Letter = TextLayout::Letter;

constexpr float kBoldExtraAdvance = 0.04F;
// A text offered the width it measured must not wrap over a rounding error.
constexpr float kSlack = 0.01F;
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestShare = 0.5F;

bool IsChinese(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

// A space stays with the line before it, so the break falls after a run of spaces. Next to a
// Chinese character a break is allowed without a space, unless it would start a line with closing
// punctuation or end one with an opening bracket or quote.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…,.;:!?)%";
    constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
    if (after == ' ') return false;
    if (before == ' ') return true;
    return (IsChinese(before) || IsChinese(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

void MeasureLetters(Fonts& fonts, const TextStyle& style, std::vector<Letter>& letters) {
    Letter* previous = nullptr;
    for (Letter& letter : letters) {
        if (letter.code == '\n') {
            previous = nullptr;
            continue;
        }
        letter.face = fonts.Has(style.face, letter.code) ? style.face : Typeface::Body;
        // The title face is heavy, and a thin stand-in would look out of place beside it.
        letter.bold = letter.bold || letter.face != style.face;
        letter.advance = style.size * (fonts.Advance(letter.face, letter.code) + (letter.bold ? kBoldExtraAdvance : 0));
        // Kerning is added to the left letter's advance, so it moves the right one. Pairs from
        // different faces, or parted by a newline, get none.
        if (previous && previous->face == letter.face) {
            previous->advance += style.size * fonts.Kerning(letter.face, previous->code, letter.code);
        }
        previous = &letter;
    }
}

// Places the letters of the line that starts at `begin`. Spaces at a wrap hang beyond its width. A word too long for
// the line, such as a folder's path, wraps after one of its slashes rather than inside a name.
TextLayout::Line FillLine(std::vector<Letter>& letters, std::size_t begin, float maxWidth) {
    TextLayout::Line line{begin, begin};
    std::optional<TextLayout::Line> upToLastBreak;
    std::optional<TextLayout::Line> upToLastSlash;
    float pen = 0;
    for (; line.end < letters.size() && letters[line.end].code != '\n'; ++line.end) {
        Letter& letter = letters[line.end];
        const bool first = line.end == begin;
        // The copy ends before the current letter, and its width stops at the last letter that was
        // not a space.
        if (!first && MayBreakBetween(letters[line.end - 1].code, letter.code)) upToLastBreak = line;
        if (line.end > begin + 1 && letters[line.end - 1].code == '/' && letter.code != '/') upToLastSlash = line;
        letter.x = pen;
        pen += letter.advance;
        if (letter.code == ' ') continue;
        // The first letter is accepted however wide it is, so every line takes at least one and
        // the loop in LayOutText moves on. A normal break is preferred, then a slash, then a cut
        // right here.
        if (!first && pen > maxWidth + kSlack) return upToLastBreak.value_or(upToLastSlash.value_or(line));
        line.width = pen;
    }
    // Spaces that end the text or stand before a newline do count, up to the limit: with letters
    // to 90, spaces to 110 and a limit of 100, the width is 100.
    line.width = std::max(line.width, std::min(pen, maxWidth));
    return line;
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, float maxWidth) {
    TextLayout layout{.letters = ReadMarkup(text, style), .fontSize = style.size};
    MeasureLetters(fonts, style, layout.letters);
    for (std::size_t begin = 0; begin < layout.letters.size();) {
        const TextLayout::Line line = layout.lines.emplace_back(FillLine(layout.letters, begin, maxWidth));
        layout.size = {std::max(layout.size.x, line.width), layout.size.y + style.size * style.lineSpacing};
        // The newline belongs to no line. "a\n\nb" gives three lines, the middle one empty, while
        // "a\n" gives just one.
        const bool endsInNewline = line.end < layout.letters.size() && layout.letters[line.end].code == '\n';
        begin = line.end + (endsInNewline ? 1 : 0);
    }
    return layout;
}

Rect AreaAroundPoint(Fonts& fonts, std::string_view text, const TextStyle& style) {
    const Vec2 size = LayOutText(fonts, text, style).size;
    // An alignment of (0.5, 0.5) on a text of 100 x 40 puts its corner at (-50, -20), which
    // centres it on the point.
    return Rect::At(size * -style.align, size).Grown(style.outline);
}

TextLayout FitText(Fonts& fonts, std::string_view text, TextStyle style, Vec2 box, bool wrap) {
    const float smallest = style.size * kSmallestShare;
    // From size 26 this tries 26, 24.7, 23.465 and so on, with the last step clamped to 13. The
    // layout at that size is returned even if it overflows the box.
    for (;; style.size = std::max(smallest, style.size * kShrinkStep)) {
        TextLayout layout = LayOutText(fonts, text, style, wrap ? box.x : kUnlimited);
        const bool fits = layout.size.x <= box.x + kSlack && layout.size.y <= box.y + kSlack;
        if (fits || style.size <= smallest) return layout;
    }
}

}  // namespace tl
