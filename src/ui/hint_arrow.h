#pragma once

#include "geometry/v2int.h"
#include "platform/vec2.h"

namespace tl {

class Stage;
class Widget;

// The bobbing arrow that shows a new player where to press. Apply it every frame in which it is wanted.
class HintArrow {
public:
    HintArrow(Stage& stage, Widget& layer);

    void ApplyHintArrow(const Widget& target);
    void ApplyHintArrowWorldObj(V2Int target);
    void HideHintArrow();

private:
    void PointDownAt(Vec2 tip);

    Stage& stage_;
    Widget& arrow_;
};

}  // namespace tl
