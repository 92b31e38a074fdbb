/*
 * Both functions work on decoded letters and not on bytes, so a letter of several bytes is
 * replaced or cut whole.
 */
#include "menus/saves/save_names.h"

#include <algorithm>

#include "engine/utf8.h"
#include "net/saves/saving.h"

namespace tl {

std::string Clean(std::string_view typed) {
    const auto isUnfit = [](char32_t letter) {
        const bool isControl = letter < ' ' || (letter >= 0x7F && letter < 0xA0);
        return isControl || letter == '/' || letter == '\\' || letter == ':';
    };
    std::u32string letters = DecodeUtf8(typed);
    // One letter replaces one letter, so the length stays: "a/b:c" becomes "a-b-c".
    std::ranges::replace_if(letters, isUnfit, U'-');
    return EncodeUtf8(letters);
}

std::string ListedName(std::string_view fname) {
    std::u32string letters = DecodeUtf8(fname);
    // Five letters leave one, while four or fewer stay as they are.
    if (letters.size() > Saving::kExtension.size()) letters.resize(letters.size() - Saving::kExtension.size());
    return EncodeUtf8(letters);
}

}  // namespace tl
