/*
 * Holds the scale, room and coordinate sums that the pieces of the interface share, and the round
 * button they use.
 */
#include "ui/hud_parts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "view/map_space.h"
#include "view/stage.h"

namespace tl {

float BulkScale(const Stage& stage) {
    // At a UI scale of 4 this is 0.5, so such a piece grows 2 times in all. Below 1 it stays at 1.
    return 1 / std::sqrt(std::max(1.0F, stage.engine.canvas.uiScale));
}

float BulkRoom(const Stage& stage) {
    // A canvas 1032 wide leaves 1000 between the margins, which at a scale of 0.5 is room for
    // 2000.
    return (stage.engine.canvas.Size().x - 2 * kHudMargin) / BulkScale(stage);
}

Vec2 MapToCanvas(const Stage& stage, V2Int point) {
    return stage.engine.canvas.ScreenToCanvas(stage.engine.camera.WorldToScreen(MapToWorld(point)));
}

Button RoundButton(Stage& stage, std::string name, std::string_view icon, std::string_view toolTipKey, float size) {
    const float iconSize = size * 0.64F;
    return Button()
        .Named(std::move(name))
        .Skinned(stage.style.roundButton)
        .Size(size, size)
        .EachFrame(stage.toolTip.OnHover(Text::Phrase(toolTipKey)))
        .With(Image(stage.pictures.Named(icon)).Size(iconSize, iconSize));
}

}  // namespace tl
