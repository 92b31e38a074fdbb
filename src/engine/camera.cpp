/*
 * Converts between screen pixels and world units with one scale taken from the screen's height, so
 * a wider screen shows more of the world.
 */
#include "engine/camera.h"

#include "platform/screen.h"

namespace tl {
namespace {

constexpr Vec2 kFlipY{1, -1};

}  // namespace

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return position + (pixel - screen_.Size() / 2) * kFlipY / PixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return screen_.Size() / 2 + (point - position) * kFlipY * PixelsPerUnit();
}

Rect Camera::VisibleArea() const {
    return Rect::Around(position, screen_.Size() / PixelsPerUnit());
}

float Camera::PixelsPerUnit() const {
    // A height of 600 with a size of 5 gives 60.
    return screen_.Size().y / (2 * orthographicSize);
}

}  // namespace tl
