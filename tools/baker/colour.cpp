/*
 * Turns #rrggbb text into channels from 0 to 1 and back, and derives the shaded and lit tones by
 * mixing a colour with its deep tone or with sunlight.
 */
#include "baker/colour.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "baker/node.h"

namespace tl {
namespace {

constexpr Colour kSunlight{1, 0.99, 0.9};

Colour Mix(const Colour& from, const Colour& to, double share) {
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share)};
}

}  // namespace

Colour Colour::FromHex(std::string_view text) {
    unsigned value = 0;
    // The parse stops at the first character that is no hex digit, so "#12g456" ends early and is
    // refused.
    if (text.size() != 7 || std::from_chars(text.data() + 1, text.data() + 7, value, 16).ptr != text.data() + 7) {
        throw ArtError("a colour is written #rrggbb, not " + std::string(text));
    }
    return {(value >> 16) / 255.0, (value >> 8 & 255) / 255.0, (value & 255) / 255.0};
}

std::string Colour::Hex() const {
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(red * 255), std::lround(green * 255),
                       std::lround(blue * 255));
}

// Shadows grow richer and cooler rather than grey: yellow turns to amber, white to lilac.
Colour Colour::Deep() const {
    return {0.58 * std::pow(red, 1.7) + 0.02, 0.5 * std::pow(green, 1.9) + 0.02, 0.56 * std::pow(blue, 1.7) + 0.13};
}

// White has the deep tone 0.60, 0.52, 0.69; at a share of 0.42 it comes out as #d4ccde.
Colour Colour::Shaded() const {
    return Mix(*this, Deep(), kShadeStrength);
}

Colour Colour::Lit() const {
    return Mix(*this, kSunlight, 0.35);
}

}  // namespace tl
