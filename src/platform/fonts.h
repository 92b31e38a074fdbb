#pragma once

#include "platform/pixmap.h"
#include "platform/vec2.h"

namespace tl {

// Body has Latin and Chinese; Title has only Latin.
enum class Typeface { Body, Title };

struct GlyphImage {
    // Images are this many times too wide, so that a letter can stand between two pixels and stay sharp.
    static constexpr int kOversampling = 2;

    Pixmap coverage;  // in the alpha channel
    Vec2 corner;      // of the image, from the pen on the baseline, in the image's own pixels
};

// The shapes of letters. Measures are in ems, so a text breaks into the same lines at every scale.
class Fonts {
public:
    virtual ~Fonts() = default;

    virtual bool Has(Typeface face, char32_t letter) = 0;
    virtual float Advance(Typeface face, char32_t letter) = 0;
    virtual float Kerning(Typeface face, char32_t left, char32_t right) = 0;
    virtual GlyphImage Rasterize(Typeface face, char32_t letter, int pixelsPerEm) = 0;
};

}  // namespace tl
