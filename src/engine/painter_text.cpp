/*
 * Lays text out and paints it as glyph images in up to three passes: shadow, outline, then face. A
 * pass covers the whole text before the next begins, so no letter's outline falls on its
 * neighbour's face. DrawLetters turns layout units into screen pixels through the state's
 * transform, takes the letters' images from the glyph cache and hands them to AddPart.
 */
#include <algorithm>
#include <cmath>

#include "engine/painter.h"

namespace tl {
namespace {

// From the middle of a line down to its baseline, in ems: capitals and Chinese characters both look centred.
constexpr float kBaselineDrop = 0.36F;
// DrawLetters divides by the size in whole pixels, and this floor keeps that from being zero.
constexpr float kSmallestLegiblePixels = 3;

}  // namespace

void Painter::DrawText(std::string_view text, const TextStyle& style, const Rect& box) {
    DrawText(LayOutText(fonts_, text, style, box.width > 0 ? box.width : kUnlimited), style, box);
}

void Painter::DrawText(const TextLayout& layout, const TextStyle& style, const Rect& box) {
    if (layout.fontSize * state.transform.scale < kSmallestLegiblePixels) return;
    if (style.shadow != Vec2{})
        DrawLetters(layout, style, Rect::At(box.Min() + style.shadow, box.Size()), TextPass::Shadow);
    if (style.outline > 0) DrawLetters(layout, style, box, TextPass::Outline);
    DrawLetters(layout, style, box, TextPass::Face);
}

Vec2 Painter::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    return LayOutText(fonts_, text, style, maxWidth).size;
}

void Painter::DrawLetters(const TextLayout& layout, const TextStyle& style, const Rect& box, TextPass pass) {
    const float scale = state.transform.scale;
    const float em = layout.fontSize * scale;
    const int pixelsPerEm = std::min(static_cast<int>(std::lround(em)), GlyphCache::kLargestPixelsPerEm);
    // Rows of the image stay on rows of the screen; only its width takes up the rounding of the size.
    const float stretch = em / static_cast<float>(pixelsPerEm);
    // At 20.4 pixels an em the image is made at 20 and drawn 1.02 times as wide. At the cap the
    // height must stretch too, or large text would come out flat.
    const Vec2 magnification{stretch, pixelsPerEm == GlyphCache::kLargestPixelsPerEm ? stretch : 1};
    const float outline = pass == TextPass::Face ? 0 : style.outline * scale / magnification.y;
    const Color backing = pass == TextPass::Shadow ? style.shadowColor : style.outlineColor;

    const float lineHeight = layout.fontSize * style.lineSpacing;
    float middle = box.y + (box.height - layout.size.y) * style.align.y + lineHeight / 2;
    for (const TextLayout::Line& line : layout.lines) {
        // In a box without width, an align of 0.5 starts a line of 80 at 40 left of the point.
        const float left = box.x + (box.width - line.width) * style.align.x;
        Vec2 start = state.transform.Apply(Vec2{left, middle + layout.fontSize * kBaselineDrop});
        start.y = std::round(start.y);
        middle += lineHeight;
        // Tests the height alone, as x is the clip's own; the margin lets through letters that
        // reach in from a line just outside.
        if (!state.clip.Grown(2 * em).Contains({state.clip.x, start.y})) continue;

        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Letter& letter = layout.letters[i];
            const AtlasPatch& patch = glyphs_.PatchOf({letter.code, letter.face, pixelsPerEm, letter.bold, outline});
            if (!patch.texture) continue;
            const Color face = letter.color ? letter.color->Faded(style.color.a) : style.color;
            const Vec2 corner = start + Vec2{letter.x * scale, 0} + patch.area.Min() * magnification;
            AddPart(patch, patch.area, Rect::At(corner, patch.area.Size() * magnification),
                    Premultiplied(pass == TextPass::Face ? face : backing.Faded(face.a)));
        }
    }
}

}  // namespace tl
