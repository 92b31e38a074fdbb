/*
 * Holds a picture as one run of four-byte pixels, row after row, so that At finds a pixel by
 * arithmetic alone.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tl {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in rows from the top.
struct Pixmap {
    Pixmap() = default;
    Pixmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    // In a pixmap 10 wide, (3, 2) is pixels[23]. The caller keeps x and y within the width and
    // height.
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace tl
