#include "engine/atlas.h"

#include <algorithm>
#include <optional>

#include "engine/pixmap_filters.h"

namespace tl {
namespace {

// Repeats a patch's surroundings, so that filtering at its edge never reads a neighbour.
constexpr float kGutter = 1;

}  // namespace

AtlasPatch AtlasPatch::Within(const Rect& bounds) const {
    const Rect part = area.Overlap(bounds);
    const Vec2 uvPerPixel = uv.Size() / area.Size();
    return {texture, Rect::At(uv.Min() + (part.Min() - area.Min()) * uvPerPixel, part.Size() * uvPerPixel), part};
}

AtlasPatch Atlas::Add(const Pixmap& pixels, const Rect& box) {
    const Pixmap padded = Cropped(pixels, box.Grown(kGutter));
    const Place place = PlaceFor(padded.width, padded.height);
    Page& page = pages_[place.page];
    page.texture->Write(place.x, place.y, padded);
    RaiseSkyline(page.skyline, {place.x, place.y + padded.height, padded.width});

    const Vec2 corner{static_cast<float>(place.x) + kGutter, static_cast<float>(place.y) + kGutter};
    const auto pageSize = static_cast<float>(pageSize_);
    return {page.texture.get(), Rect::At(corner / pageSize, box.Size() / pageSize), box};
}

void Atlas::Clear() {
    pages_.clear();
}

// The lowest place on any page, and of those the leftmost, so that what is left stays in one piece as long as it can.
// A new page is made only when no page has room.
Atlas::Place Atlas::PlaceFor(int width, int height) {
    std::optional<Place> best;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        const std::vector<Segment>& skyline = pages_[page].skyline;
        for (auto start = skyline.begin(); start != skyline.end() && start->x + width <= pageSize_; ++start) {
            int y = 0;
            for (auto under = start; under != skyline.end() && under->x < start->x + width; ++under) {
                y = std::max(y, under->y);
            }
            if (y + height > pageSize_) continue;
            if (!best || y + height < best->y + height || (y + height == best->y + height && start->x < best->x)) {
                best = Place{page, start->x, y};
            }
        }
    }
    if (best) return *best;
    pages_.push_back({renderer_.CreateTexture(pageSize_, pageSize_), {{0, 0, pageSize_}}});
    return {pages_.size() - 1, 0, 0};
}

// The new segment covers the ones beneath it, or the parts of them that it spans.
void Atlas::RaiseSkyline(std::vector<Segment>& skyline, const Segment& roof) {
    const int end = roof.x + roof.width;
    std::vector<Segment> raised;
    for (const Segment& segment : skyline) {
        const int segmentEnd = segment.x + segment.width;
        if (segmentEnd <= roof.x || segment.x >= end) {
            raised.push_back(segment);
            continue;
        }
        if (segment.x < roof.x) raised.push_back({segment.x, segment.y, roof.x - segment.x});
        if (segment.x <= roof.x) raised.push_back(roof);
        if (segmentEnd > end) raised.push_back({end, segment.y, segmentEnd - end});
    }
    skyline.clear();
    for (const Segment& segment : raised) {
        if (!skyline.empty() && skyline.back().y == segment.y) {
            skyline.back().width += segment.width;
        } else {
            skyline.push_back(segment);
        }
    }
}

}  // namespace tl
