/*
 * Turns numbers and texts into bytes, lowest byte first, and back again. What the writer puts in
 * must be taken out by the matching calls in the same order, since nothing in the bytes tells one
 * field from the next. Both sides keep a failure flag that is set but never cleared, so a caller
 * can wait until the end to look at it.
 */
#include "net/lockstep/wire.h"

namespace tl {
namespace {

constexpr std::size_t kLargestFixed16 = 0xFFFF;
constexpr std::size_t kLongestText = 0x7FFF;

// The first byte of a packed value tells its length.
constexpr std::uint32_t kLargestOneByte = 240;
constexpr std::uint32_t kFirstTwoByteMark = 241;
constexpr std::uint32_t kThreeByteMark = 249;
constexpr std::uint32_t kFourByteMark = 250;
constexpr std::uint32_t kFiveByteMark = 251;

constexpr std::uint32_t kSmallestThreeByte = 2288;
constexpr std::uint32_t kSmallestFourByte = kSmallestThreeByte + 0x10000;
constexpr std::uint32_t kSmallestFiveByte = 0x1000000;

}  // namespace

void WireWriter::LowBytesFirst(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes_ += static_cast<char>(value >> (8 * i));
}

void WireWriter::Fixed16(std::size_t value) {
    // A larger size still puts in its low two bytes, but the message counts as failed.
    hasFailed_ |= value > kLargestFixed16;
    LowBytesFirst(static_cast<std::uint32_t>(value), 2);
}

void WireWriter::Packed(std::uint32_t value) {
    const auto byte = [this](std::uint32_t low) { LowBytesFirst(low, 1); };
    if (value <= kLargestOneByte) {
        byte(value);
    } else if (value < kSmallestThreeByte) {
        // For 1000, 760 lies above 240: the mark is 241 + 2 = 243 and the next byte 248, read back
        // as 240 + 512 + 248.
        byte(kFirstTwoByteMark + (value - kLargestOneByte) / 256);
        byte(value - kLargestOneByte);
    } else if (value < kSmallestFourByte) {
        byte(kThreeByteMark);
        byte((value - kSmallestThreeByte) / 256);
        byte(value - kSmallestThreeByte);
    } else if (value < kSmallestFiveByte) {
        byte(kFourByteMark);
        LowBytesFirst(value, 3);
    } else {
        byte(kFiveByteMark);
        LowBytesFirst(value, 4);
    }
}

void WireWriter::Text(std::string_view text) {
    hasFailed_ |= text.size() > kLongestText;
    Fixed16(text.size());
    bytes_ += text;
}

std::string_view WireReader::Take(std::size_t count) {
    // When too little is left, the rest is taken as it is, and LowBytesFirst leaves the missing
    // bytes zero.
    hasFailed_ |= count > rest_.size();
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
}

std::uint32_t WireReader::LowBytesFirst(int count) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const char byte : Take(count)) {
        value |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
        shift += 8;
    }
    return value;
}

std::uint32_t WireReader::Packed() {
    const auto byte = [this] { return LowBytesFirst(1); };
    const std::uint32_t mark = byte();
    if (mark <= kLargestOneByte) return mark;
    if (mark < kThreeByteMark) return kLargestOneByte + 256 * (mark - kFirstTwoByteMark) + byte();
    if (mark > kThreeByteMark) return LowBytesFirst(mark == kFourByteMark ? 3 : 4);
    // Read in a statement of its own, because two calls within one expression could run in either
    // order.
    const std::uint32_t high = byte();
    return kSmallestThreeByte + 256 * high + byte();
}

void WireReader::Text(std::string& text) {
    const std::size_t length = Fixed16();
    hasFailed_ |= length > kLongestText;
    text = Take(length);
}

}  // namespace tl
