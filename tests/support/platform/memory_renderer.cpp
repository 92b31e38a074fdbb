/*
 * Collects draws into batches from one Clear to the next, and passes decoding and texture creation
 * to the real renderer if there is one. Replay then sends the collected frame there.
 */
#include "support/platform/memory_renderer.h"

#include "platform/media_headers.h"

namespace tl {
namespace {

class BlankTexture : public Texture {
    void Write(int, int, const Pixmap&) override {}
};

}  // namespace

std::optional<Pixmap> MemoryRenderer::DecodePng(std::string_view bytes) {
    // Counts attempts, so bytes that turn out not to be a picture count too.
    ++picturesDecoded;
    if (real_) return real_->DecodePng(bytes);
    const std::optional<Vec2> size = PngSize(bytes);
    if (!size) return std::nullopt;
    return Pixmap(static_cast<int>(size->x), static_cast<int>(size->y), {255, 255, 255, 255});
}

std::unique_ptr<Texture> MemoryRenderer::CreateTexture(int width, int height) {
    return real_ ? real_->CreateTexture(width, height) : std::make_unique<BlankTexture>();
}

void MemoryRenderer::Clear(Color color) {
    background = color;
    batches.clear();
}

void MemoryRenderer::DrawQuads(const Texture& texture, std::span<const Vertex> corners, const Rect& clip) {
    // The corners are copied but the texture is only pointed to, so it must outlive the batch if
    // the frame is to be replayed.
    batches.push_back({&texture, {corners.begin(), corners.end()}, clip});
}

void MemoryRenderer::Replay() const {
    real_->Clear(background);
    for (const Batch& batch : batches) real_->DrawQuads(*batch.texture, batch.corners, batch.clip);
}

}  // namespace tl
