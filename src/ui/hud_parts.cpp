#include "ui/hud_parts.h"

#include <utility>

#include "engine/engine.h"
#include "view/map_space.h"
#include "view/stage.h"

namespace tl {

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
