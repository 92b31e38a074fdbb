#pragma once

#include "engine/widgets/fluent.h"

namespace tl {

// A widget that only holds others. It is unseen, and lets the pointer through, until given a background.
class Panel : public Fluent<Panel> {
public:
    explicit Panel(Flow childFlow = Flow::Stack);

    // With the theme's panel as its background.
    Panel&& Framed() { return Set(framed_, true); }

protected:
    void Refresh() override;

private:
    bool framed_ = false;
};

// Children lie over each other, centred unless placed with At or Fill.
Panel Stack();
// Children stand left to right, centred in its height.
Panel Row();
// Children stand top to bottom, as wide as it is unless they have a width of their own.
Panel Column();
Panel Grid(int columns);
// Takes up what is left of a row or column.
Panel Spacer();
// An empty square.
Panel Space(float length);

}  // namespace tl
