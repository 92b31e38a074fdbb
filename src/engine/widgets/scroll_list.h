#pragma once

#include "engine/widgets/fluent.h"

namespace tl {

// A column that scrolls by wheel, by dragging and by its bar. Limit it with Height, MaxHeight or Grow.
class ScrollList : public Fluent<ScrollList> {
public:
    ScrollList();

    void ScrollToTop() { scrolled = 0; }
    // Just far enough to show a widget inside it, as last laid out.
    void Reveal(const Widget& descendant);
    float MaxScroll() const { return std::max(0.0F, contentHeight_ - ContentBox().height); }

    float scrolled = 0;  // from the top; kept within the content

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void ArrangeContent(const Rect& content) override;
    void PaintOverChildren(Painter& painter) override;
    bool TakesDrags() const override { return true; }
    bool Scrolls() const override { return MaxScroll() >= 1; }
    void Pressed(Vec2 point) override;
    void Dragged(Vec2 point) override;
    void Wheeled(float notches) override;

private:
    Rect Bar() const;
    Rect Handle() const;

    float contentHeight_ = 0;
    float lastDragY_ = 0;
    bool draggingBar_ = false;
};

}  // namespace tl
