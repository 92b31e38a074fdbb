#pragma once

#include "engine/sprite.h"
#include "platform/color.h"

namespace tl {

// How a box is painted: as a nine-slice picture, or as a rounded fill when there is no picture.
struct Look {
    Sprite sprite;
    float border = 0;       // the picture's pixels on each side that do not stretch
    float borderScale = 1;  // canvas units for each of those pixels
    Color tint = kWhite;    // of the picture

    Color fill = kTransparent;
    Color edge = kTransparent;
    float edgeWidth = 2;
    float radius = 0;

    static Look Plain(Color fill, float radius = 0, Color edge = kTransparent) {
        return {.fill = fill, .edge = edge, .radius = radius};
    }

    // This look with a picture; its fill remains for when the picture is missing.
    Look Pictured(Sprite picture, float pictureBorder = 0, Color pictureTint = kWhite) const {
        Look look = *this;
        look.sprite = picture;
        look.border = pictureBorder;
        look.tint = pictureTint;
        return look;
    }

    bool IsVisible() const { return sprite || fill.a > 0 || edge.a > 0; }
};

}  // namespace tl
