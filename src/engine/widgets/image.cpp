/*
 * Finds a sprite's size from a set width or height, then draws it centred in the content box,
 * stretched, contained or cropped.
 */
#include "engine/widgets/image.h"

namespace tl {

Vec2 Image::MeasureContent(float maxWidth) {
    const Vec2 children = Widget::MeasureContent(maxWidth);
    if (!sprite) return children;
    const Vec2 size = sprite.PixelSize();
    // The set width includes the padding, which comes off first: width 120 with 20 of padding and
    // a 200 by 100 sprite scales by 0.5, to 100 by 50.
    if (width) return size * ((*width - padding.Size().x) / size.x);
    if (height) return size * ((*height - padding.Size().y) / size.y);
    return size * std::min(1.0F, maxWidth / size.x);
}

void Image::PaintContent(Painter& painter) {
    if (!sprite) return;
    const Rect box = ContentBox();
    Vec2 stretch = box.Size() / sprite.PixelSize();
    if (fit == ImageFit::Contain) stretch.x = stretch.y = std::min(stretch.x, stretch.y);
    if (fit == ImageFit::Cover) stretch.x = stretch.y = std::max(stretch.x, stretch.y);

    const Painter::State before = painter.state;
    if (fit == ImageFit::Cover) painter.ClipTo(box);
    painter.DrawSprite({sprite.picture, kCentrePivot},
                       {.position = box.Centre(), .scale = stretch, .rotation = rotation, .tint = tint});
    painter.state = before;
}

}  // namespace tl
