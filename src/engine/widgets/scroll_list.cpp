/*
 * Shows a column through a clipped box, moved up by scrolled. Measuring records contentHeight_,
 * which decides the scroll range and the handle's length, so it must come before arranging. Drags,
 * the wheel and Reveal may push scrolled out of range; ArrangeContent brings it back.
 */
#include "engine/widgets/scroll_list.h"

#include "engine/widgets/theme.h"

namespace tl {
namespace {

constexpr float kBarWidth = 12;
constexpr float kBarRoom = 22;
constexpr float kShortestHandle = 40;
constexpr float kScrollPerNotch = 90;

}  // namespace

ScrollList::ScrollList() {
    flow = Flow::Column;
    Clipped().AlignChildren(Alignment::Stretch);
}

void ScrollList::Reveal(const Widget& descendant) {
    const Rect view = Bounds();
    const Rect wanted = descendant.Bounds();
    if (view.Empty()) return;
    // One term is for a widget above the view, the other for one below. The ratio turns distances
    // in Bounds into the list's own units: 50 below a view 100 high, in a box of 200, scrolls by
    // 100.
    scrolled += (std::min(0.0F, wanted.y - view.y) + std::max(0.0F, wanted.Max().y - view.Max().y)) * Box().height /
                view.height;
}

// Whether the bar is needed is not known yet, so there is always room for it.
Vec2 ScrollList::MeasureContent(float maxWidth) {
    const Vec2 size = Widget::MeasureContent(std::max(0.0F, maxWidth - kBarRoom));
    contentHeight_ = size.y;
    return {size.x + kBarRoom, size.y};
}

void ScrollList::ArrangeContent(const Rect& content) {
    scrolled = std::clamp(scrolled, 0.0F, MaxScroll());
    Widget::ArrangeContent({content.x, content.y - scrolled, content.width - (Scrolls() ? kBarRoom : 0),
                            std::max(content.height, contentHeight_)});
}

void ScrollList::PaintOverChildren(Painter& painter) {
    if (!Scrolls()) return;
    painter.DrawBox(Bar(), CurrentTheme().track);
    painter.DrawBox(Handle(), LookOf(CurrentTheme().scrollHandle));
}

void ScrollList::Pressed(Vec2 point) {
    draggingBar_ = point.x >= ContentBox().Max().x - kBarRoom;
    // Beside the handle, the first drag brings it under the pointer.
    const bool besideHandle = draggingBar_ && (point.y < Handle().y || point.y > Handle().Max().y);
    lastDragY_ = besideHandle ? Handle().Centre().y : point.y;
}

void ScrollList::Dragged(Vec2 point) {
    const float moved = point.y - std::exchange(lastDragY_, point.y);
    // The handle's free travel stands for the whole scroll range. A 400 bar over 1600 of content
    // has a handle of 100, so 300 of travel covers 1200 and each unit scrolls 4. Dragging the
    // content itself goes the other way, so that it follows the pointer.
    scrolled += draggingBar_ ? moved * MaxScroll() / std::max(1.0F, Bar().height - Handle().height) : -moved;
}

void ScrollList::Wheeled(float notches) {
    scrolled -= notches * kScrollPerNotch;
}

Rect ScrollList::Bar() const {
    const Rect content = ContentBox();
    return {content.Max().x - kBarWidth, content.y, kBarWidth, content.height};
}

Rect ScrollList::Handle() const {
    const Rect bar = Bar();
    // With nothing to scroll, MaxScroll can be 0 and would divide by zero below.
    if (!Scrolls()) return bar;
    const float length = std::min(bar.height, std::max(kShortestHandle, bar.height * bar.height / contentHeight_));
    return {bar.x, bar.y + (bar.height - length) * scrolled / MaxScroll(), bar.width, length};
}

}  // namespace tl
