/*
 * Does float arithmetic on points and sizes, and builds, measures and combines upright rectangles
 * from them. A rectangle is kept as its least corner and a size, and the factories and Overlap all
 * end in At. Nothing here changes its operands except the compound assignments.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace tl {

// A point or a size in the picture: the screen, the canvas or the world. The simulation never uses it.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }

    // Compares the floats exactly, without tolerance.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Works on each axis by itself and is no dot product: (2, 3) * (4, 5) is (8, 15).
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

// (x, y) is the corner with the least coordinates: top left on the screen and the canvas, bottom left in the world.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect At(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }
    // A centre of (10, 10) with size (4, 6) gives the corner (8, 7).
    static constexpr Rect Around(Vec2 centre, Vec2 size) { return At(centre - size / 2, size); }
    // The two corners may come in any order: (5, 1) and (2, 4) give the corner (2, 1) and the size
    // (3, 3).
    static constexpr Rect Between(Vec2 a, Vec2 b) {
        const Vec2 least{std::min(a.x, b.x), std::min(a.y, b.y)};
        return At(least, Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} - least);
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return Min() + Size() / 2; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }

    // The least edges belong to the rectangle and the far edges do not, so a point on the border
    // of two adjoining rectangles lies in one of them only.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    // The margin is added on all four sides, so each dimension grows by twice as much. A negative
    // margin shrinks the rectangle, and a large one leaves it Empty.
    constexpr Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr Rect Overlap(const Rect& other) const {
        const Vec2 least{std::max(x, other.x), std::max(y, other.y)};
        const Vec2 most{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        // Rectangles that lie apart would give a negative size. It is held at zero, so the result
        // counts as Empty.
        return At(least, {std::max(0.0F, most.x - least.x), std::max(0.0F, most.y - least.y)});
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace tl
