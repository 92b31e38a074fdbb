#include "engine/label_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tl {
namespace {

constexpr float kGap = 2;  // pixels between neighbours, so that their outlines do not touch
constexpr int kMostTries = 48;
// A new label that finds no room among its neighbours looks further before it is pushed through the crowd, so that it
// takes a gap that the crowd has left. A frame looks so far only for a few of them, as a crowd that appears at once
// would cost too much.
constexpr float kWideNeighbourhood = 10;  // sizes of the label
constexpr int kMostWideTries = 256;
constexpr int kMostWideTriesAFrame = 1024;
// A label glides to a new place at most this far a frame, in pixels, so that the eye can follow it.
constexpr float kGlide = 4;
// One that has been drawn is not led to a new place across a crowd, where it would cover so many on its way: it is let
// go instead.
constexpr int kMostCrossed = 3;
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

// The rectangles taken so far, filed by the cells of a grid over the screen, so that finding what a box covers looks
// only at the rectangles near it. One beyond the screen is filed in the cells along its edge.
class TakenBoxes {
public:
    explicit TakenBoxes(const Rect& screen) : origin_(screen.Min()) {
        constexpr float kLeastCell = 64;  // pixels: about a number's width
        constexpr float kMostCellsAcross = 64;
        cellSize_ = std::max({kLeastCell, screen.width / kMostCellsAcross, screen.height / kMostCellsAcross});
        columns_ = std::max(1, static_cast<int>(std::ceil(screen.width / cellSize_)));
        rows_ = std::max(1, static_cast<int>(std::ceil(screen.height / cellSize_)));
        latestInCell_.assign(static_cast<std::size_t>(columns_ * rows_), kNone);
    }

    void Add(const Rect& box) {
        const auto index = static_cast<std::uint32_t>(boxes_.size());
        boxes_.push_back(box);
        const Cells cells = CellsOf(box);
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                std::uint32_t& latest = latestInCell_[static_cast<std::size_t>(row * columns_ + column)];
                filings_.push_back({index, latest});
                latest = static_cast<std::uint32_t>(filings_.size() - 1);
            }
        }
    }

    // The earliest taken that the box covers, of those that lie in `near` too and were added as the `from`th or later.
    const Rect* FirstCovered(const Rect& box, const Rect& near, std::size_t from = 0) const {
        std::uint32_t first = kNone;
        VisitFiledNear(box, [&](std::uint32_t index, int, int) {
            if (index >= from && index < first && Covers(box, boxes_[index]) && Covers(near, boxes_[index])) {
                first = index;
            }
            return true;
        });
        return first == kNone ? nullptr : &boxes_[first];
    }

    const Rect* FirstCovered(const Rect& box) const { return FirstCovered(box, box); }

    // How many taken the box covers, counted up to `most`.
    int CountCovered(const Rect& box, int most) const {
        int count = 0;
        const Cells cells = CellsOf(box);
        VisitFiledNear(box, [&](std::uint32_t index, int row, int column) {
            const Rect& other = boxes_[index];
            // One that spans several cells is counted in the first of them that the box reaches.
            if (Covers(box, other) && FirstCellOf(other, cells) == std::pair{row, column}) ++count;
            return count < most;
        });
        return count;
    }

    // Whether the box covers any taken but the one added as the `except`th.
    bool CoversAnyBut(const Rect& box, std::size_t except) const {
        bool covers = false;
        VisitFiledNear(box, [&](std::uint32_t index, int, int) {
            covers = index != except && Covers(box, boxes_[index]);
            return !covers;
        });
        return covers;
    }

    std::size_t Count() const { return boxes_.size(); }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Cells {
        int left, top, right, bottom;
    };
    struct Filing {
        std::uint32_t box;
        std::uint32_t earlier;  // the filing before it in the same cell
    };

    // Hands `visit` each filing in the cells that the box reaches, with its box's index and the cell's row and column,
    // for as long as it asks for more.
    template <typename Visit>
    void VisitFiledNear(const Rect& box, Visit visit) const {
        const Cells cells = CellsOf(box);
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                std::uint32_t filing = latestInCell_[static_cast<std::size_t>(row * columns_ + column)];
                for (; filing != kNone; filing = filings_[filing].earlier) {
                    if (!visit(filings_[filing].box, row, column)) return;
                }
            }
        }
    }

    // The first cell of the area that both reach.
    std::pair<int, int> FirstCellOf(const Rect& box, const Cells& area) const {
        const Cells cells = CellsOf(box);
        return {std::max(cells.top, area.top), std::max(cells.left, area.left)};
    }

    Cells CellsOf(const Rect& box) const {
        const auto cell = [&](float at, float start, int count) {
            return static_cast<int>(std::clamp((at - start) / cellSize_, 0.0F, static_cast<float>(count - 1)));
        };
        return {cell(box.x, origin_.x, columns_), cell(box.y, origin_.y, rows_), cell(box.Max().x, origin_.x, columns_),
                cell(box.Max().y, origin_.y, rows_)};
    }

    Vec2 origin_;
    float cellSize_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Rect> boxes_;
    std::vector<Filing> filings_;
    std::vector<std::uint32_t> latestInCell_;
};

