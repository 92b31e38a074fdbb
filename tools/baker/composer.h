#pragma once

#include <string>

#include "baker/library.h"
#include "baker/scope.h"
#include "baker/shape.h"

namespace tl {

// Plain SVG elements, in pixels from the picture's pivot.
struct Drawing {
    std::string svg;
    Bounds bounds;
};

// Places a picture's parts in one pose, and gives each shape its outline and its shaded side.
Drawing Compose(const Library& library, const Node& picture, const Scope& pose);

}  // namespace tl
