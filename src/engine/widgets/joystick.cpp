/*
 * Turns a drag into axes with y up, flipping y both when reading the pointer and when placing the
 * knob.
 */
#include "engine/widgets/joystick.h"

#include "engine/widgets/theme.h"

namespace tl {
namespace {

constexpr float kNaturalSize = 200;
constexpr float kKnobShare = 0.42F;
constexpr Vec2 kFlipY{1, -1};

}  // namespace

Joystick::Joystick() {
    Size(kNaturalSize, kNaturalSize);
}

void Joystick::PaintContent(Painter& painter) {
    painter.DrawBox(Box(), CurrentTheme().joystickBase);
    painter.DrawBox(Rect::Around(Box().Centre() + axes_ * kFlipY * Reach(), Box().Size() * kKnobShare),
                    CurrentTheme().joystickKnob);
}

void Joystick::Dragged(Vec2 point) {
    const Vec2 pull = (point - Box().Centre()) * kFlipY / Reach();
    // Only a pull longer than 1 is cut to length 1: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4)
    // stays.
    axes_ = pull / std::max(1.0F, pull.Length());
}

float Joystick::Reach() const {
    return Box().width * (1 - kKnobShare) / 2;
}

}  // namespace tl
