#pragma once

#include "engine/widgets/fluent.h"

namespace tl {

// A number chosen by dragging a handle along a track.
class Slider : public Fluent<Slider> {
public:
    Slider(float least, float most) : minValue(least), maxValue(most), value(least) {}

    Slider&& Value(float number) { return Set(value, number); }
    Slider&& Step(float size) { return Set(step, size); }
    Slider&& OnChange(std::function<void(float)> handler) { return Set(onChange, std::move(handler)); }

    float minValue;
    float maxValue;
    float value;
    float step = 0;                       // any value when 0
    std::function<void(float)> onChange;  // for the player's changes only

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void PaintContent(Painter& painter) override;
    bool IsControl() const override { return true; }
    bool TakesDrags() const override { return true; }
    void Dragged(Vec2 point) override;

private:
    Rect Track() const;
};

}  // namespace tl
