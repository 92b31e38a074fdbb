/*
 * Moves a single arrow so that its tip points at a widget or at a place on the map. Both ways end
 * in PointDownAt, which also shows it, so the last call in a frame decides where it stands.
 */
#include "ui/hint_arrow.h"

#include <cmath>

#include "engine/engine.h"
#include "ui/hud_parts.h"
#include "view/stage.h"

namespace tl {

HintArrow::HintArrow(Stage& stage, Widget& layer)
    : stage_(stage),
      arrow_(layer.Add(Image(stage.pictures.Named("ui/hint_arrow"))
                           .Named("HintArrow")
                           .Hidden()
                           .Height(96)
                           .Rotation(180)
                           .At(anchor::kTopLeft)
                           .Pivot(anchor::kBottom))) {}

void HintArrow::ApplyHintArrow(const Widget& target) {
    const Rect bounds = target.Bounds();
    // A widget with empty bounds leaves the arrow as it was. Otherwise the tip goes to the middle
    // of the top edge.
    if (!bounds.Empty()) PointDownAt({bounds.Centre().x, bounds.y});
}

void HintArrow::ApplyHintArrowWorldObj(V2Int target) {
    PointDownAt(MapToCanvas(stage_, target));
}

void HintArrow::HideHintArrow() {
    arrow_.visible = false;
}

void HintArrow::PointDownAt(Vec2 tip) {
    constexpr float kBobHeight = 18;
    constexpr double kBobSpeed = 3.5;
    // The absolute value keeps this between 0 and 1, so the arrow bounces up to 18 units above the
    // tip and never sinks below it.
    const auto bob = static_cast<float>(std::abs(std::sin(stage_.engine.time.Seconds() * kBobSpeed)));
    arrow_.offset = {tip.x, tip.y - bob * kBobHeight};
    arrow_.visible = true;
}

}  // namespace tl
