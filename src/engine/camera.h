#pragma once

#include "platform/vec2.h"

namespace tl {

class Screen;

// An orthographic view of the world. The world's y points up, the screen's down.
class Camera {
public:
    explicit Camera(const Screen& screen) : screen_(screen) {}

    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;
    Rect VisibleArea() const;
    float PixelsPerUnit() const;

    Vec2 position;               // the world point at the centre of the screen
    float orthographicSize = 5;  // half the screen's height, in world units

private:
    const Screen& screen_;
};

}  // namespace tl
