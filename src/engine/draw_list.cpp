/*
 * Gathers a frame's sprites, fills and paintings and draws them in order of depth. Items and
 * paintings lie in separate lists, and a sort key names an entry by its index, so neither list may
 * change while Paint runs. Labels are paintings with a wish: PlaceLabels shifts each or lets it
 * go, and Paint obeys, so placing comes after the last label is added and before painting.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <utility>

#include "engine/camera.h"
#include "engine/painter.h"
#include "engine/picture.h"

namespace tl {
namespace {

// A sort key holds the layer, the order, and which item or painting it stands for.
constexpr int kIndexBits = 23;
// The bit just above the index, so at equal depth paintings sort after items. An index has to stay
// below 8'388'608 to keep clear of it.
constexpr std::uint64_t kPaintingFlag = 1 << kIndexBits;

// Both parts are moved up to start at zero, so that negative ones sort first as unsigned numbers:
// layer -128 becomes 0 and layer 0 becomes 128. The layer's 8 bits, the order's 32, the flag and
// the index's 23 fill all 64, which is why the layer's range matters.
std::uint64_t SortKey(Depth depth, std::uint64_t reference) {
    const auto layer = static_cast<std::uint64_t>(std::int64_t{depth.layer} + 128);
    const auto order = static_cast<std::uint64_t>(std::int64_t{depth.order} - INT32_MIN);
    return (layer << 32 | order) << (kIndexBits + 1) | reference;
}

// How far from its position an item can reach, however it is turned.
float Reach(const DrawList::Item& item) {
    Vec2 extent = item.pose.scale;
    if (item.sprite) {
        // The pivot divides a side and the longer part counts: 0.25 gives 0.75 of the side, and
        // 1.5, beyond the picture, gives 1.5.
        const auto longerSide = [](float pivot) { return 0.5F + std::abs(pivot - 0.5F); };
        const Vec2 share{longerSide(item.sprite.pivot.x), longerSide(item.sprite.pivot.y)};
        extent = extent * item.sprite.picture->size * share / kPixelsPerUnit;
    }
    // The distance to the farthest corner holds at any angle. A fill is centred and needs only
    // half of its diagonal, so it is merely culled a little later.
    return extent.Length();
}

Vec2 YDown(Vec2 point) {
    return {point.x, -point.y};
}

// A painting's origin is its position, its y points down and its units are hundredths of the world's.
Transform PaintingTransform(const Transform& world, Vec2 position) {
    return world.Around({YDown(position), 1 / kPixelsPerUnit});
}

void PaintItem(Painter& painter, const Sprite& sprite, const WorldPose& pose) {
    // A fill takes just the position, scale and tint from its pose.
    if (!sprite) return painter.Fill(Rect::Around(YDown(pose.position), pose.scale), pose.tint);
    const Vec2 scale = pose.scale * Vec2{pose.flipX ? -1.0F : 1.0F, 1} / kPixelsPerUnit;
    painter.DrawSprite(sprite, {YDown(pose.position), scale, pose.rotation, pose.tint, pose.flash, pose.additive});
}

}  // namespace

void DrawList::Add(const Sprite& sprite, const WorldPose& pose) {
    // An empty sprite is dropped here, because a stored item without one would be painted as a
    // fill.
    if (sprite) items_.push_back({sprite, pose});
}

void DrawList::AddFill(const Rect& area, Color color, Depth depth) {
    items_.push_back({{}, {.position = area.Centre(), .depth = depth, .scale = area.Size(), .tint = color}});
}

void DrawList::AddText(std::string text, const TextStyle& style, Vec2 position, Depth depth) {
    AddPainting(position, depth,
                [text = std::move(text), style](Painter& painter) { painter.DrawText(text, style, {}); });
}

void DrawList::AddPainting(Vec2 position, Depth depth, std::function<void(Painter&)> paint) {
    paintings_.push_back({position, depth, [paint = std::move(paint)](Painter& painter, Vec2) { paint(painter); }});
}

void DrawList::AddLabel(Vec2 position, Depth depth, const LabelWish& wish,
                        std::function<void(Painter&, Vec2 moved)> paint) {
    paintings_.push_back({position, depth, std::move(paint), wish});
}

void DrawList::AddLabelText(std::string text, const TextStyle& style, Vec2 position, Depth depth,
                            const LabelWish& wish) {
    AddLabel(position, depth, wish,
             [text = std::move(text), style](Painter& painter, Vec2) { painter.DrawText(text, style, {}); });
}

// The placed labels and the memory of where labels stood are kept, since the next placing starts
// from last frame's places.
void DrawList::Clear() {
    items_.clear();
    paintings_.clear();
}

void DrawList::PlaceLabels(const Camera& camera, std::span<const Rect> keptClear) {
    const Transform world{camera.WorldToScreen({}), camera.PixelsPerUnit()};
    const Rect visible = camera.VisibleArea();
    const Rect screen = Rect::Between(camera.WorldToScreen(visible.Min()), camera.WorldToScreen(visible.Max()));
    std::vector<Painting*> labels;
    std::vector<LabelWish> wishes;
    // What lies off the screen neither moves nor is moved out of the way of.
    for (Painting& painting : paintings_) {
        painting.moved = {};
        painting.isLetGo = false;
        if (!painting.wish) continue;
        const Rect box = PaintingTransform(world, painting.position).Apply(painting.wish->box);
        if (box.Overlap(screen).Empty()) continue;
        labels.push_back(&painting);
        wishes.push_back(*painting.wish);
        // The places are worked out in screen pixels, so the copy gets the converted box while the
        // painting keeps its own units.
        wishes.back().box = box;
    }
    const std::vector<std::optional<Vec2>> shifts = places_.Place(wishes, keptClear, screen);
    const float pixelsPerPaintingUnit = camera.PixelsPerUnit() / kPixelsPerUnit;
    placed_.clear();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->isLetGo = !shifts[i];
        if (labels[i]->isLetGo) continue;
        // At 50 pixels to a world unit a painting's unit is half a pixel, so a shift of 4 pixels
        // becomes 8 units.
        labels[i]->moved = *shifts[i] / pixelsPerPaintingUnit;
        placed_.push_back(
            {wishes[i].rank, wishes[i].serial, Rect::At(wishes[i].box.Min() + *shifts[i], wishes[i].box.Size())});
    }
}

void DrawList::Paint(Painter& painter, const Camera& camera) {
    Sort(camera.VisibleArea());
    const Painter::State before = painter.state;
    const Transform world{camera.WorldToScreen({}), camera.PixelsPerUnit()};
    for (const std::uint64_t key : sorted_) {
        // The flag is a power of two, so the remainder is the bits below it: the index.
        const std::size_t index = key % kPaintingFlag;
        if (key & kPaintingFlag) {
            const Painting& painting = paintings_[index];
            painter.state.transform =
                PaintingTransform(world, painting.position + YDown(painting.moved) / kPixelsPerUnit);
            painting.paint(painter, painting.moved);
        } else {
            painter.state.transform = world;
            PaintItem(painter, items_[index].sprite, items_[index].pose);
        }
    }
    // Without this the canvas, drawn next with the same painter, would inherit the last entry's
    // transform.
    painter.state = before;
}

void DrawList::Sort(const Rect& visibleArea) {
    sorted_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (visibleArea.Grown(Reach(item)).Contains(item.pose.position)) sorted_.push_back(SortKey(item.pose.depth, i));
    }
    for (std::size_t i = 0; i < paintings_.size(); ++i) {
        // How far a painting's function draws is not known here, so paintings are not culled by
        // position.
        if (!paintings_[i].isLetGo) sorted_.push_back(SortKey(paintings_[i].depth, kPaintingFlag | i));
    }
    // The index makes each key unique, so entries at one depth keep the order in which they were
    // added.
    std::sort(sorted_.begin(), sorted_.end());
}

}  // namespace tl
