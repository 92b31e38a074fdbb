#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/atlas.h"
#include "platform/fonts.h"

namespace tl {

// Letters rasterised at the very size they have on the screen.
class GlyphCache {
public:
    // Larger letters are magnified.
    static constexpr int kLargestPixelsPerEm = 200;

    struct Shape {
        char32_t letter;
        Typeface face;
        int pixelsPerEm;
        bool bold;
        float outline;  // in pixels
    };

    GlyphCache(Renderer& renderer, Fonts& fonts);

    // Its area is in pixels from the pen on the baseline; a blank has no texture.
    const AtlasPatch& PatchOf(const Shape& shape);
    // Starts afresh when zooming has filled the cache with sizes. Only between frames.
    void Trim();

private:
    Fonts& fonts_;
    Atlas atlas_;
    std::unordered_map<std::uint64_t, AtlasPatch> patches_;
};

}  // namespace tl
