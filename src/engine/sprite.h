#pragma once

#include <string_view>

#include "platform/vec2.h"

namespace tl {

struct Picture;

inline constexpr float kPixelsPerUnit = 100;
inline constexpr Vec2 kCentrePivot{0.5F, 0.5F};

// A picture and the point it stands on: a small value, valid as long as its SpriteLibrary.
// An empty sprite is a missing picture: it tests false, has no size and draws nothing.
struct Sprite {
    Picture* picture = nullptr;
    Vec2 pivot = kCentrePivot;  // fractions of the picture from its BOTTOM left

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    Vec2 PixelSize() const;
    Vec2 WorldSize() const { return PixelSize() / kPixelsPerUnit; }
    // The resource path it was loaded by.
    std::string_view Path() const;
};

}  // namespace tl
