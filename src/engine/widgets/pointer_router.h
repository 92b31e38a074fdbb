#pragma once

#include <vector>

#include "platform/vec2.h"

namespace tl {

class Input;
class Widget;

// Turns the pointer into the widgets' entering, leaving, pressing, dragging, clicking and scrolling.
class PointerRouter {
public:
    // `hit` is the topmost widget under the pointer, if any.
    void Route(const Input& input, Vec2 pointer, Widget* hit);
    // Lets go of a widget that has been hidden or removed; false when it holds none.
    bool DropOneHidden();
    bool IsDragging() const;

private:
    void Hover(Widget* hit);
    void Press(Widget* target, Vec2 point);
    void Hold(Vec2 pointer);
    void Release(bool mayClick);

    std::vector<Widget*> hovered_;  // the hit widget and its ancestors
    Widget* pressed_ = nullptr;
    Vec2 pressPoint_;
};

}  // namespace tl
