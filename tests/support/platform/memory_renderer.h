#pragma once

#include <vector>

#include "platform/renderer.h"

namespace tl {

// Records a frame's draws in place of making them. Alone, it takes every picture for an opaque white one;
// with a real renderer behind it, pictures and textures are real and a frame can be replayed there.
class MemoryRenderer : public Renderer {
public:
    struct Batch {
        const Texture* texture;
        std::vector<Vertex> corners;
        Rect clip;
    };

    explicit MemoryRenderer(Renderer* real = nullptr) : real_(real) {}

    std::optional<Pixmap> DecodePng(std::string_view bytes) override;
    std::unique_ptr<Texture> CreateTexture(int width, int height) override;
    void Clear(Color color) override;
    void DrawQuads(const Texture& texture, std::span<const Vertex> corners, const Rect& clip) override;
    void Present() override { ++framesPresented; }

    // Draws the last frame on the real renderer.
    void Replay() const;

    std::vector<Batch> batches;  // of the last frame
    Color background;
    int picturesDecoded = 0;
    int framesPresented = 0;

private:
    Renderer* real_;
};

}  // namespace tl
