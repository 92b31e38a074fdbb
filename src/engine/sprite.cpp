/*
 * Answers through the shared picture, or with empty values when there is none.
 */
#include "engine/sprite.h"

#include "engine/picture.h"

namespace tl {

Vec2 Sprite::PixelSize() const {
    return picture ? picture->size : Vec2{};
}

std::string_view Sprite::Path() const {
    return picture ? picture->path : std::string_view{};
}

}  // namespace tl
