/*
 * Builds and blends colours with constexpr functions that return new values and leave their
 * operands alone; none of them clamps its result.
 */
#pragma once

#include <cstdint>

namespace tl {

// Channels run from 0 to 1; alpha is straight.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(std::uint32_t rrggbb, float alpha = 1) {
        // Shifts one byte down and scales it: 0xff8000 gives red 1, green 128/255, about 0.5, and
        // blue 0.
        const auto channel = [=](int shift) { return static_cast<float>(rrggbb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }

    // Blends straight, alpha too: a share of 0 keeps this colour, and 0.25 from 0 to 1 gives 0.25.
    constexpr Color Towards(Color other, float share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace tl
