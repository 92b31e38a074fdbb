#include "engine/label_places.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>

namespace tl {
namespace {

constexpr float kGap = 2;  // pixels between neighbours, so that their outlines do not touch
constexpr int kMostTries = 48;
// A pixel downward costs as much as three upward or aside: below a label stands whatever it names.
constexpr float kDownwardCost = 3;
// Each pixel away from last frame's place costs half a pixel of moving, so a label keeps its side.
constexpr float kLeavingCost = 0.5F;

bool Covers(const Rect& a, const Rect& b) {
    return !a.Overlap(b).Empty();
}

Rect Shifted(const Rect& box, Vec2 shift) {
    return Rect::At(box.Min() + shift, box.Size());
}

float Cost(Vec2 shift, Vec2 last) {
    const float sideways = std::abs(shift.x);
    const float upward = std::max(0.0F, -shift.y);
    const float downward = std::max(0.0F, shift.y);
    return sideways + upward + kDownwardCost * downward + kLeavingCost * (shift - last).Length();
}

const Rect* FirstCovered(const Rect& box, std::span<const Rect> taken) {
    const auto found = std::ranges::find_if(taken, [&](const Rect& other) { return Covers(box, other); });
    return found == taken.end() ? nullptr : &*found;
}

// The shifts from `shift` that take the box just out of `other`, the ways that it may move.
std::vector<Vec2> WaysOut(const Rect& box, Vec2 shift, const Rect& other, LabelMoves moves) {
    const Vec2 up{shift.x, other.y - kGap - box.Max().y};
    const Vec2 down{shift.x, other.Max().y + kGap - box.y};
    const Vec2 left{other.x - kGap - box.Max().x, shift.y};
    const Vec2 right{other.Max().x + kGap - box.x, shift.y};
    switch (moves) {
        case LabelMoves::Up: return {up};
        case LabelMoves::AnyWay: break;
    }
    return {up, left, right, down};
}

// Pushing one way only always ends, since each push leaves a rectangle behind for good.
Vec2 PushedClear(const Rect& box, LabelMoves moves, std::span<const Rect> taken) {
    Vec2 shift;
    for (std::size_t push = 0; push <= taken.size(); ++push) {
        const Rect* other = FirstCovered(Shifted(box, shift), taken);
        if (!other) break;
        shift = WaysOut(box, shift, *other, moves).front();
    }
    return shift;
}

bool Within(const Rect& box, const Rect& area) {
    return box.x >= area.x && box.y >= area.y && box.Max().x <= area.Max().x && box.Max().y <= area.Max().y;
}

// The cheapest place found within `room` that covers nothing, tried in the order of cost.
std::optional<Vec2> SearchShift(const Rect& box, LabelMoves moves, Vec2 last, std::span<const Rect> taken,
                                const Rect& room) {
    std::vector<std::pair<float, Vec2>> open{{Cost({}, last), {}}};
    if (last != Vec2{}) open.emplace_back(Cost(last, last), last);
    std::vector<Vec2> seen;
    for (int tries = 0; tries < kMostTries && !open.empty(); ++tries) {
        const auto cheapest = std::ranges::min_element(open, {}, &std::pair<float, Vec2>::first);
        const Vec2 shift = cheapest->second;
        open.erase(cheapest);
        if (!Within(Shifted(box, shift), room)) continue;
        const Rect* other = FirstCovered(Shifted(box, shift), taken);
        if (!other) return shift;
        for (const Vec2 way : WaysOut(box, shift, *other, moves)) {
            const bool isNew = std::ranges::none_of(seen, [&](Vec2 old) { return (old - way).Length() < 0.5F; });
            if (!isNew) continue;
            seen.push_back(way);
            open.emplace_back(Cost(way, last), way);
        }
    }
    return {};
}

// Only the neighbours are searched among, since a label is not to wander far; a crowd beyond them is pushed through.
// A label stays on the screen, or no further off it than it wished to be: where its own way leads off, it may take
// any other, and only a screen too full for it pushes it out.
Vec2 FindShift(const Rect& box, LabelMoves moves, Vec2 last, std::span<const Rect> taken, const Rect& screen) {
    constexpr float kNeighbourhood = 3;  // sizes of the label
    const Rect near = Shifted(box, last).Grown(kNeighbourhood * std::max(box.width, box.height));
    std::vector<Rect> neighbours;
    std::ranges::copy_if(taken, std::back_inserter(neighbours), [&](const Rect& other) { return Covers(near, other); });
    const Vec2 least{std::min(screen.x, box.x), std::min(screen.y, box.y)};
    const Vec2 most{std::max(screen.Max().x, box.Max().x), std::max(screen.Max().y, box.Max().y)};
    const Rect room = Rect::Between(least, most);
    for (const LabelMoves tried : {moves, LabelMoves::AnyWay}) {
        const std::optional<Vec2> shift = SearchShift(box, tried, last, neighbours, room);
        if (shift && !FirstCovered(Shifted(box, *shift), taken)) return *shift;
        if (tried == LabelMoves::AnyWay) break;
    }
    return PushedClear(box, moves, taken);
}

}  // namespace

std::vector<Vec2> LabelPlaces::Place(std::span<const LabelWish> wishes, std::span<const Rect> keptClear,
                                     const Rect& screen) {
    std::vector<std::size_t> order(wishes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return std::pair{wishes[i].rank, wishes[i].serial}; });

    std::vector<Rect> taken(keptClear.begin(), keptClear.end());
    std::vector<Vec2> shifts(wishes.size());
    std::map<std::pair<int, std::uint64_t>, Vec2> lastShifts;
    for (const std::size_t i : order) {
        const LabelWish& wish = wishes[i];
        if (wish.box.Empty()) continue;
        const std::pair key{wish.rank, wish.serial};
        const auto found = lastShifts_.find(key);
        const Vec2 last = found == lastShifts_.end() ? Vec2{} : found->second * wish.box.height;
        shifts[i] = FindShift(wish.box, wish.moves, last, taken, screen);
        taken.push_back(Shifted(wish.box, shifts[i]));
        lastShifts[key] = shifts[i] / wish.box.height;
    }
    lastShifts_ = std::move(lastShifts);
    return shifts;
}

}  // namespace tl
