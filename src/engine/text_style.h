#pragma once

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/vec2.h"

namespace tl {

// Fractions of a box from its TOP left: where a text or a widget sits in it.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 0};
inline constexpr Vec2 kTop{0.5F, 0};
inline constexpr Vec2 kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCentre{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 1};
inline constexpr Vec2 kBottom{0.5F, 1};
inline constexpr Vec2 kBottomRight{1, 1};
}  // namespace anchor

// How a text is set. Lengths are canvas units, or hundredths of a unit in the world.
// The text itself may hold <b>bold</b> and <color=#rrggbb>colour</color> (or #rrggbbaa) markup.
struct TextStyle {
    Typeface face = Typeface::Body;  // letters that the title face lacks come from the body face
    float size = 26;
    Color color = kWhite;
    bool bold = false;
    Vec2 align = anchor::kLeft;
    float lineSpacing = 1.25F;  // times the size
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadow;  // its offset; none when zero
    Color shadowColor = kBlack.WithAlpha(0.6F);
    bool markup = true;  // off for what a player typed

    bool operator==(const TextStyle&) const = default;
};

}  // namespace tl
