/*
 * Works on whole pixmaps in memory: prepares their alpha, and halves, measures, crops and grows
 * them. Premultiply and Whiten change the pixmap in place, while the others return a new one or a
 * box. Halved relies on premultiplied colours, so one of those two has to come before it.
 */
#include "engine/pixmap_filters.h"

#include <algorithm>
#include <cmath>

namespace tl {

void Premultiply(Pixmap& pixmap) {
    for (Pixel& pixel : pixmap.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101, not 100.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Whiten(Pixmap& pixmap) {
    // The old colour is dropped, so the pixmap need not be premultiplied first.
    for (Pixel& pixel : pixmap.pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

Pixmap Halved(const Pixmap& pixmap) {
    Pixmap half((pixmap.width + 1) / 2, (pixmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &pixmap.At(0, 2 * y);
        const Pixel* lower = &pixmap.At(0, std::min(2 * y + 1, pixmap.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            // At an odd width the last column stands in for the missing one: 5 columns become 3,
            // and the third reads column 4 twice.
            const int right = std::min(left + 1, pixmap.width - 1);
            // Clear pixels add nothing to the colour, and no channel can end above the alpha.
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Rect VisibleBounds(const Pixmap& pixmap) {
    int left = pixmap.width;
    int right = 0;
    int top = pixmap.height;
    int bottom = 0;
    for (int y = 0; y < pixmap.height; ++y) {
        int first = 0;
        // One past the last column that shows: alpha in columns 2 to 4 gives 2 and 5, a width of
        // 3.
        int end = pixmap.width;
        while (first < end && pixmap.At(first, y).a == 0) ++first;
        while (first < end && pixmap.At(end - 1, y).a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // Without a pixel that shows, left is still the width and right still 0.
    if (left >= right) return {};
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

Pixmap Cropped(const Pixmap& pixmap, const Rect& box) {
    Pixmap part(static_cast<int>(box.width), static_cast<int>(box.height));
    const int left = static_cast<int>(box.x);
    for (int y = 0; y < part.height; ++y) {
        const Pixel* row = &pixmap.At(0, std::clamp(static_cast<int>(box.y) + y, 0, pixmap.height - 1));
        for (int x = 0; x < part.width; ++x) part.At(x, y) = row[std::clamp(left + x, 0, pixmap.width - 1)];
    }
    return part;
}

// Stamps the picture's alpha at every offset within the margin, so a margin narrower than the
// brush cuts the brush off.
Pixmap Dilated(const Pixmap& pixmap, Vec2 radius, Vec2 margin) {
    const int marginX = static_cast<int>(margin.x);
    const int marginY = static_cast<int>(margin.y);
    Pixmap grown(pixmap.width + 2 * marginX, pixmap.height + 2 * marginY);
    for (int dy = -marginY; dy <= marginY; ++dy) {
        for (int dx = -marginX; dx <= marginX; ++dx) {
            // The brush is solid out to its radius and fades over the pixel beyond.
            const Vec2 step{static_cast<float>(dx), static_cast<float>(dy)};
            // In radii, so 1 lies on the brush's edge; the least radius avoids dividing by zero.
            const float reach = (step / Vec2{std::max(radius.x, 0.01F), std::max(radius.y, 0.01F)}).Length();
            // Pixels past the edge along the step: with a radius of 2.5, a step of 3 is 0.5 beyond
            // and gets about half strength.
            const float beyond = reach <= 1 ? 0 : step.Length() * (1 - 1 / reach);
            const int strength = static_cast<int>(256 * (1 - beyond));
            if (strength <= 0) continue;
            for (int y = 0; y < pixmap.height; ++y) {
                for (int x = 0; x < pixmap.width; ++x) {
                    std::uint8_t& alpha = grown.At(x + marginX + dx, y + marginY + dy).a;
                    // The strongest stamp wins; adding them up would fill in the soft edge.
                    alpha = std::max(alpha, static_cast<std::uint8_t>(pixmap.At(x, y).a * strength / 256));
                }
            }
        }
    }
    return grown;
}

}  // namespace tl