// The shifts from `shift` that take the box just out of `other`, the ways that it may move.
class WaysOut {
public:
    WaysOut(const Rect& box, Vec2 shift, const Rect& other, LabelMoves moves) {
        const Vec2 up{shift.x, other.y - kGap - box.Max().y};
        const Vec2 down{shift.x, other.Max().y + kGap - box.y};
        const Vec2 left{other.x - kGap - box.Max().x, shift.y};
        const Vec2 right{other.Max().x + kGap - box.x, shift.y};
        switch (moves) {
            case LabelMoves::Up: ways_ = {up}, count_ = 1; return;
            case LabelMoves::AnyWay: break;
        }
        ways_ = {up, left, right, down}, count_ = 4;
    }

    Vec2 front() const { return ways_.front(); }
    const Vec2* begin() const { return ways_.data(); }
    const Vec2* end() const { return ways_.data() + count_; }

private:
    std::array<Vec2, 4> ways_;
    std::size_t count_ = 0;
};

// Where a label is to stand, unless a crowd has pushed it out of sight.
struct Spot {
    Vec2 shift;
    bool isOutOfSight = false;
};

// Pushing one way only always ends, since each push leaves a rectangle behind for good. One pushed over the top of the
// screen could not be read there, and is pushed no further.
Spot PushedClear(const Rect& box, LabelMoves moves, const TakenBoxes& taken, const Rect& screen) {
    Vec2 shift;
    for (std::size_t push = 0; push <= taken.Count(); ++push) {
        const Rect* other = taken.FirstCovered(Shifted(box, shift));
        if (!other) break;
        shift = WaysOut(box, shift, *other, moves).front();
        if (Shifted(box, shift).Max().y <= screen.y) return {shift, true};
    }
    return {shift};
}

bool Within(const Rect& box, const Rect& area) {
    return box.x >= area.x && box.y >= area.y && box.Max().x <= area.Max().x && box.Max().y <= area.Max().y;
}

// The shifts that a search has yet to try, cheapest first and the earlier found first among equals, and those that it
// has found. Kept from one label to the next, so that a crowd is searched without making room again for each.
class Candidates {
public:
    void Restart() {
        open_.clear();
        seen_.clear();
        found_ = 0;
    }

    bool HasOpen() const { return !open_.empty(); }

    void Open(Vec2 shift, float cost) {
        open_.push_back({cost, found_++, shift});
        std::ranges::push_heap(open_, Later);
    }

    // Whether a shift is met for the first time: none met before lies within half a pixel of it.
    bool Meets(Vec2 shift) {
        constexpr float kSame = 0.5F;
        // Only those about as far across are looked at, with room to spare for rounding.
        const auto from = std::ranges::lower_bound(seen_, shift.x - 2 * kSame, {}, &Vec2::x);
        for (auto seen = from; seen != seen_.end() && seen->x <= shift.x + 2 * kSame; ++seen) {
            if ((*seen - shift).Length() < kSame) return false;
        }
        seen_.insert(std::ranges::upper_bound(from, seen_.end(), shift.x, {}, &Vec2::x), shift);
        return true;
    }

    Vec2 TakeCheapest() {
        std::ranges::pop_heap(open_, Later);
        const Vec2 shift = open_.back().shift;
        open_.pop_back();
        return shift;
    }

private:
    struct Candidate {
        float cost;
        std::uint32_t found;
        Vec2 shift;
    };

    static bool Later(const Candidate& a, const Candidate& b) {
        return std::pair{a.cost, a.found} > std::pair{b.cost, b.found};
    }

    std::vector<Candidate> open_;  // a heap
    std::vector<Vec2> seen_;       // by x
    std::uint32_t found_ = 0;
};

