/*
 * Reads a picture's size, a sound's length, an Ogg file's damage and a text's encoding straight
 * from the bytes. SoundSeconds picks its reader by the first four bytes. LittleEndianAt gives 0
 * where four bytes are not to be had, and the callers turn a zero rate or size into no answer.
 * OggDamage goes from page to page: OggPageSize measures one, and only a page that lies wholly
 * within the bytes goes on to OggChecksum.
 */
#include "platform/media_headers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace tl {
namespace {

// Zero beyond the end.
std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t offset) {
    // The offset is compared first, or the unsigned subtraction would wrap round. Of 10 bytes,
    // offset 6 reads the last four and offset 7 gives 0.
    if (offset > bytes.size() || bytes.size() - offset < 4) return 0;
    std::uint32_t number = 0;
    // From the highest byte down: 44 AC 00 00 becomes 0xAC44, which is 44100.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return number;
}

// Turns the four bytes round and reads them the other way. Fewer than four give 0, but substr
// throws for an offset beyond the end, so the caller checks the length first.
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
        // substr cuts the body to the bytes there are, so a chunk that claims more than the file
        // holds is measured by what is present.
        const std::string_view body = bytes.substr(chunk + kChunkHeader, LittleEndianAt(bytes, chunk + 4));
        // This chunk has to come before the data, or the rate is still 0 and there is no answer.
        // At 176400 bytes a second, 352800 bytes of data last 2 seconds.
        if (kind == "fmt ") bytesPerSecond = LittleEndianAt(body, kByteRateInFormat);
        if (kind == "data") return Seconds(body.size(), bytesPerSecond);
        // Chunks are padded to an even length: a body of 5 bytes takes 8 + 5 + 1 = 14. The header
        // alone moves the loop on, so an empty chunk cannot hold it up.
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
    // rfind surely finds a page, as SoundSeconds comes here only for bytes that start with one.
    // The low four bytes of the position are read, enough for about a day at 48000 samples a
    // second.
    return Seconds(LittleEndianAt(bytes, bytes.rfind("OggS") + kPositionInPage),
                   LittleEndianAt(bytes, identification + kRateInIdentification));
}

constexpr std::size_t kOggHeaderSize = 27;
constexpr std::size_t kOggFlagsAt = 5;
constexpr std::size_t kOggChecksumAt = 22;
constexpr std::size_t kOggSegmentCountAt = 26;

// Its header, its table of segments and their bytes; more than there is when the bytes end within it.
std::size_t OggPageSize(std::string_view page) {
    // The segment count cannot be read yet; the bare header size already exceeds what is there,
    // which tells the caller that the page is cut off.
    if (page.size() < kOggHeaderSize) return kOggHeaderSize;
    const std::size_t segments = static_cast<std::uint8_t>(page[kOggSegmentCountAt]);
    const std::string_view table = page.substr(kOggHeaderSize, segments);
    // Two segments of 255 and 10 bytes make 27 + 2 + 265 = 294. If the table itself is cut short,
    // the sum would be too small, so one more than the bytes there are is given instead.
    std::size_t size = kOggHeaderSize + segments;
    for (const char segment : table) size += static_cast<std::uint8_t>(segment);
    return table.size() < segments ? page.size() + 1 : size;
}

