/*
 * Draws textured quads with SDL's renderer, and converts pixels between Pixmap, SDL surfaces and
 * textures, with kPixelFormat as the common layout. A texture from CreateTexture gets its pixels
 * through Write, and DrawQuads then draws from it within a clip rectangle. What is drawn shows on
 * the screen once Present is called.
 */
#include "platform/desktop/sdl_renderer.h"

#include <SDL_image.h>

namespace tl {
namespace {

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Renderer* device, int width, int height)
        : texture_(SDL_CreateTexture(device, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height)) {
        // The source is added as it is, so its colours must already be multiplied by their alpha.
        // White at half alpha, stored as 0.5, over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_SetTextureBlendMode(Handle(), premultiplied);
        SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
    }

    void Write(int x, int y, const Pixmap& pixels) override {
        const SDL_Rect area{x, y, pixels.width, pixels.height};
        SDL_UpdateTexture(Handle(), &area, pixels.pixels.data(), PitchOf(pixels));
    }

    // Null when the device could not make it.
    SDL_Texture* Handle() const { return texture_.get(); }

private:
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
};

}  // namespace

int PitchOf(const Pixmap& pixmap) {
    return pixmap.width * static_cast<int>(sizeof(Pixel));
}

// The surface borrows the pixels and does not free them, so the pixmap must outlive it and keep
// its size. Drawing on the surface would change the pixmap, const or not.
OwnedSurface SurfaceOver(const Pixmap& pixmap) {
    return OwnedSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixmap.pixels.data()), pixmap.width,
                                                           pixmap.height, 32, PitchOf(pixmap), kPixelFormat));
}

Pixmap PixmapOf(const SDL_Surface& surface) {
    Pixmap pixmap(surface.w, surface.h);
    // The surface's own pitch is passed because its rows may end in padding, while those of the
    // pixmap are packed.
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, kPixelFormat,
                      pixmap.pixels.data(), PitchOf(pixmap));
    return pixmap;
}

std::optional<Pixmap> SdlRenderer::DecodePng(std::string_view bytes) {
    // The 1 lets SDL_image close the stream. The bytes are needed only during this call.
    OwnedSurface surface(IMG_LoadTyped_RW(StreamOf(bytes), 1, "PNG"));
    if (surface && surface->format->format != kPixelFormat) {
        // The converted copy is made before reset frees the old surface. If that fails, the
        // surface is null and the check below catches it.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
    }
    if (!surface) return std::nullopt;
    return PixmapOf(*surface);
}

std::unique_ptr<Texture> SdlRenderer::CreateTexture(int width, int height) {
    return std::make_unique<SdlTexture>(device_, width, height);
}

void SdlRenderer::Clear(Color color) {
    // Expects 0 to 1, and 0.5 becomes 128. Nothing is clamped, so a value beyond that range would
    // wrap around.
    const auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
    SDL_SetRenderDrawColor(device_, channel(color.r), channel(color.g), channel(color.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device_);
}

void SdlRenderer::DrawQuads(const Texture& texture, std::span<const Vertex> corners, const Rect& clip) {
    // The cast is unchecked, so the texture must come from CreateTexture.
    SDL_Texture* handle = static_cast<const SdlTexture&>(texture).Handle();
    if (!handle) return;
    const int count = static_cast<int>(corners.size());
    // The indices are kept between calls and only grow. Each four corners make two triangles of
    // six indices: with 12 indices present, the next quad starts at corner 8 and adds 8, 9, 10, 8,
    // 10, 11.
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < count; first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const SDL_Rect scissor{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width),
                           static_cast<int>(clip.height)};
    SDL_RenderSetClipRect(device_, &scissor);

    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    // There must be at least one corner. SDL reads position, colour and uv straight from the
    // vertices, stepping by the size of a Vertex.
    const Vertex& first = corners.front();
    SDL_RenderGeometryRaw(device_, handle, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          count, indices_.data(), count / 4 * 6, sizeof(int));
}

void SdlRenderer::Present() {
    SDL_RenderPresent(device_);
}

}  // namespace tl
