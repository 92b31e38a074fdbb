#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/label_places.h"
#include "engine/sprite.h"
#include "engine/text_style.h"

namespace tl {

class Camera;
class Painter;

// Higher layers cover lower ones, then higher orders, then whatever was added later.
// At one depth, texts and paintings cover sprites and fills.
struct Depth {
    int layer = 0;  // -128 to 127
    int order = 0;
};

struct WorldPose {
    Vec2 position;  // of the pivot, in world units
    Depth depth;
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees anticlockwise
    Color tint = kWhite;
    bool flipX = false;
    float flash = 0;  // 0 to 1: how far the picture is washed white
    bool additive = false;
};

// What the world shows this frame. It starts each frame empty; the views fill it in any order,
// and it is culled and sorted when the frame is drawn:
//
//     world.Add(sprite, {.position = feet, .depth = {kThingLayer, order}, .flipX = facesLeft});
class DrawList {
public:
    struct Item {
        Sprite sprite;
        WorldPose pose;
    };

    void Add(const Sprite& sprite, const WorldPose& pose);
    void AddFill(const Rect& area, Color color, Depth depth);
    // Aligned on the point as the style says.
    void AddText(std::string text, const TextStyle& style, Vec2 position, Depth depth);
    // For anything else, such as a speech bubble. The painter's origin is the position, its y points down
    // and its units are hundredths of the world's. The function runs at the end of the frame.
    void AddPainting(Vec2 position, Depth depth, std::function<void(Painter&)> paint);
    // A painting that must stay readable, such as a name or a speech bubble: it moves out of the way of the labels
    // before it and of the areas kept clear. The wish's box is in the painting's units about its position; the
    // function is told how far the painting was moved, in those units, so that it can point back.
    void AddLabel(Vec2 position, Depth depth, const LabelWish& wish, std::function<void(Painter&, Vec2 moved)> paint);
    void AddLabelText(std::string text, const TextStyle& style, Vec2 position, Depth depth, const LabelWish& wish);

    // The sprites and fills added this frame, for tests to look at.
    const std::vector<Item>& Items() const { return items_; }
    // Where the labels of the frame were painted, on the screen.
    struct PlacedLabel {
        int rank = 0;
        std::uint64_t serial = 0;
        Rect box;
    };
    const std::vector<PlacedLabel>& PlacedLabels() const { return placed_; }

    void Clear();
    // Before painting, with the areas of the screen that the labels must leave free.
    void PlaceLabels(const Camera& camera, std::span<const Rect> keptClear);
    void Paint(Painter& painter, const Camera& camera);

private:
    struct Painting {
        Vec2 position;
        Depth depth;
        std::function<void(Painter&, Vec2)> paint;
        std::optional<LabelWish> wish;
        Vec2 moved;            // as a label, in its units
        bool isLetGo = false;  // a label for which the screen has no room
    };

    void Sort(const Rect& visibleArea);

    std::vector<Item> items_;  // one without a sprite is a fill, as large as its scale
    std::vector<Painting> paintings_;
    std::vector<std::uint64_t> sorted_;
    LabelPlaces places_;
    std::vector<PlacedLabel> placed_;
};

}  // namespace tl
