/*
 * Turns a drag across the map into a selection of the local player's things. Begin stores the
 * first corner in world coordinates, and that stored corner is what marks a drag as under way.
 * While it is set, UpdateBoxSelect draws the box as long as the pointer is held, and on release
 * selects what lies inside and clears the corner.
 */
#include "ui/box_select.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "content/thing_type.h"
#include "core/general.h"
#include "engine/engine.h"
#include "geometry/rect_int.h"
#include "things/thing.h"
#include "ui/hud_parts.h"
#include "ui/map_pointer.h"
#include "ui/selection.h"
#include "view/stage.h"

namespace tl {
namespace {

// Compared with the diagonal of the box on screen. It only decides whether the box is drawn; a
// smaller one still selects.
constexpr float kBoxSelectMinSizeScreen = 20;

// A box takes only the foremost of these that it holds.
enum class Precedence { Fighter, Worker, Other };

Precedence PrecedenceOf(const ThingHandle& thing) {
    const ThingType& type = *thing->thingType;
    // A transporter ranks as a fighter even if it cannot attack, while full-time workers and
    // buildings never do.
    if ((type.canAttack || type.isTransporter) && !type.IsFullTimeWorker() && !type.isBuilding) {
        return Precedence::Fighter;
    }
    return type.isWorker ? Precedence::Worker : Precedence::Other;
}

Panel Visual() {
    return Stack()
        .Named("BoxSelectVisual")
        .Hidden()
        .At(anchor::kTopLeft)
        .Background(Look::Plain(kWhite.WithAlpha(0.16F), 4, kWhite))
        .IgnorePointer();
}

}  // namespace

BoxSelect::BoxSelect(Stage& stage, const MapPointer& pointer, Selection& selection, Widget& layer)
    : stage_(stage), pointer_(pointer), selection_(selection), visual_(layer.Add(Visual())) {}

void BoxSelect::Begin() {
    boxSelectStartPosWorld_ = pointer_.mouseWorldPos;
}

void BoxSelect::UpdateBoxSelect() {
    // Hidden first, so that every way out of this method except Draw leaves no box on screen.
    visual_.visible = false;
    // Pausing ends the drag for good: releasing the pointer later selects nothing.
    if (stage_.general.isPaused) boxSelectStartPosWorld_.reset();
    if (!boxSelectStartPosWorld_) return;

    if (stage_.engine.platform.input.PointerHeld()) {
        Draw();
    } else {
        SelectWithin(*boxSelectStartPosWorld_, pointer_.mouseWorldPos);
        boxSelectStartPosWorld_.reset();
    }
}

void BoxSelect::SelectWithin(V2Int corner, V2Int oppositeCorner) {
    const V2Int span = oppositeCorner - corner;
    // Works for a drag in any direction: from (30, 10) to (10, 50) the box starts at (10, 10) and
    // measures 20 by 40.
    const RectInt box{std::min(corner.x, oppositeCorner.x), std::min(corner.y, oppositeCorner.y), std::abs(span.x),
                      std::abs(span.y)};
    std::vector<ThingHandle> chosen;
    for (const Thing* thing : stage_.general.allThings) {
        const bool isYours = thing->player == stage_.general.locallyControlledPlayer;
        if (isYours && !thing->transportedBy && box.Contains(thing->currentPos)) chosen.push_back(thing->handle);
    }
    // An empty box leaves the selection as it was. The search for the minimum below also needs at
    // least one element.
    if (chosen.empty()) return;

    // The smallest value is the one declared first in Precedence, so one fighter among five
    // workers is selected alone.
    const Precedence foremost = PrecedenceOf(std::ranges::min(chosen, {}, PrecedenceOf));
    std::erase_if(chosen, [&](const ThingHandle& thing) { return PrecedenceOf(thing) != foremost; });
    selection_.SelectOnly(chosen);
}

void BoxSelect::Draw() {
    const Canvas& canvas = stage_.engine.canvas;
    const Rect box = Rect::Between(MapToCanvas(stage_, *boxSelectStartPosWorld_), canvas.Pointer());
    visual_.visible = canvas.CanvasToScreen(box.Size()).Length() > kBoxSelectMinSizeScreen;
    visual_.offset = box.Min();
    visual_.width = box.width;
    visual_.height = box.height;
}

}  // namespace tl
