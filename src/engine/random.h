#pragma once

#include <cstdint>

namespace tl {

// Chance for looks, sounds and seeds. Nothing that decides a match may draw from it.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // From 0 to below 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Between(float least, float most) { return least + (most - least) * Value(); }

    // From `least` up to but not including `limit`; `least` when there is no such number.
    int Range(int least, int limit) {
        if (limit <= least) return least;
        const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - least);
        return static_cast<int>(least + static_cast<std::int64_t>(Next() % count));
    }

    // The list must not be empty.
    template <typename List>
    const auto& Pick(const List& list) {
        return list[Next() % list.size()];
    }

private:
    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace tl
