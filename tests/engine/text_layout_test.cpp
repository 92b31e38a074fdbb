/*
 * Lays out text in fonts of fixed letter widths, so that line breaks, tags, fallback faces and
 * shrinking can be checked by counting letters. LinesOf turns a layout back into a string for the
 * table of break cases.
 */
#include "engine/text_layout.h"

#include <gtest/gtest.h>

#include "engine/utf8.h"
#include "support/platform/memory_platform.h"

namespace tl {
namespace {

// Latin letters are 10 wide and Chinese ones 20.
constexpr TextStyle kStyle{.size = 20};

// Ends each line with a bar. Characters outside the lines' ranges, such as line breaks, drop out,
// so a blank line shows as a lone bar.
std::string LinesOf(const TextLayout& layout) {
    std::u32string lines;
    for (const TextLayout::Line& line : layout.lines) {
        for (std::size_t i = line.begin; i < line.end; ++i) lines += layout.letters[i].code;
        lines += '|';
    }
    return EncodeUtf8(lines);
}

TEST(TextLayout, BreaksLinesAndKeepsWhatItCannotReadAsText) {
    // A width of 80 holds eight Latin or four Chinese letters. "b/cdefghij" first moves to a new
    // line as a whole and then breaks after its slash. A comma may not begin a line, so it takes
    // the letter before it along. Each unreadable byte becomes one replacement letter, 20 wide.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"one two six", "one two |six|"},
        {"abcdefghijk", "abcdefgh|ijk|"},
        {"a\r\n\nb\n", "a||b|"},
        {"<b>one</b> <COLOR=#Ff0000>two</color>", "one two|"},
        {"/share/tractlords", "/share/|tractlor|ds|"},
        {"a b/cdefghij", "a |b/|cdefghij|"},
        {"/abcdefghij", "/abcdefg|hij|"},
        {"//////////", "////////|//|"},
        {"工人采集木材", "工人采集|木材|"},
        {"工人采集，木材", "工人采|集，木材|"},
        {"工人采（木）", "工人采|（木）|"},
        {"1<2 </b>", "1<2 </b>|"},
        {"<color=#12345>", "<color=#|12345>|"},
        {"a\xff\xe5\xb7z\xc0\xaf", "a���z|��|"},
        {"\xed\xa0\x80😀", "���😀|"},
    };
    BlockFonts fonts;
    for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(LayOutText(fonts, text, kStyle, 80)), lines);
}

TEST(TextLayout, TagsNestAndColoursMayHaveAlpha) {
    BlockFonts fonts;
    const auto letters =
        LayOutText(fonts, "<color=#ff0000>a<b><color=#00FF0033>b</color>c</color>d</b>e", kStyle).letters;
    ASSERT_EQ(letters.size(), 5U);
    // 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_EQ(letters[1].color, (Color{0, 1, 0, 0.2F}));
    EXPECT_EQ(letters[2].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(letters[3].color);
    EXPECT_TRUE(letters[3].bold);
    EXPECT_FALSE(letters[4].bold);
}

TEST(TextLayout, TheTitleFaceFallsBackForChinese) {
    BlockFonts fonts;
    const auto letters = LayOutText(fonts, "a工", {.face = Typeface::Title}).letters;
    EXPECT_EQ(letters[0].face, Typeface::Title);
    EXPECT_EQ(letters[1].face, Typeface::Body);
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMustAndNeverBelowHalf) {
    BlockFonts fonts;
    // Ten letters are 100 wide at size 20, so a width of 80 needs about 16. A width of 5 stops at
    // half the size, though the text still does not fit.
    const auto sizeIn = [&](float width) { return FitText(fonts, "abcde fghi", kStyle, {width, 30}, false).fontSize; };
    EXPECT_EQ(sizeIn(100), 20);
    EXPECT_NEAR(sizeIn(80), 15.5, 0.5);
    EXPECT_EQ(sizeIn(5), 10);
}

}  // namespace
}  // namespace tl
