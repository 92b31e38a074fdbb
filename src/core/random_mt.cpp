#include "core/random_mt.h"

#include <cstdlib>

#include "geometry/wrapping.h"

namespace tl {
namespace {

constexpr std::uint32_t kSeedMultiplier = 69069;
constexpr std::size_t kTwistOffset = 397;
constexpr std::uint32_t kTwistMatrix = 0x9908B0DF;
constexpr std::uint32_t kHighBit = 0x80000000;

std::uint32_t Tempered(std::uint32_t word) {
    word ^= word >> 11;
    word ^= (word << 7) & 0x9D2C5680;
    word ^= (word << 15) & 0xEFC60000;
    return word ^ (word >> 18);
}

}  // namespace

RandomMT::RandomMT(std::uint64_t seed) : seedValue_(static_cast<std::uint32_t>(seed) | 1) {
    SeedMT();
}

std::uint32_t RandomMT::RandomInt() {
    if (next_ < kTableSize) return Tempered(state_[next_++]);

    // The refill's first word is not used up, so it comes twice in a row.
    ReloadMT();
    return Tempered(state_[0]);
}

int RandomMT::Range(int lo, int hiNotIncluded) {
    if (lo == hiNotIncluded) return lo;

    // Widened, because the lowest int has no remainder by -1.
    const std::int64_t draw = static_cast<std::int32_t>(RandomInt());
    const auto remainder = static_cast<int>(draw % WrappingSubtract(hiNotIncluded, lo));
    return WrappingAdd(lo, std::abs(remainder));
}

float RandomMT::ValueInt() {
    return static_cast<float>(Range(0, 1000));
}

float RandomMT::Value() {
    return ValueInt() * 0.001F;
}

// The table is filled from its end, and the first product is passed over.
void RandomMT::SeedMT() {
    std::uint32_t word = seedValue_ * kSeedMultiplier;
    for (std::size_t i = kTableSize; i-- > 0;) {
        word *= kSeedMultiplier;
        state_[i] = word;
    }
    next_ = 0;
}

void RandomMT::ReloadMT() {
    SeedMT();
    for (std::size_t i = 0; i < kTableSize; ++i) {
        const std::uint32_t joined = (state_[i] & kHighBit) | (state_[(i + 1) % kTableSize] & ~kHighBit);
        state_[i] = state_[(i + kTwistOffset) % kTableSize] ^ (joined >> 1) ^ (joined % 2 == 1 ? kTwistMatrix : 0);
    }
}

}  // namespace tl