// What a box passes over on a straight way to another place.
Rect Swept(const Rect& from, const Rect& to) {
    return Rect::Between({std::min(from.x, to.x), std::min(from.y, to.y)},
                         {std::max(from.Max().x, to.Max().x), std::max(from.Max().y, to.Max().y)});
}

// The screen, and as far beyond it as the label wished to stand.
Rect Room(const Rect& box, const Rect& screen) {
    const Vec2 least{std::min(screen.x, box.x), std::min(screen.y, box.y)};
    const Vec2 most{std::max(screen.Max().x, box.Max().x), std::max(screen.Max().y, box.Max().y)};
    return Rect::Between(least, most);
}

// The places held by the labels still to be placed, from the `from`th on, for one that is to keep out of their way.
struct Held {
    const TakenBoxes* boxes = nullptr;
    std::size_t from = 0;

    const Rect* FirstCovered(const Rect& box, const Rect& near) const {
        return boxes ? boxes->FirstCovered(box, near, from) : nullptr;
    }
};

// The cheapest place found within `room` that covers none of the taken, nor of the held, in `near`, tried in the order
// of cost.
std::optional<Vec2> SearchShift(const Rect& box, LabelMoves moves, Vec2 last, const TakenBoxes& taken, Held held,
                                const Rect& near, const Rect& room, int mostTries, int& triesLeft,
                                Candidates& candidates) {
    candidates.Restart();
    candidates.Open({}, Cost({}, last));
    if (last != Vec2{}) candidates.Open(last, Cost(last, last));
    for (int tries = 0; tries < mostTries && candidates.HasOpen(); ++tries, --triesLeft) {
        const Vec2 shift = candidates.TakeCheapest();
        if (!Within(Shifted(box, shift), room)) continue;
        const Rect* other = taken.FirstCovered(Shifted(box, shift), near);
        if (!other) other = held.FirstCovered(Shifted(box, shift), near);
        if (!other) return shift;
        for (const Vec2 way : WaysOut(box, shift, *other, moves)) {
            if (candidates.Meets(way)) candidates.Open(way, Cost(way, last));
        }
    }
    return {};
}

// Only the neighbours are searched among at first, since a label is not to wander far. A label stays on the screen, or
// no further off it than it wished to be: where its own way leads off, it may take any other. A new one that glides
// then looks further, and only a screen too full for it pushes it up through the crowd. One that glides and has been
// drawn, and would have to glide across a crowd, is let go instead, as one pushed out of sight is.
Spot FindSpot(const LabelWish& wish, std::optional<Vec2> drawn, const TakenBoxes& taken, Held held, const Rect& screen,
              int& wideTriesLeft, Candidates& candidates) {
    const Rect& box = wish.box;
    const LabelMoves moves = wish.moves;
    const bool glidesFromWhereItWasDrawn = wish.glides && drawn;
    struct Search {
        LabelMoves moves;
        float neighbourhood;  // sizes of the label
        bool isWide = false;
        bool keepsOutOfTheWay = false;  // of those still to be placed
    };
    std::vector<Search> searches;
    for (const bool keepsOutOfTheWay : {true, false}) {
        if (keepsOutOfTheWay && !held.boxes) continue;
        searches.push_back({moves, 3, false, keepsOutOfTheWay});
        if (moves != LabelMoves::AnyWay) searches.push_back({LabelMoves::AnyWay, 3, false, keepsOutOfTheWay});
    }
    if (wish.glides && !drawn) searches.push_back({LabelMoves::AnyWay, kWideNeighbourhood, true});

    const Rect room = Room(box, screen);
    const Vec2 last = drawn.value_or(Vec2{});
    for (const Search& search : searches) {
        int narrowTriesLeft = kMostTries;
        int& triesLeft = search.isWide ? wideTriesLeft : narrowTriesLeft;
        const Rect near = Shifted(box, last).Grown(search.neighbourhood * std::max(box.width, box.height));
        const Held heldHere = search.keepsOutOfTheWay ? held : Held{};
        const std::optional<Vec2> shift = SearchShift(box, search.moves, last, taken, heldHere, near, room,
                                                      std::min(triesLeft, kMostWideTries), triesLeft, candidates);
        if (!shift || taken.FirstCovered(Shifted(box, *shift)) ||
            heldHere.FirstCovered(Shifted(box, *shift), Shifted(box, *shift))) {
            continue;
        }
        if (glidesFromWhereItWasDrawn &&
            taken.CountCovered(Swept(Shifted(box, last), Shifted(box, *shift)), kMostCrossed) >= kMostCrossed) {
            break;
        }
        return {*shift};
    }
    if (glidesFromWhereItWasDrawn) return {last, true};
    return PushedClear(box, moves, taken, screen);
}

