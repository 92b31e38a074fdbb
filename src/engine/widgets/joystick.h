#pragma once

#include "engine/widgets/fluent.h"

namespace tl {

// A knob that is dragged from the middle of its base and springs back.
class Joystick : public Fluent<Joystick> {
public:
    Joystick();

    // Each from -1 to 1; right and UP are positive, as in the world.
    Vec2 Axes() const { return axes_; }

protected:
    void PaintContent(Painter& painter) override;
    bool IsControl() const override { return true; }
    bool TakesDrags() const override { return true; }
    void Dragged(Vec2 point) override;
    void Released() override { axes_ = {}; }

private:
    float Reach() const;

    Vec2 axes_;
};

}  // namespace tl
