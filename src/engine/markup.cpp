/*
 * Turns text with inline bold and colour tags into a flat list of letters, each carrying its own
 * style. The loop in ReadMarkup offers each '<' to OpenTags, which remembers what is open;
 * whatever it declines is read as an ordinary letter.
 */
#include "engine/markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/utf8.h"

namespace tl {
namespace {

// Only the text is lowered, so the prefix must be given in lower case. A text shorter than the
// prefix fails, and a failure leaves it untouched.
bool TakePrefix(std::string_view& text, std::string_view lowerCasePrefix) {
    const std::string_view start = text.substr(0, lowerCasePrefix.size());
    const auto same = [](unsigned char letter, char lowerCase) { return std::tolower(letter) == lowerCase; };
    if (!std::equal(start.begin(), start.end(), lowerCasePrefix.begin(), lowerCasePrefix.end(), same)) return false;
    text.remove_prefix(start.size());
    return true;
}

// Works on a copy, so a half-matched tag consumes nothing. Digits are counted, which also rejects
// overlong numbers: "ff000080" gives the colour ff0000 with alpha 128/255.
std::optional<Color> TakeColorTag(std::string_view& text) {
    std::string_view rest = text;
    if (!TakePrefix(rest, "<color=#")) return std::nullopt;
    std::uint32_t value = 0;
    const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
    rest.remove_prefix(digits);
    if ((digits != 6 && digits != 8) || !TakePrefix(rest, ">")) return std::nullopt;
    text = rest;
    return digits == 6 ? Color::Rgb(value) : Color::Rgb(value >> 8, static_cast<float>(value & 0xff) / 255);
}

// Boldness and colours are tracked apart, so their tags may overlap without nesting.
struct OpenTags {
    bool TakeTag(std::string_view& text) {
        if (const std::optional<Color> color = TakeColorTag(text)) {
            colors.push_back(*color);
        } else if (!colors.empty() && TakePrefix(text, "</color>")) {
            colors.pop_back();
        } else if (TakePrefix(text, "<b>")) {
            ++bold;
        } else if (bold > 0 && TakePrefix(text, "</b>")) {
            --bold;
        } else {
            return false;
        }
        return true;
    }

    int bold = 0;
    std::vector<Color> colors;
};

}  // namespace

std::vector<TextLayout::Letter> ReadMarkup(std::string_view text, const TextStyle& style) {
    std::vector<TextLayout::Letter> letters;
    letters.reserve(text.size());
    OpenTags open;
    while (!text.empty()) {
        if (style.markup && text.front() == '<' && open.TakeTag(text)) continue;
        const char32_t code = TakeLetter(text);
        // Carriage returns and byte order marks yield no letter.
        if (code == '\r' || code == U'\ufeff') continue;
        letters.push_back({.code = code == '\t' ? ' ' : code, .bold = style.bold || open.bold > 0});
        if (!open.colors.empty()) letters.back().color = open.colors.back();
    }
    return letters;
}

}  // namespace tl
