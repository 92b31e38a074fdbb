#pragma once

#include <vector>

#include "platform/desktop/sdl_handles.h"
#include "platform/renderer.h"

namespace tl {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

int PitchOf(const Pixmap& pixmap);
// Shares the pixmap's pixels, for reading only.
OwnedSurface SurfaceOver(const Pixmap& pixmap);
Pixmap PixmapOf(const SDL_Surface& surface);

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer& device) : device_(&device) {}

    std::optional<Pixmap> DecodePng(std::string_view bytes) override;
    std::unique_ptr<Texture> CreateTexture(int width, int height) override;
    void Clear(Color color) override;
    void DrawQuads(const Texture& texture, std::span<const Vertex> corners, const Rect& clip) override;
    void Present() override;

private:
    SDL_Renderer* device_;
    std::vector<int> indices_;  // two triangles a quad, for the longest batch so far
};

}  // namespace tl
