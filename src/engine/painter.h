#pragma once

#include <array>
#include <vector>

#include "engine/glyph_cache.h"
#include "engine/look.h"
#include "engine/text_layout.h"
#include "platform/renderer.h"

namespace tl {

class SpriteLibrary;

// Maps the units being painted in to those of the space around them.
struct Transform {
    Vec2 origin;
    float scale = 1;

    Vec2 Apply(Vec2 point) const { return origin + point * scale; }
    Rect Apply(const Rect& box) const { return Rect::At(Apply(box.Min()), box.Size() * scale); }
    Vec2 Undo(Vec2 point) const { return (point - origin) / scale; }
    // `inner` first, then this.
    Transform Around(const Transform& inner) const { return {Apply(inner.origin), scale * inner.scale}; }
};

struct SpritePose {
    Vec2 position;       // of the pivot
    Vec2 scale{1, 1};    // units for each pixel of the picture; a negative one mirrors about the pivot
    float rotation = 0;  // degrees anticlockwise
    Color tint = kWhite;
    float flash = 0;  // 0 to 1: how far the picture is washed white
    bool additive = false;
};

// Paints in order, y downward, and gathers what shares a texture into one batch.
class Painter {
public:
    // What applies to everything painted. Whoever changes it puts it back.
    struct State {
        Transform transform;  // to screen pixels
        Rect clip;            // in screen pixels
        float opacity = 1;
    };

    Painter(Renderer& renderer, SpriteLibrary& sprites, Fonts& fonts);

    void BeginFrame(Vec2 screenSize, Color background);
    void EndFrame();

    void Fill(const Rect& box, Color color) { FillGradient(box, color, color); }
    void FillGradient(const Rect& box, Color top, Color bottom);
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);
    void DrawBox(const Rect& box, const Look& look);

    void DrawSprite(const Sprite& sprite, const SpritePose& pose);
    // Stretched over the box.
    void DrawSprite(const Sprite& sprite, const Rect& box, Color tint = kWhite);
    // `part` is in the picture's pixels from its top left.
    void DrawSpritePart(const Sprite& sprite, const Rect& part, const Rect& box, Color tint = kWhite);

    // Wrapped at the box's width and aligned in it; a box without width is a point to align on.
    void DrawText(std::string_view text, const TextStyle& style, const Rect& box);
    void DrawText(const TextLayout& layout, const TextStyle& style, const Rect& box);
    Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = kUnlimited);

    // Narrows the clip of `state` to the box.
    void ClipTo(const Rect& box);

    State state;

private:
    using Corners = std::array<Vec2, 4>;
    enum class TextPass { Shadow, Outline, Face };

    Pixel Premultiplied(Color color) const;
    Rect Snapped(const Rect& box) const;
    void DrawNineSlice(const Rect& box, const Look& look);
    void DrawRounded(const Rect& pixels, float radius, float thickness, Color color);
    void DrawLetters(const TextLayout& layout, const TextStyle& style, const Rect& box, TextPass pass);
    void AddPart(const AtlasPatch& patch, const Rect& part, const Rect& pixels, Pixel color);
    void AddPosed(const AtlasPatch& patch, const Sprite& sprite, const SpritePose& pose, Pixel color);
    void AddPlain(const Corners& corners, const std::array<Pixel, 4>& colors);
    void AddQuad(const Texture& texture, const Corners& corners, const Rect& uv, Pixel color);
    void Flush();

    Renderer& renderer_;
    SpriteLibrary& sprites_;
    Fonts& fonts_;
    GlyphCache glyphs_;
    std::vector<Vertex> batch_;
    const Texture* batchTexture_ = nullptr;
    Rect batchClip_;
};

}  // namespace tl
