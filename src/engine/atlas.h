#pragma once

#include <memory>
#include <vector>

#include "platform/renderer.h"

namespace tl {

// Where some pixels of a picture lie in a texture.
struct AtlasPatch {
    const Texture* texture = nullptr;
    Rect uv;
    Rect area;  // what part of its picture this is, in the picture's pixels

    // Only what lies within the bounds, which are in the units of the area.
    AtlasPatch Within(const Rect& bounds) const;
};

// Packs small pixmaps on shelves of shared textures, so that many draw in one batch.
class Atlas {
public:
    Atlas(Renderer& renderer, int pageSize) : renderer_(renderer), pageSize_(pageSize) {}

    // Stores a box of the pixmap, which must be smaller than a page. The patch shows that box as its area.
    AtlasPatch Add(const Pixmap& pixels, const Rect& box);
    void Clear();
    std::size_t PageCount() const { return pages_.size(); }

private:
    struct Shelf {
        Texture* page;
        int y;
        int height;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);

    Renderer& renderer_;
    int pageSize_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
};

}  // namespace tl
