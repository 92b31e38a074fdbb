#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/color.h"
#include "platform/pixmap.h"
#include "platform/vec2.h"

namespace tl {

// Textures and vertex colours are premultiplied by alpha, so filtering leaves no dark fringe,
// and a colour without alpha adds light.
struct Vertex {
    Vec2 position;  // screen pixels from the top left
    Pixel color;
    Vec2 uv;
};

// Pixels held by the renderer, which must outlive them. Undefined until written.
class Texture {
public:
    virtual ~Texture() = default;

    virtual void Write(int x, int y, const Pixmap& pixels) = 0;
};

// Puts textured quads on the screen. The game draws through the engine's Painter, not through this.
class Renderer {
public:
    virtual ~Renderer() = default;

    // With straight alpha; none for a damaged file.
    virtual std::optional<Pixmap> DecodePng(std::string_view bytes) = 0;
    virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;

    virtual void Clear(Color color) = 0;
    // Four corners each, in order round the quad.
    virtual void DrawQuads(const Texture& texture, std::span<const Vertex> corners, const Rect& clip) = 0;
    virtual void Present() = 0;
};

}  // namespace tl
