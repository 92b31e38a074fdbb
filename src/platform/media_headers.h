#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/vec2.h"

namespace tl {

// What can be told of a picture, a sound or a text without decoding it; none for a file that is not what it should be.

inline constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
inline constexpr std::size_t kPngHeaderSize = kPngStart.size() + 8;

std::optional<Vec2> PngSize(std::string_view header);
// Of a WAV or an Ogg Vorbis file.
std::optional<float> SoundSeconds(std::string_view bytes);
// Where an Ogg file, such as a track or a film, is damaged, in words that follow its name: its start may be whole and
// decode well, and what lies further in fail only once it is played. None when every page is whole and the last ends
// the stream.
std::optional<std::string> OggDamage(std::string_view bytes);
// Whether the bytes are text in UTF-8, as a translation sheet is: no byte outside a character, and no character that
// would need more bytes than it has.
bool IsUtf8(std::string_view bytes);

}  // namespace tl