Vec2 Towards(Vec2 from, Vec2 to, float most) {
    const Vec2 way = to - from;
    const float length = way.Length();
    return length <= most ? to : from + way * (most / length);
}

}  // namespace

std::vector<std::optional<Vec2>> LabelPlaces::Place(std::span<const LabelWish> wishes, std::span<const Rect> keptClear,
                                                    const Rect& screen) {
    std::vector<std::optional<Vec2>> shifts(wishes.size());
    std::map<Key, int> gone;
    const auto letGo = [&](std::size_t i, int framesLeft = kFramesGone) {
        if (wishes[i].glides) gone[{wishes[i].rank, wishes[i].serial}] = framesLeft;
        shifts[i].reset();
    };
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        const auto found = gone_.find({wishes[i].rank, wishes[i].serial});
        if (wishes[i].box.Empty()) {
            shifts[i] = Vec2{};
        } else if (found != gone_.end() && found->second > 1) {
            letGo(i, found->second - 1);
        } else {
            order.push_back(i);
        }
    }
    if (order.size() > kMostLabels) {
        std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
            if (wishes[a].rank != wishes[b].rank) return wishes[a].rank < wishes[b].rank;
            return wishes[a].serial > wishes[b].serial;
        });
        for (const std::size_t i : std::span(order).subspan(kMostLabels)) letGo(i);
        order.resize(kMostLabels);
    }
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return std::pair{wishes[i].rank, wishes[i].serial}; });

    // Where each label drawn before would stand if it kept its place, so that none goes back into room that a later
    // one holds.
    std::vector<std::optional<Standing>> before(wishes.size());
    std::vector<std::size_t> heldAs(wishes.size());
    TakenBoxes held(screen);
    for (const std::size_t i : order) {
        const auto found = standings_.find({wishes[i].rank, wishes[i].serial});
        if (found == standings_.end()) continue;
        const float height = wishes[i].box.height;
        before[i] = Standing{found->second.aim * height, found->second.drawn * height};
        heldAs[i] = held.Count();
        held.Add(Shifted(wishes[i].box, before[i]->aim));
    }

    TakenBoxes taken(screen);
    for (const Rect& area : keptClear) taken.Add(area);
    Candidates candidates;
    int wideTriesLeft = kMostWideTriesAFrame;
    std::map<Key, Standing> standings;
    for (const std::size_t i : order) {
        const LabelWish& wish = wishes[i];
        const std::optional<Standing>& was = before[i];
        Standing now;
        if (wish.glides && was && Within(Shifted(wish.box, was->aim), Room(wish.box, screen)) &&
            !taken.FirstCovered(Shifted(wish.box, was->aim))) {
            now.aim = was->aim;
            // Once the way back to the place that it wished for is clear, it goes back there.
            const Rect way = Swept(Shifted(wish.box, now.aim), wish.box);
            if (now.aim != Vec2{} && !taken.FirstCovered(way) && !held.CoversAnyBut(way, heldAs[i])) now.aim = {};
        } else {
            // One that must move keeps out of the way of those still to be placed, where it can, so that they need not
            // move in their turn.
            const Held stillToCome = wish.glides && was ? Held{&held, heldAs[i] + 1} : Held{};
            const Spot spot = FindSpot(wish, was ? std::optional(was->drawn) : std::nullopt, taken, stillToCome, screen,
                                       wideTriesLeft, candidates);
            if (spot.isOutOfSight) {
                letGo(i);
                // One that does not glide starts again from where it was pushed, so that while the crowd stands it is
                // let go at little cost.
                if (!wish.glides) {
                    const Vec2 pushed = spot.shift / wish.box.height;
                    standings[{wish.rank, wish.serial}] = {pushed, pushed};
                }
                continue;
            }
            now.aim = spot.shift;
        }
        // A new label stands where it is to stand at once, as does one that does not glide; one that has been drawn
        // glides there.
        now.drawn = wish.glides && was ? Towards(was->drawn, now.aim, kGlide) : now.aim;
        taken.Add(Shifted(wish.box, now.aim));
        shifts[i] = now.drawn;
        standings[{wish.rank, wish.serial}] = {now.aim / wish.box.height, now.drawn / wish.box.height};
    }
    standings_ = std::move(standings);
    gone_ = std::move(gone);
    return shifts;
}

}  // namespace tl
