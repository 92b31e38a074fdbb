#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "geometry/wrapping.h"

namespace tl {

// A point or an offset in map units. Sums and products wrap around and divisions truncate, alike on every peer.
struct V2Int {
    // Stands for every length or squared length too great to be told.
    static constexpr int kFarAway = 2'000'000'000;

    int x = 0;
    int y = 0;

    static constexpr V2Int Zero() { return {}; }

    constexpr bool operator==(const V2Int&) const = default;

    constexpr V2Int operator+(V2Int other) const { return {WrappingAdd(x, other.x), WrappingAdd(y, other.y)}; }
    constexpr V2Int operator-(V2Int other) const {
        return {WrappingSubtract(x, other.x), WrappingSubtract(y, other.y)};
    }
    constexpr V2Int operator*(int factor) const { return {WrappingMultiply(x, factor), WrappingMultiply(y, factor)}; }
    constexpr V2Int operator/(int divisor) const { return {x / divisor, y / divisor}; }
    constexpr V2Int operator/(V2Int divisors) const { return {x / divisors.x, y / divisors.y}; }
    constexpr void DivideBy(int divisor) { *this = *this / divisor; }

    // The length, rounded down. Past 46,340 its square no longer fits: see DistanceLargeNumbers.
    int Magnitude() const {
        const int squared = WrappedSquare();
        return squared < 0 ? kFarAway : Isqrt(squared);
    }

    static int Distance(V2Int from, V2Int to) { return (to - from).Magnitude(); }

    // The same without the limit, for points that may lie a whole map apart.
    static int ExactDistance(V2Int from, V2Int to) {
        return static_cast<int>(std::sqrt(static_cast<double>((to - from).ExactSquare())));
    }

    // Whether the distance, rounded down, is at most `reach`. It takes no root.
    static constexpr bool IsWithin(V2Int from, V2Int to, int reach) {
        const std::int64_t beyond = std::int64_t{reach} + 1;
        return beyond > 0 && (to - from).ExactSquare() < beyond * beyond;
    }

    // The distance in whole steps of `precision`, which keeps the squares of a whole map in range.
    static int DistanceLargeNumbers(V2Int from, V2Int to, int precision) {
        return WrappingMultiply(precision, ((to - from) / precision).Magnitude());
    }

    // The squared distance in steps of `reduction`, for ordering by nearness without a root.
    static constexpr int SqrMagnitude(V2Int from, V2Int to, int reduction) {
        const int squared = ((to - from) / reduction).WrappedSquare();
        return squared < 0 || squared > kFarAway ? kFarAway : squared;
    }

    // The root, rounded down. A double holds any int exactly and its root is correctly rounded, so this is exact.
    static int Isqrt(int number) { return static_cast<int>(std::sqrt(static_cast<double>(number))); }

    std::string ToStringCustom() const { return "V2Int x: " + std::to_string(x) + " y: " + std::to_string(y); }

private:
    constexpr std::int64_t ExactSquare() const { return std::int64_t{x} * x + std::int64_t{y} * y; }
    constexpr int WrappedSquare() const { return WrappingAdd(WrappingMultiply(x, x), WrappingMultiply(y, y)); }
};

}  // namespace tl
