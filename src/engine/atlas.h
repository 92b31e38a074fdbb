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

// Packs small pixmaps tightly into shared textures, so that many draw in one batch and few pages are needed.
class Atlas {
public:
    Atlas(Renderer& renderer, int pageSize) : renderer_(renderer), pageSize_(pageSize) {}

    // Stores a box of the pixmap, which must be smaller than a page. The patch shows that box as its area.
    AtlasPatch Add(const Pixmap& pixels, const Rect& box);
    void Clear();
    std::size_t PageCount() const { return pages_.size(); }

private:
    // A stretch of a page's columns and the height that it is filled to.
    struct Segment {
        int x;
        int y;
        int width;
    };
    struct Page {
        std::unique_ptr<Texture> texture;
        std::vector<Segment> skyline;  // from left to right, across the whole page
    };
    struct Place {
        std::size_t page;
        int x;
        int y;
    };

    Place PlaceFor(int width, int height);
    static void RaiseSkyline(std::vector<Segment>& skyline, const Segment& roof);

    Renderer& renderer_;
    int pageSize_;
    std::vector<Page> pages_;
};

}  // namespace tl
