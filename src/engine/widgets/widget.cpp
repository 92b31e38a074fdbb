/*
 * Keeps the widget tree and walks it for searches, pointer hits, key answers, refreshing and
 * painting. Each parent owns its children in a list whose order is also their depth: later ones
 * are painted later and asked first for the pointer. Removal only sets a flag, which the walks
 * skip until DestroyRemoved erases the widget. Adopt links a child to its parent and passes the
 * canvas down, and CurrentTheme and LookOf's callers depend on that canvas.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/canvas.h"

namespace tl {
namespace {

// Shadows and outlines reach a little beyond a widget's bounds.
constexpr float kOverhangPixels = 64;

}  // namespace

void Widget::RemoveChildren() {
    for (const auto& child : children_) child->Remove();
}

void Widget::BringToFront() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Moves this widget to the end of the list, which is the top, while its siblings keep their
    // order.
    std::stable_partition(siblings.begin(), siblings.end(),
                          [this](const auto& sibling) { return sibling.get() != this; });
}

Widget* Widget::Find(std::string_view path) {
    return Search(path, false);
}

Widget* Widget::FindShown(std::string_view path) {
    return IsShown() ? Search(path, true) : nullptr;
}

std::vector<Widget*> Widget::FindTagged(std::string_view wanted) {
    std::vector<Widget*> found;
    for (Widget* child : Children()) {
        if (child->tag == wanted) found.push_back(child);
        for (Widget* below : child->FindTagged(wanted)) found.push_back(below);
    }
    return found;
}

std::vector<Widget*> Widget::Children() const {
    std::vector<Widget*> living;
    for (const auto& child : children_) {
        if (!child->removed_) living.push_back(child.get());
    }
    return living;
}

bool Widget::IsShown() const {
    return IsActive() && (!parent_ || parent_->IsShown());
}

bool Widget::IsEnabled() const {
    return enabled && (!parent_ || parent_->IsEnabled());
}

void Widget::Click() {
    if (!IsEnabled()) return;
    // The theme's handler runs first, then the class's own reaction, then onClick. Without a
    // canvas there is no theme to ask, so that step is skipped.
    if (IsControl() && canvas_) Notify(CurrentTheme().onClick);
    Clicked();
    Notify(onClick);
}

const Theme& Widget::CurrentTheme() const {
    return canvas_->theme;
}

const Look& Widget::LookOf(const Skin& skin) const {
    if (!IsEnabled()) return skin.disabled;
    // The pressed look gives way once the pointer leaves, except on a widget that takes drags,
    // which keeps it until it is let go.
    if (pressed_ && (hovered_ || TakesDrags())) return skin.pressed;
    return hovered_ ? skin.hover : skin.normal;
}

void Widget::Adopt(std::unique_ptr<Widget> child) {
    Widget& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    // It may have moved since it took in its own children.
    for (const auto& grandchild : adopted.children_) grandchild->parent_ = &adopted;
    if (canvas_) adopted.JoinCanvas(canvas_);
    // Comes last, so that the callback finds parent and canvas in place. The exchange empties the
    // field before the call, so it runs once.
    if (adopted.onAdopted_) std::exchange(adopted.onAdopted_, nullptr)(adopted);
}

void Widget::JoinCanvas(Canvas* canvas) {
    canvas_ = canvas;
    for (const auto& child : children_) child->JoinCanvas(canvas);
}

// Searches breadth first, so a nearer match wins over a deeper one. For "Settings/Back" it looks
// for a widget with that whole name or for one named "Settings", below which it then seeks "Back".
// If that fails, the walk goes on. A hidden candidate is dropped with its whole subtree when
// shownOnly is set.
Widget* Widget::Search(std::string_view path, bool shownOnly) {
    const std::size_t slash = path.find('/');
    std::vector<Widget*> queue = Children();
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Widget& candidate = *queue[next];
        if (shownOnly && !candidate.visible) continue;
        if (candidate.name == path) return &candidate;
        if (slash != path.npos && candidate.name == path.substr(0, slash)) {
            if (Widget* below = candidate.Search(path.substr(slash + 1), shownOnly)) return below;
        }
        for (Widget* child : candidate.Children()) queue.push_back(child);
    }
    return nullptr;
}

bool Widget::TakesPresses() const {
    return IsControl() || TakesDrags() || onClick || onPress || onRelease;
}

bool Widget::BlocksPointer() const {
    return pointerRule == PointerRule::Block || TakesPresses() || onEnter || onExit || background.IsVisible();
}

Widget* Widget::WidgetAt(Vec2 point) {
    if (!IsActive() || pointerRule == PointerRule::Ignore) return nullptr;
    const bool inside = Bounds().Contains(point);
    if (clipsChildren && !inside) return nullptr;
    // From the topmost child down. Children are asked even when the point lies outside this
    // widget, since without clipping they may reach beyond it.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Widget* hit = (*child)->WidgetAt(point)) return hit;
    }
    return inside && BlocksPointer() ? this : nullptr;
}

void Widget::CollectKeyAnswerers(const Input& input, std::vector<Widget*>& answerers) {
    if (!IsActive() || !enabled) return;
    // Drops the answerers gathered so far, which are ancestors and earlier siblings with their
    // subtrees. Widgets visited later still join the list.
    if (modal) answerers.clear();
    if (AnswersKeys(input)) answerers.push_back(this);
    for (const auto& child : children_) child->CollectKeyAnswerers(input, answerers);
}

void Widget::CollectAreasKeptClear(std::vector<Rect>& areas) const {
    if (!IsActive()) return;
    if (keepsWorldLabelsOff) areas.push_back(Bounds());
    for (const auto& child : children_) child->CollectAreasKeptClear(areas);
}

void Widget::RefreshTree() {
    // Runs for a hidden widget too, so the handler can show it again; visibility is therefore
    // tested afterwards.
    if (onFrame && !removed_) onFrame(*this);
    if (!IsActive()) return;
    Refresh();
    // By index, because a handler may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshTree();
}

void Widget::DestroyRemoved() {
    std::erase_if(children_, [](const auto& child) { return child->removed_; });
    for (const auto& child : children_) child->DestroyRemoved();
}

void Widget::Paint(Painter& painter, const Transform& toScreen) {
    if (!IsActive() || opacity <= 0 || scale <= 0) return;
    const Painter::State outer = painter.state;
    // transform_ already leads from the box to the canvas, ancestors included. That is why the
    // children below are given toScreen and not this combined transform.
    painter.state.transform = toScreen.Around(transform_);
    painter.state.opacity *= opacity;

    // Only this widget's own drawing is skipped when out of sight; its children are still visited,
    // as they may lie elsewhere.
    const bool inSight = !painter.state.transform.Apply(box_).Grown(kOverhangPixels).Overlap(outer.clip).Empty();
    if (inSight && background.IsVisible()) painter.DrawBox(box_, background);
    if (inSight) PaintContent(painter);

    // Saved before clipping and fading, so that PaintOverChildren draws without either of them.
    const Painter::State own = painter.state;
    if (clipsChildren) painter.ClipTo(box_);
    if (IsControl() && !IsEnabled()) painter.state.opacity *= disabledOpacity.value_or(CurrentTheme().disabledOpacity);
    for (const auto& child : children_) child->Paint(painter, toScreen);
    painter.state = own;
    PaintOverChildren(painter);
    painter.state = outer;
}

}  // namespace tl
