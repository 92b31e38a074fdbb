/*
 * Lays out the tree in two passes. Measure asks the children for their sizes, bottom up, and
 * stores the result in measured_; Arrange then hands out slots from the top down and sets box_ and
 * transform_. Arranging reads measured_, so a child must have been measured first. Floating
 * children are left out of the first pass and are measured and placed once their parent has its
 * box.
 */
#include <algorithm>

#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"

namespace tl {
namespace {

// Lets one piece of code serve rows and columns.
struct Axes {
    // Pointers to the members of Vec2: in a row, along is x and across is y; for any other flow it
    // is the reverse.
    explicit Axes(Flow flow)
        : along(flow == Flow::Row ? &Vec2::x : &Vec2::y), across(flow == Flow::Row ? &Vec2::y : &Vec2::x) {}

    float Vec2::*along;
    float Vec2::*across;
};

float ShareOf(Alignment alignment) {
    // Stretch counts as centred, which matters for a child that keeps its own breadth or is held
    // back by its limits.
    return alignment == Alignment::Start ? 0 : alignment == Alignment::End ? 1 : 0.5F;
}

float Gaps(float gap, int count) {
    // Three children with a gap of 8 need 16; an empty line needs 0, not -8.
    return gap * static_cast<float>(std::max(0, count - 1));
}

}  // namespace

Vec2 Widget::Measure(float maxWidth) {
    // A set width replaces what the parent offers, but minSize still prevails over both.
    const float offered = std::max(minSize.x, width.value_or(std::min(maxWidth, maxSize.x)));
    const Vec2 natural = MeasureContent(std::max(0.0F, offered - padding.Size().x)) + padding.Size();
    return measured_ = Limited({width.value_or(natural.x), height.value_or(natural.y)});
}

Vec2 Widget::MeasureContent(float maxWidth) {
    switch (flow) {
        case Flow::Stack: return MeasureLargest(maxWidth);
        case Flow::Grid: return MeasureGrid(maxWidth);
        default: return MeasureLine(maxWidth);
    }
}

// Long enough for each growing child's share to hold it.
Vec2 Widget::MeasureLine(float maxWidth) {
    const Axes axes(flow);
    Vec2 size;
    size.*axes.along = Gaps(gap, CountInFlow());
    float weights = 0;
    for (const auto& child : children_) {
        if (!child->TakesRoom()) continue;
        weights += child->grow;
        if (child->grow <= 0) size.*axes.along += child->Measure(maxWidth).*axes.along;
    }
    // Suppose a row is offered 400 without gaps, and its fixed children take 100. Growing children
    // of weight 1 and 2 are then offered 100 and 200. If they measure 90 and 120, they need 90 and
    // 60 per weight; the larger counts, so the row is 100 + 90 * 3 = 370 long.
    float lengthPerWeight = 0;
    for (const auto& child : children_) {
        if (!child->TakesRoom()) continue;
        if (child->grow > 0) {
            const float offered = flow == Flow::Row ? (maxWidth - size.x) * child->grow / weights : maxWidth;
            lengthPerWeight = std::max(lengthPerWeight, child->Measure(offered).*axes.along / child->grow);
        }
        size.*axes.across = std::max(size.*axes.across, child->measured_.*axes.across);
    }
    size.*axes.along += lengthPerWeight * weights;
    return size;
}

Vec2 Widget::MeasureLargest(float maxWidth) {
    Vec2 largest;
    for (const auto& child : children_) {
        if (!child->TakesRoom()) continue;
        const Vec2 size = child->Measure(maxWidth);
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    return largest;
}

Vec2 Widget::MeasureGrid(float maxWidth) {
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. The column count is a divisor
    // here and must not be 0.
    const int rows = (CountInFlow() + columns - 1) / columns;
    const Vec2 cell = MeasureLargest((maxWidth - Gaps(gap, columns)) / static_cast<float>(columns));
    return cell * Vec2{static_cast<float>(columns), static_cast<float>(rows)} +
           Vec2{Gaps(gap, columns), Gaps(gap, rows)};
}

Vec2 Widget::Limited(Vec2 size) const {
    // The minimum is applied last, so it wins where it exceeds the maximum.
    return {std::max(minSize.x, std::min(size.x, maxSize.x)), std::max(minSize.y, std::min(size.y, maxSize.y))};
}

int Widget::CountInFlow() const {
    return static_cast<int>(
        std::count_if(children_.begin(), children_.end(), [](const auto& child) { return child->TakesRoom(); }));
}

void Widget::Arrange(const Rect& slot) {
    box_ = Rect::At(slot.Min() + offset, slot.Size());
    const Transform outer = parent_ ? parent_->transform_ : Transform{};
    // The shift keeps the pivot point in place: at x = 200 and scale 0.5 it is 100, and 100 + 200
    // * 0.5 is 200 again.
    const auto place = [&] { transform_ = outer.Around({(box_.Min() + box_.Size() * pivot) * (1 - scale), scale}); };
    place();
    if (staysOnScreen && outer.scale > 0) {
        const Rect shown = Bounds();
        const Vec2 room = canvas_->Size() - shown.Size();
        // A widget larger than the canvas has negative room and ends up at the left or top edge.
        const Vec2 inside{std::max(0.0F, std::min(shown.x, room.x)), std::max(0.0F, std::min(shown.y, room.y))};
        // The correction is in canvas units and the box in the parent's, hence the division. At an
        // outer scale of 0.5, moving 100 on the canvas takes 200 here. The transform depends on
        // the box, so it is placed again.
        box_ = Rect::At(box_.Min() + (inside - shown.Min()) / outer.scale, box_.Size());
        place();
    }

    ArrangeContent(ContentBox());
    for (const auto& child : children_) {
        if (!child->IsActive() || !child->floating) continue;
        child->Measure(child->fillsWidth ? box_.width : kUnlimited);
        child->ArrangeAnchored(box_);
    }
}

void Widget::ArrangeContent(const Rect& content) {
    if (flow == Flow::Grid) return ArrangeGrid(content);
    if (flow != Flow::Stack) return ArrangeLine(content);
    for (const auto& child : children_) {
        if (child->TakesRoom()) child->ArrangeAnchored(content);
    }
}

void Widget::ArrangeAnchored(const Rect& area) {
    const Vec2 size = Limited({fillsWidth ? area.width : measured_.x, fillsHeight ? area.height : measured_.y});
    // With anchor and pivot both 1, a child 100 wide in an area of 400 starts at 400 - 100 = 300,
    // flush with the far edge.
    Arrange(Rect::At(area.Min() + area.Size() * anchor - size * pivot, size));
}

void Widget::ArrangeLine(const Rect& content) {
    const Axes axes(flow);
    float spare = content.Size().*axes.along - Gaps(gap, CountInFlow());
    float weights = 0;
    for (const auto& child : children_) {
        if (!child->TakesRoom()) continue;
        weights += child->grow;
        if (child->grow <= 0) spare -= child->measured_.*axes.along;
    }

    Vec2 pen = content.Min();
    // Justification matters only when nothing grows, since growing children use up the spare
    // length. With 60 to spare, Centre starts 30 in and End 60.
    if (weights <= 0) pen.*axes.along += spare * ShareOf(justification);
    for (const auto& child : children_) {
        if (!child->TakesRoom()) continue;
        const bool fills = flow == Flow::Row ? child->fillsHeight : child->fillsWidth;
        const bool hasOwnBreadth = (flow == Flow::Row ? child->height : child->width).has_value();
        Vec2 size = child->measured_;
        if (child->grow > 0) size.*axes.along = std::max(0.0F, spare) * child->grow / weights;
        if (fills || (alignment == Alignment::Stretch && !hasOwnBreadth))
            size.*axes.across = content.Size().*axes.across;
        // The limits come after the share, and what a limited child gives up is not passed on to
        // the others.
        size = child->Limited(size);

        Vec2 corner = pen;
        corner.*axes.across += (content.Size() - size).*axes.across * ShareOf(alignment);
        child->Arrange(Rect::At(corner, size));
        pen.*axes.along += size.*axes.along + gap;
    }
}

// The columns share the width; a child without a size of its own fills its cell.
void Widget::ArrangeGrid(const Rect& content) {
    Vec2 cell{(content.width - Gaps(gap, columns)) / static_cast<float>(columns), 0};
    for (const auto& child : children_) {
        if (child->TakesRoom()) cell.y = std::max(cell.y, child->measured_.y);
    }
    int index = 0;
    for (const auto& child : children_) {
        if (!child->TakesRoom()) continue;
        // The index counts only children that take room, so hidden ones leave no hole. In 3
        // columns, index 4 lands in row 1, column 1.
        const int row = index / columns;
        const int column = index++ % columns;
        const Vec2 corner =
            content.Min() + (cell + Vec2{gap, gap}) * Vec2{static_cast<float>(column), static_cast<float>(row)};
        const Vec2 size = child->Limited({child->width.value_or(cell.x), child->height.value_or(cell.y)});
        child->Arrange(Rect::Around(corner + cell / 2, size));
    }
}

}  // namespace tl
