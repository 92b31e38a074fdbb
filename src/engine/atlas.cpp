#include "engine/atlas.h"

#include "engine/pixmap_filters.h"

namespace tl {
namespace {

// Repeats a patch's surroundings, so that filtering at its edge never reads a neighbour.
constexpr float kGutter = 1;

// Shelves come in few heights, so that pictures of nearly the same height share one.
int ShelfHeightFor(int height) {
    const int step = height <= 32 ? 4 : height <= 128 ? 16 : 32;
    return (height + step - 1) / step * step;
}

}  // namespace

AtlasPatch AtlasPatch::Within(const Rect& bounds) const {
    const Rect part = area.Overlap(bounds);
    const Vec2 uvPerPixel = uv.Size() / area.Size();
    return {texture, Rect::At(uv.Min() + (part.Min() - area.Min()) * uvPerPixel, part.Size() * uvPerPixel), part};
}

AtlasPatch Atlas::Add(const Pixmap& pixels, const Rect& box) {
    const Pixmap padded = Cropped(pixels, box.Grown(kGutter));
    Shelf& shelf = ShelfFor(padded.width, ShelfHeightFor(padded.height));
    shelf.page->Write(shelf.used, shelf.y, padded);
    const Vec2 corner{static_cast<float>(shelf.used) + kGutter, static_cast<float>(shelf.y) + kGutter};
    shelf.used += padded.width;
    const auto pageSize = static_cast<float>(pageSize_);
    return {shelf.page, Rect::At(corner / pageSize, box.Size() / pageSize), box};
}

void Atlas::Clear() {
    shelves_.clear();
    pages_.clear();
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= pageSize_) return shelf;
    }
    int y = shelves_.empty() ? pageSize_ : shelves_.back().y + shelves_.back().height;
    if (y + height > pageSize_) {
        pages_.push_back(renderer_.CreateTexture(pageSize_, pageSize_));
        y = 0;
    }
    return shelves_.emplace_back(Shelf{pages_.back().get(), y, height});
}

}  // namespace tl
