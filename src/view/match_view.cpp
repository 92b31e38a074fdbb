/*
 * Builds the parts that show and sound a match, subscribes them to its events and drives them once
 * a frame. Events reach the parts through the listener in General, while Update gathers camera,
 * clock and quality into one ViewFrame and hands it to the parts that draw. The remaining methods
 * pass a request or question on to the part that holds the answer, or work it out from the thing
 * itself.
 */
#include "view/match_view.h"

#include "content/thing_type.h"
#include "core/general.h"
#include "engine/engine.h"
#include "things/thing.h"
#include "view/corpse_views.h"
#include "view/map_space.h"
#include "view/match_view_parts.h"
#include "view/stage.h"
#include "view/view_frame.h"
#include "view/wall_view.h"

namespace tl {

// Members are built in the order the struct declares them, not the order written here. Effects
// must stay declared above things and arrows, which are handed it while they are being built.
MatchView::Parts::Parts(Stage& stage)
    : sky(stage.engine, stage.pictures),
      tracts(stage.general, stage.pictures),
      ambience(stage),
      effects(stage),
      things(stage, effects),
      arrows(stage, effects),
      labels(stage),
      speech(stage),
      sounds(stage.sound, stage.general) {}

MatchView::MatchView(Stage& stage) : stage_(stage), parts_(std::make_unique<Parts>(stage)) {
    for (MatchListener* part : parts_->Listeners()) stage_.general.listener.Add(*part);
}

// The body runs before parts_ is destroyed, so each part is unsubscribed while it still exists.
// The stage must outlive this view.
MatchView::~MatchView() {
    for (MatchListener* part : parts_->Listeners()) stage_.general.listener.Remove(*part);
}

void MatchView::Update() {
    constexpr int kFullQuality = 0;
    const General& general = stage_.general;
    if (general.tracts.empty()) return;

    // A paused match is still drawn, but with no time passing for whatever runs on dTime.
    const int dTime = general.isPaused ? 0 : general.dTime;
    const ViewFrame frame{.world = stage_.engine.world,
                          .visibleRect = stage_.cameraMoves.VisibleRectWorld(),
                          .cameraDistance = stage_.cameraMoves.CameraDistance(),
                          .dTime = dTime,
                          .time = general.levelDuration,
                          .hasFullDetail = general.settings.quality == kFullQuality};
    parts_->sky.Draw(frame);
    parts_->tracts.Draw(frame);
    DrawCorpses(frame, general, stage_.pictures);
    parts_->things.Update(frame);
    parts_->arrows.Update(frame);
    parts_->effects.Update(frame);
    parts_->labels.Update(frame);
    parts_->speech.Update(frame);
}

void MatchView::SetSelected(const Thing& thing, bool isSelected) {
    if (ThingView* view = parts_->things.Find(&thing)) view->isSelected = isSelected;
}

void MatchView::SetHovered(const Thing* thing) {
    parts_->things.SetHovered(thing);
}

void MatchView::ShowSelectionTractFlash(const Thing& thing) {
    if (ThingView* view = parts_->things.Find(&thing)) view->ShowSelectionTractFlash();
}

void MatchView::CreateSleepingEffect(const Thing& thing) {
    parts_->effects.CreateSleepingEffect(thing);
}

void MatchView::CreateFlyingLabel(V2Int point, std::string text, Color color) {
    parts_->labels.Create(point, std::move(text), color);
}

bool MatchView::ColliderContainsV2Point(const Thing& thing, V2Int point) const {
    if (thing.wallPoint) return WallOutlineContains(*thing.wallPoint, point);
    // The offset is slanted before it is measured, so colliderRadius is in world units and the
    // circle is round on the screen, not on the map. An offset of 3000 map units along x counts as
    // 3; the same offset along y counts as 3 times kSlant.
    return MapToWorld(point - thing.currentPos).Length() <= thing.thingType->colliderRadius;
}

Sprite MatchView::CurrentSprite(const Thing& thing) const {
    const ThingView* view = parts_->things.Find(&thing);
    // Without a view, the type's still land picture stands in, even for a thing in water.
    return view ? view->CurrentSprite() : stage_.pictures.Of(*thing.thingType).land.still;
}

Tract* MatchView::FlagAt(V2Int point) const {
    return parts_->tracts.FlagAt(point);
}

void MatchView::SetHoveredFlag(const Tract* tract) {
    parts_->tracts.hoveredFlag = tract;
}

void MatchView::TurnOffAllTractAmbients() {
    parts_->ambience.TurnOffAllTractAmbients();
}

}  // namespace tl
