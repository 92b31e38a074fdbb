/*
 * Rasterises each letter once per size, face, weight and outline, and keeps the result in a shared
 * atlas. References handed out by PatchOf survive later additions to the map, but not a Trim that
 * empties it.
 */
#include "engine/glyph_cache.h"

#include <cmath>

#include "engine/pixmap_filters.h"

namespace tl {
namespace {

constexpr int kPageSize = 2048;
constexpr std::size_t kMostPages = 2;
constexpr float kOutlineStepsPerPixel = 4;
constexpr float kThickestOutline = 15;
constexpr Vec2 kBoldSpreadPerEm{0.026F, 0.008F};
constexpr Vec2 kImagePixelsPerPixel{GlyphImage::kOversampling, 1};

}  // namespace

GlyphCache::GlyphCache(Renderer& renderer, Fonts& fonts) : fonts_(fonts), atlas_(renderer, kPageSize) {}

const AtlasPatch& GlyphCache::PatchOf(const Shape& shape) {
    // Quarter pixels let similar outlines share an entry: 1.3 becomes 5 steps, or 1.25. The cap
    // makes that 60 steps at most, which fits the key's 8 bits.
    const float outlineSteps = std::round(std::min(shape.outline, kThickestOutline) * kOutlineStepsPerPixel);
    const std::uint64_t key = std::uint64_t{shape.letter} << 32 | shape.pixelsPerEm << 16 |
                              static_cast<int>(outlineSteps) << 8 | static_cast<int>(shape.face) << 1 | int{shape.bold};
    const auto [entry, isNew] = patches_.try_emplace(key);
    AtlasPatch& patch = entry->second;
    if (!isNew) return patch;

    const GlyphImage image = fonts_.Rasterize(shape.face, shape.letter, shape.pixelsPerEm);
    const float outline = outlineSteps / kOutlineStepsPerPixel;
    const Vec2 bold = shape.bold ? kBoldSpreadPerEm * static_cast<float>(shape.pixelsPerEm) : Vec2{};
    const Vec2 spread = (Vec2{outline, outline} + bold) * kImagePixelsPerPixel;
    const Vec2 margin{std::ceil(spread.x) + 1, std::ceil(spread.y) + 1};
    Pixmap pixels = Dilated(image.coverage, spread, margin);
    const Rect visible = VisibleBounds(pixels);
    // The empty patch stays in the map, so a blank is not rasterised again.
    if (visible.Empty()) return patch;

    Whiten(pixels);
    patch = atlas_.Add(pixels, visible.Grown(1));
    // Takes off the margin, adds the image's corner to count from the pen, and undoes the sideways
    // oversampling.
    patch.area = Rect::At((patch.area.Min() - margin + image.corner) / kImagePixelsPerPixel,
                          patch.area.Size() / kImagePixelsPerPixel);
    return patch;
}

void GlyphCache::Trim() {
    if (atlas_.PageCount() <= kMostPages) return;
    // Both are emptied together, as a patch left behind would point to a destroyed texture.
    patches_.clear();
    atlas_.Clear();
}

}  // namespace tl
