#pragma once

#include <cairo.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "baker/node.h"
#include "baker/scope.h"

namespace tl {

// A box that grows to hold what is added to it.
struct Bounds {
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;

    bool IsEmpty() const { return left > right; }
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }

    void Add(double x, double y, double margin = 0) {
        left = std::min(left, x - margin);
        top = std::min(top, y - margin);
        right = std::max(right, x + margin);
        bottom = std::max(bottom, y + margin);
    }
};

bool IsShape(const Node& node);

// Any SVG shape as path data.
std::string PathOf(const Node& shape, const Scope& scope);

// Never too small, and a little too large where the path curves.
Bounds BoundsOf(std::string_view path);

// Appends an SVG transform list to the matrix.
void ApplyTransforms(std::string_view transforms, cairo_matrix_t& matrix);

void Turn(cairo_matrix_t& matrix, double degrees);

}  // namespace tl
