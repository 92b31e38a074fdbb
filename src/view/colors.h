/*
 * Holds the fixed tints of the view and a table of colours for each of eight slots, all worked out
 * at compile time. OwnerRingColor reads the table by slot and strengthens the ring's colour for
 * its picture.
 */
#pragma once

#include <array>

#include "platform/color.h"

namespace tl {

inline constexpr Color kColorHappyGreen = Color::Rgb(0x82DC31);
inline constexpr Color kColorPoisoned = Color::Rgb(0x7FCF20);
inline constexpr Color kColorFrozen = Color::Rgb(0x9EEBFF);
inline constexpr Color kColorCantHere = Color::Rgb(0x686868);
inline constexpr Color kColorVeryTransparent = kWhite.WithAlpha(0.5F);
inline constexpr Color kColorSelected = Color::Rgb(0xD8FF70);

struct PlayerColors {
    Color ring;  // on the ground below its things
    Color opaque;
    Color text;
    Color healthBar;
};

// One colour serves all four parts, and only the ring is see-through. ringAlpha runs from 0 to
// 255, so 64 gives an alpha of about 0.25.
constexpr PlayerColors PlainPlayerColors(std::uint32_t rgb, int ringAlpha) {
    return {Color::Rgb(rgb, static_cast<float>(ringAlpha) / 255), Color::Rgb(rgb), Color::Rgb(rgb), Color::Rgb(rgb)};
}

// By slot.
inline constexpr std::array<PlayerColors, 8> kPlayerColors{{
    {Color::Rgb(0x000000, 25.0F / 255), Color::Rgb(0x837F7F), Color::Rgb(0xACACAC), Color::Rgb(0xE5E5E5)},
    PlainPlayerColors(0xFF0000, 48),
    PlainPlayerColors(0xFF9600, 64),
    PlainPlayerColors(0xC000FF, 64),
    {Color::Rgb(0xFFFFFF, 12.0F / 255), Color::Rgb(0x3665BD), Color::Rgb(0x3665BD), Color::Rgb(0x6DD427)},
    PlainPlayerColors(0xFF5882, 64),
    {Color::Rgb(0x6E088E, 64.0F / 255), Color::Rgb(0x6E088E), Color::Rgb(0xACACAC), Color::Rgb(0xB50CEA)},
    PlainPlayerColors(0x13B4A8, 64),
}};

// The ring's picture is see-through itself, so its colour is laid on more thickly.
constexpr Color OwnerRingColor(int slot) {
    // The slot indexes the table directly, so it must lie between 0 and 7.
    return kPlayerColors[slot].ring.Faded(3.9F);
}

}  // namespace tl
