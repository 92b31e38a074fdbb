#include "platform/media_headers.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tl {
namespace {

// Zero beyond the end.
std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < 4) return 0;
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return number;
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset) {
    const std::string_view number = bytes.substr(offset, 4);
    return LittleEndianAt(std::string(number.rbegin(), number.rend()), 0);
}

std::optional<float> Seconds(std::size_t amount, std::uint32_t perSecond) {
    if (perSecond == 0) return std::nullopt;
    return static_cast<float>(amount) / static_cast<float>(perSecond);
}

std::optional<float> WavSeconds(std::string_view bytes) {
    constexpr std::size_t kFirstChunk = 12;
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kByteRateInFormat = 8;
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t chunk = kFirstChunk; chunk + kChunkHeader <= bytes.size();) {
        const std::string_view kind = bytes.substr(chunk, 4);
        const std::string_view body = bytes.substr(chunk + kChunkHeader, LittleEndianAt(bytes, chunk + 4));
        if (kind == "fmt ") bytesPerSecond = LittleEndianAt(body, kByteRateInFormat);
        if (kind == "data") return Seconds(body.size(), bytesPerSecond);
        chunk += kChunkHeader + body.size() + body.size() % 2;
    }
    return std::nullopt;
}

// The last page says how many samples have gone by.
std::optional<float> OggSeconds(std::string_view bytes) {
    constexpr std::size_t kRateInIdentification = 12;
    constexpr std::size_t kPositionInPage = 6;
    const std::size_t identification = bytes.find("\x01vorbis");
    if (identification == bytes.npos) return std::nullopt;
    return Seconds(LittleEndianAt(bytes, bytes.rfind("OggS") + kPositionInPage),
                   LittleEndianAt(bytes, identification + kRateInIdentification));
}

}  // namespace

std::optional<Vec2> PngSize(std::string_view header) {
    if (header.size() < kPngHeaderSize || !header.starts_with(kPngStart)) return std::nullopt;
    const Vec2 size{static_cast<float>(BigEndianAt(header, kPngStart.size())),
                    static_cast<float>(BigEndianAt(header, kPngStart.size() + 4))};
    if (size.x == 0 || size.y == 0) return std::nullopt;
    return size;
}

std::optional<float> SoundSeconds(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) return WavSeconds(bytes);
    if (bytes.starts_with("OggS")) return OggSeconds(bytes);
    return std::nullopt;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t length = 1;
        std::uint32_t code = lead;
        if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            code = lead & 0x07U;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            code = lead & 0x0FU;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            code = lead & 0x1FU;
        } else if (lead >= 0x80) {
            return false;
        }
        if (bytes.size() - i < length) return false;
        for (std::size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<std::uint8_t>(bytes[i + next]);
            if ((byte & 0xC0U) != 0x80) return false;
            code = code << 6 | (byte & 0x3FU);
        }
        // Each character in its shortest form, and none of the halves that only UTF-16 pairs.
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return false;
        i += length;
    }
    return true;
}

}  // namespace tl
