/*
 * Converts between UTF-8 and code points. Decoding takes letters off the front of a view, and
 * since each call removes at least one byte, the loop ends on damaged input too. Both directions
 * use the table of least letters, one to refuse overlong forms and the other to pick the length.
 */
#include "engine/utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace tl {
namespace {

// By the number of continuation bytes; a smaller letter would have had a shorter form.
constexpr std::array<char32_t, 4> kLeastLetter{0, 0x80, 0x800, 0x10000};

bool IsLetter(char32_t code) {
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code <= 0x10ffff && !surrogate;
}

}  // namespace

char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // 0xE4 starts with three one bits, so two bytes follow. A stray continuation byte has one and
    // gives zero.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following == 0 || following >= kLeastLetter.size() || following > text.size()) return kReplacementLetter;
    // For E4 B8 AD the lead leaves 4, then the code grows to 0x138 and 0x4E2D.
    char32_t code = lead & (0x3f >> following);
    for (const char byte : text.substr(0, following)) {
        // Just the lead byte is gone at this point, so the bytes after it are read again as
        // letters of their own.
        if ((byte & 0xc0) != 0x80) return kReplacementLetter;
        code = code << 6 | (byte & 0x3f);
    }
    if (code < kLeastLetter[following] || !IsLetter(code)) return kReplacementLetter;
    text.remove_prefix(following);
    return code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters += TakeLetter(text);
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t code : letters) {
        int following = 3;
        while (code < kLeastLetter[following]) --following;
        // The cast keeps the low byte: two following bytes give 0x3FE0, hence 0xE0.
        const char32_t leadBits = following == 0 ? 0 : 0xff80 >> following;
        text += static_cast<char>(leadBits | code >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3f));
    }
    return text;
}

}  // namespace tl
