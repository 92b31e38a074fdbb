#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tl {

// The only source of chance that may decide a match: a Mersenne-Twister table with a seeding and a refill of its own.
// From the 625th draw on it repeats every 625 draws. Peers and replays rely on the exact sequence, repeat included.
class RandomMT {
public:
    static constexpr std::uint64_t kDefaultSeed = 5943;

    explicit RandomMT(std::uint64_t seed = kDefaultSeed);

    std::uint32_t RandomInt();

    // Equal bounds give `lo` without a draw. Reversed bounds count upward from `lo` all the same.
    int Range(int lo, int hiNotIncluded);

    // A whole number from 0 to 999, and the same in thousandths.
    float ValueInt();
    float Value();

    // Equal generators draw alike from here on.
    bool operator==(const RandomMT&) const = default;

private:
    static constexpr std::size_t kTableSize = 624;

    void SeedMT();
    void ReloadMT();

    std::array<std::uint32_t, kTableSize> state_{};
    std::size_t next_ = 0;
    std::uint32_t seedValue_;
};

}  // namespace tl
