/*
 * Turns a value into a place on the track and a drag back into a value, both by the same Track.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/theme.h"

namespace tl {
namespace {

constexpr Vec2 kNaturalSize{320, 44};
constexpr float kHandleSize = 34;
constexpr float kTrackHeight = 14;

}  // namespace

Vec2 Slider::MeasureContent(float) {
    return kNaturalSize;
}

void Slider::PaintContent(Painter& painter) {
    const Theme& theme = CurrentTheme();
    const Rect track = Track();
    const float share = maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0F, 1.0F) : 0;
    const Rect filled{track.x, track.y, track.width * share, track.height};
    painter.DrawBox(track.Grown(kTrackHeight / 2), theme.track);
    if (IsEnabled()) painter.DrawBox(filled.Grown(kTrackHeight / 2), theme.trackFill);
    painter.DrawBox(Rect::Around(filled.Max(), {kHandleSize, kHandleSize}), LookOf(theme.handle));
}

void Slider::Dragged(Vec2 point) {
    const Rect track = Track();
    float chosen = (point.x - track.x) / std::max(1.0F, track.width) * (maxValue - minValue);
    // Steps count from minValue. From 5 to 20 by 4, an offset of 7 rounds to 8 and gives 13; an
    // offset of 15 rounds to 16, and the limit below makes it 20, which is off the steps.
    if (step > 0) chosen = std::round(chosen / step) * step;
    chosen = std::max(minValue, std::min(minValue + chosen, maxValue));
    // The value is stored before the handler runs, and a drag within the same step notifies no
    // one.
    if (std::exchange(value, chosen) != chosen) Notify(onChange, chosen);
}

// The line that the handle's centre moves along.
Rect Slider::Track() const {
    return Rect::Around(ContentBox().Centre(), {ContentBox().width - kHandleSize, 0});
}

}  // namespace tl
