/*
 * Shares one pointer out among the widgets. Route updates hovering first, then the wheel, then a
 * new press, and last holds or releases the pressed widget, so a click is judged by the current
 * hover. The pressed widget keeps the pointer even when it moves off. Both hovered_ and pressed_
 * hold bare pointers, so a widget must not be destroyed while it is in them.
 */
#include "engine/widgets/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/widget.h"
#include "platform/input.h"

namespace tl {
namespace {

// A finger wanders this far in a tap.
constexpr float kDragThreshold = 14;

Widget* Nearest(Widget* widget, bool (Widget::*qualifies)() const) {
    while (widget && !(widget->*qualifies)()) widget = widget->Parent();
    return widget;
}

bool Holds(const std::vector<Widget*>& widgets, const Widget* widget) {
    return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

}  // namespace

void PointerRouter::Route(const Input& input, Vec2 pointer, Widget* hit) {
    Hover(hit);
    Widget* list = input.Wheel() != 0 ? Nearest(hit, &Widget::Scrolls) : nullptr;
    if (list) list->Wheeled(input.Wheel());

    if (input.PointerPressed()) {
        Widget* target = Nearest(hit, &Widget::TakesPresses);
        // A disabled row does nothing itself, but its list can still be dragged by it.
        if (target && !target->IsEnabled()) target = Nearest(target, &Widget::Scrolls);
        if (target && target->IsEnabled()) Press(target, pointer);
    }
    // A widget disabled while held still gets its release, but no click.
    if (pressed_ && !pressed_->IsEnabled()) Release(false);
    if (pressed_) input.PointerHeld() ? Hold(pointer) : Release(true);
}

bool PointerRouter::DropOneHidden() {
    if (pressed_ && !pressed_->IsShown()) {
        Release(false);
    } else if (!hovered_.empty() && !hovered_.front()->IsShown()) {
        // The ancestors stay in the chain, so only the hidden widget is told that the pointer
        // left.
        Hover(hovered_.front()->Parent());
    } else {
        return false;
    }
    return true;
}

bool PointerRouter::IsDragging() const {
    return pressed_ && pressed_->TakesDrags();
}

void PointerRouter::Hover(Widget* hit) {
    std::vector<Widget*> chain;
    for (Widget* widget = hit; widget; widget = widget->Parent()) chain.push_back(widget);
    for (Widget* widget : std::exchange(hovered_, chain)) {
        if (Holds(chain, widget)) continue;
        widget->hovered_ = false;
        Notify(widget->onExit);
    }
    // The chain runs from the inside out; walking it backwards lets a parent hear of entering
    // before its child.
    for (auto widget = chain.rbegin(); widget != chain.rend(); ++widget) {
        if (!std::exchange((*widget)->hovered_, true)) Notify((*widget)->onEnter);
    }
}

void PointerRouter::Press(Widget* target, Vec2 point) {
    pressed_ = target;
    pressPoint_ = point;
    target->pressed_ = true;
    target->Pressed(target->transform_.Undo(point));
    Notify(target->onPress);
}

void PointerRouter::Hold(Vec2 pointer) {
    if (!pressed_->TakesDrags() && std::abs(pointer.y - pressPoint_.y) > kDragThreshold) {
        if (Widget* list = Nearest(pressed_, &Widget::Scrolls)) {
            Release(false);
            // Pressed at the first point, not the current one, so the Dragged below also covers
            // the distance already moved: after 15 down, the list moves by 15.
            Press(list, pressPoint_);
        }
    }
    pressed_->Dragged(pressed_->transform_.Undo(pointer));
}

void PointerRouter::Release(bool mayClick) {
    // Cleared before the handlers run, so they find nothing held.
    Widget& widget = *std::exchange(pressed_, nullptr);
    widget.pressed_ = false;
    widget.Released();
    Notify(widget.onRelease);
    // Hovering includes ancestors, so a release over a button's child still clicks the button.
    if (mayClick && widget.hovered_ && !widget.TakesDrags()) widget.Click();
}

}  // namespace tl
