/*
 * Passes the events of the match on to the view of the thing concerned, and updates the views once
 * for each call of Update. Views are found by the address of their thing, and an event for a thing
 * without a view is passed over. The hovered view is remembered by a pointer into the same map, so
 * it has to be let go before its view is erased.
 */
#include "view/thing_views.h"

#include "content/thing_type.h"
#include "core/general.h"
#include "things/thing.h"
#include "view/stage.h"

namespace tl {

// In the match's order, which is steady, so that two things on one line never swap places.
void ThingViews::Update(const ViewFrame& frame) {
    for (const Thing* thing : stage_.general.allThings) {
        if (ThingView* view = Find(thing)) view->Update(frame);
    }
}

// The result stays good while other views come and go, because an unordered_map does not move its
// elements; it ends when this thing's view is erased.
ThingView* ThingViews::Find(const Thing* thing) {
    const auto found = views_.find(thing);
    return found == views_.end() ? nullptr : &found->second;
}

void ThingViews::SetHovered(const Thing* thing) {
    // The old mark goes first, so that hovering the same thing again leaves it marked. Null simply
    // clears the hover.
    if (hovered_) hovered_->isHovered = false;
    hovered_ = Find(thing);
    if (hovered_) hovered_->isHovered = true;
}

void ThingViews::OnMatchClearing() {
    hovered_ = nullptr;
    views_.clear();
}

void ThingViews::OnThingCreated(const Thing& thing) {
    // The view is built in place, and a second call for the same thing would keep the first view.
    views_.try_emplace(&thing, thing, stage_, effects_);
}

void ThingViews::OnThingDestroyed(const Thing& thing) {
    // This must come before the erase, while Find can still tell whether the hovered view is the
    // one that goes.
    if (hovered_ == Find(&thing)) hovered_ = nullptr;
    views_.erase(&thing);
}

void ThingViews::OnThingFell(const Thing& thing) {
    if (ThingView* view = Find(&thing); view && thing.thingType->canCreateDeadThing) view->DropParticles();
}

void ThingViews::OnThingAttacked(const Thing& attacker, const Thing& /*target*/) {
    if (ThingView* view = Find(&attacker)) view->Strike();
}

void ThingViews::OnThingHit(const Thing& thing) {
    if (ThingView* view = Find(&thing)) view->FlashVisualsForDamage();
}

void ThingViews::OnThingHealed(const Thing& thing) {
    if (ThingView* view = Find(&thing)) view->FlashVisualsForHealing();
}

void ThingViews::OnThingHarvested(const Thing& worker, const Thing& node) {
    if (ThingView* view = Find(&worker)) {
        view->Strike();
        view->Tilt(14);
    }
    if (ThingView* view = Find(&node); view && !node.thingType->isBuilding) view->Tilt(7);
}

void ThingViews::OnExtraLifeGained(const Thing& thing, const V2Int& from) {
    if (ThingView* view = Find(&thing)) view->CreateOrb(from);
}

}  // namespace tl
