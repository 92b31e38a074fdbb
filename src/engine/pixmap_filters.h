#pragma once

#include "platform/pixmap.h"
#include "platform/vec2.h"

namespace tl {

void Premultiply(Pixmap& pixmap);
// Premultiplied white of the same shape.
void Whiten(Pixmap& pixmap);
// Of a premultiplied pixmap; an odd size is rounded up.
Pixmap Halved(const Pixmap& pixmap);
// The smallest box that holds every pixel that shows.
Rect VisibleBounds(const Pixmap& pixmap);
// Where the box reaches outside, the edge pixels repeat.
Pixmap Cropped(const Pixmap& pixmap, const Rect& box);
// The shape's alpha grown by an ellipse, on a pixmap larger by `margin` on each side.
Pixmap Dilated(const Pixmap& pixmap, Vec2 radius, Vec2 margin);

}  // namespace tl
