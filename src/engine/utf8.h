#pragma once

#include <string>
#include <string_view>

namespace tl {

inline constexpr char32_t kReplacementLetter = 0xfffd;

// Takes the first letter off a text that is not empty. A byte that starts none gives the replacement letter.
char32_t TakeLetter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

}  // namespace tl