// The checksum that each page carries over its whole self, taken with the checksum's own bytes as zero. Every Ogg
// sound is looked through at the start, and the film before it plays, so four bytes are taken at a time: the tables
// give what a byte adds with none to three bytes after it.
std::uint32_t OggChecksum(std::string_view page) {
    using Table = std::array<std::uint32_t, 256>;
    // Built once, at the first call, and kept for later ones.
    static const std::array<Table, 4> kTables = [] {
        constexpr std::uint32_t kPolynomial = 0x04C11DB7;
        std::array<Table, 4> tables{};
        for (std::uint32_t byte = 0; byte < 256; ++byte) {
            std::uint32_t remainder = byte << 24;
            for (int bit = 0; bit < 8; ++bit) remainder = remainder << 1 ^ ((remainder >> 31) != 0 ? kPolynomial : 0);
            tables[0][byte] = remainder;
        }
        for (std::size_t later = 1; later < tables.size(); ++later) {
            for (std::size_t byte = 0; byte < 256; ++byte) {
                // Puts one more zero byte after the earlier remainder: the byte pushed out at the
                // top comes back in through the first table.
                const std::uint32_t earlier = tables[later - 1][byte];
                tables[later][byte] = earlier << 8 ^ tables[0][earlier >> 24];
            }
        }
        return tables;
    }();
    std::uint32_t checksum = 0;
    // The checksum runs on from one part to the next, so three parts give the same as one page
    // with a zeroed field. A part may have any length: the first, of 22 bytes, goes as five words
    // and two single bytes.
    const auto take = [&](std::string_view part) {
        for (; part.size() >= 4; part.remove_prefix(4)) {
            const auto at = [&](std::size_t i) { return std::uint32_t{static_cast<std::uint8_t>(part[i])}; };
            // The first byte goes on top, because this checksum takes in its bits from the highest
            // down.
            const std::uint32_t word = checksum ^ (at(0) << 24 | at(1) << 16 | at(2) << 8 | at(3));
            checksum = kTables[3][word >> 24] ^ kTables[2][word >> 16 & 0xFFU] ^ kTables[1][word >> 8 & 0xFFU] ^
                       kTables[0][word & 0xFFU];
        }
        for (const char byte : part)
            checksum = checksum << 8 ^ kTables[0][checksum >> 24 ^ static_cast<std::uint8_t>(byte)];
    };
    take(page.substr(0, kOggChecksumAt));
    take({"\0\0\0\0", 4});
    take(page.substr(kOggChecksumAt + 4));
    return checksum;
}

}  // namespace

std::optional<Vec2> PngSize(std::string_view header) {
    // Checking the whole length here is what allows both numbers below to be read, at bytes 16 and
    // 20.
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

std::optional<std::string> OggDamage(std::string_view bytes) {
    constexpr std::string_view kPageStart{"OggS\0", 5};
    constexpr unsigned kEndsStream = 4;
    if (bytes.empty()) return "it holds no page";
    bool ended = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view rest = bytes.substr(at);
        // Compared only as far as the bytes reach, so a file cut off after "Og" is said to end
        // within a page, not to lack one there.
        if (!rest.starts_with(kPageStart.substr(0, std::min(rest.size(), kPageStart.size()))))
            return fmt::format("no page begins at byte {}", at);
        const std::size_t size = OggPageSize(rest);
        // This must come before the checksum and the flags, which read inside the page. A size is
        // at least 27, so the loop moves on each time.
        if (size > rest.size()) return fmt::format("it ends within its page at byte {}", at);
        if (OggChecksum(rest.substr(0, size)) != LittleEndianAt(rest, kOggChecksumAt))
            return fmt::format("its page at byte {} fails its checksum", at);
        // Each page overwrites this, so only the last one counts: an end mark followed by a page
        // without one still leaves the stream unended.
        ended = (static_cast<std::uint8_t>(rest[kOggFlagsAt]) & kEndsStream) != 0;
        at += size;
    }
    if (!ended) return "it ends before its last page";
    return std::nullopt;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t length = 1;
        std::uint32_t code = lead;
        // 0xF5 and above would lead beyond 0x10FFFF, 0xC0 and 0xC1 could only begin a needlessly
        // long form, and 0x80 to 0xBF only continue a character; all of them end in the refusal
        // below.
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
            // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = code << 6 | (byte & 0x3FU);
        }
        // Each character in its shortest form, and none of the halves that only UTF-16 pairs.
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length. E0 80 80 comes to 0, below the 0x800 that three bytes
        // must reach, and is refused.
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return false;
        i += length;
    }
    return true;
}

}  // namespace tl
