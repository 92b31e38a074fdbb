#pragma once

#include "engine/widgets/fluent.h"

namespace tl {

// Contain shows the whole picture, Cover fills the bounds and crops; both keep its proportions.
enum class ImageFit { Contain, Cover, Stretch };

// A picture, a canvas unit to the pixel unless sized. Given only a width or a height, it finds the other.
class Image : public Fluent<Image> {
public:
    explicit Image(Sprite picture = {}) : sprite(picture) {}

    Image&& Tint(Color value) { return Set(tint, value); }
    Image&& Cover() { return Set(fit, ImageFit::Cover); }
    Image&& Stretch() { return Set(fit, ImageFit::Stretch); }
    Image&& Rotation(float degrees) { return Set(rotation, degrees); }

    Sprite sprite;
    Color tint = kWhite;
    ImageFit fit = ImageFit::Contain;
    float rotation = 0;  // degrees anticlockwise about its centre

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void PaintContent(Painter& painter) override;
};

}  // namespace tl
