/*
 * Runs the placing of things on the map, either a kind being bought (thingType) or free units
 * (thingsType, while IsCanChose is set). Press tries the free units first and then a purchase.
 * OnWorldRefreshed repeats the purchase while the press is held, and Show draws the ghost under
 * the pointer. Orders go through General, and a refused purchase ends the placement. Click may
 * call Clear, so thingType can be null after it and has to be tested again.
 */
#include "ui/creating_thing.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/thing_type.h"
#include "core/action_rules.h"
#include "core/general.h"
#include "engine/engine.h"
#include "platform/log.h"
#include "ui/hud_parts.h"
#include "ui/map_pointer.h"
#include "ui/selection.h"
#include "ui/ui_links.h"
#include "view/colors.h"
#include "view/match_view.h"
#include "view/stage.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kHoldBeforeRepeating = 500;
constexpr int kHoldPerExtraBuy = 2000;
constexpr int kMostBuysPerStep = 10;

Image Ghost() {
    return Image().Named("CreatingThing").Hidden().At(anchor::kTopLeft).Opacity(0.8F);
}

}  // namespace

CreatingThing::CreatingThing(Stage& stage, MatchView& view, const UiLinks& links, const MapPointer& pointer,
                             Selection& selection, Widget& layer, Widget& buttonParent)
    : stage_(stage), view_(view), links_(links), pointer_(pointer), selection_(selection), image_(layer.Add(Ghost())) {
    // Depends on thingType alone, so the button does not appear for free units.
    buttonParent.Add(RoundButton(stage, "CancelButton", "ui/icon_cancel", "hud_cancel_placement", 96)
                         .VisibleWhen([this] { return thingType != nullptr; })
                         .OnClick([this] { CancelOnclcik(); }));
}

// True means that the press was used up, even if the place was unfit and nothing was ordered.
bool CreatingThing::Press() {
    if (PlaceFreeUnits()) return true;
    if (!thingType) return false;
    Click();
    return true;
}

bool CreatingThing::PlaceFreeUnits() {
    General& general = stage_.general;
    // Whoever sets IsCanChose must have set thingsType before, as it is dereferenced next.
    if (!IsCanChose || general.isWatchingReplay) return false;
    const ThingReward reward{thingsType->id, thingsCount, pointer_.mouseWorldPos};
    // On a refusal IsCanChose stays set, so a later press can try again, and this press goes on to
    // a purchase if there is one.
    if (!general.GrantReward(reward)) return false;

    stage_.log.Info("进来没有++++{}", reward.count);
    selection_.SelectRemoveAllOrder();
    IsCanChose = false;
    Clear();
    return true;
}

void CreatingThing::OnWorldRefreshed() {
    const int step = stage_.general.dTime;
    // Letting go, leaving the map or ending the placement starts the count from zero.
    holdDownDuration_ = thingType && pointer_.HeldOnMap() ? holdDownDuration_ + step : 0;
    // The wait is 500, or two steps if that is longer. With steps of 400 it is 800, so a short
    // press that happens to span a long step does not buy twice.
    if (holdDownDuration_ <= std::max(2 * step, kHoldBeforeRepeating)) return;
    // Held for 600, the division gives 0 and the clamp makes it 1. At 5000 it is 2 buys a step,
    // and from 20000 on it stays at 10.
    const int buys = std::clamp(holdDownDuration_ / kHoldPerExtraBuy, 1, kMostBuysPerStep);
    for (int i = 0; i < buys && thingType; ++i) Click();
}

void CreatingThing::Click() {
    // Walls snap to a point of the closest tract and need none under the pointer. Other kinds do,
    // and without one nothing is ordered.
    if (thingType->isWall) {
        BuyWall();
    } else if (pointer_.currentTract) {
        BuyAtPointer();
    }
    // The one just ordered is not paid for yet.
    if (thingType && !HasResourcesToBuy(*stage_.general.locallyControlledPlayer, *thingType, 2)) Clear();
}

void CreatingThing::BuyWall() {
    General& general = stage_.general;
    const Player& you = *general.locallyControlledPlayer;
    const WallPoint* place = FreeWallPoint();
    // The tract asked is the wall point's own, which may differ from the one under the pointer. An
    // unfit place is passed over silently and the placement goes on.
    if (!place || place->tract->IsValidForBuyingForPlayer(you, thingType) != BuyCheck::Valid) return;
    // After a successful order the wall stays on the cursor, without Shift or multiBuild.
    if (!general.AddOrderBuy(place->currentPos, *thingType, *place->tract, place, you)) Clear();
}

void CreatingThing::BuyAtPointer() {
    General& general = stage_.general;
    const Player& you = *general.locallyControlledPlayer;
    const V2Int point = pointer_.mouseWorldPos;
    const auto object = [&](const auto& subject, std::string_view key) {
        view_.CreateFlyingLabel(point, fmt::format("{} {}", subject, stage_.Phrase(key)), kWhite);
    };

    switch (pointer_.currentTract->IsValidForBuyingForPlayer(you, thingType)) {
        case BuyCheck::Valid: {
            stage_.sound.PlaySound(stage_.sound.createSound);
            // Has to precede the order below, whose Clear sets thingType to null.
            links_.thingTrained(*thingType, point);
            const bool wantsMore = thingType->multiBuild || stage_.engine.platform.input.ShiftHeld();
            // The order stands first in the condition, so it is given whether or not the player
            // wants more.
            if (!general.AddOrderBuy(point, *thingType, *pointer_.currentTract, nullptr, you) || !wantsMore) Clear();
            break;
        }
        case BuyCheck::WrongTerrain: object(thingType->name, "other_can_only_spawn_in_water"); break;
        case BuyCheck::TooMany:
            // The label starts with the limit itself, so this case needs a kind that has one.
            object(*thingType->maxCountToSpawnInTract, "other_no_more_allowed_to_be_built_per_tract");
            break;
        case BuyCheck::NotOwner: break;
    }
}

// Null if the nearest point already carries a thing; no other point is tried. The result is
// borrowed, not owned.
const WallPoint* CreatingThing::FreeWallPoint() const {
    const WallPoint& nearest = pointer_.currentClosestTract->WallPointClosestToPoint(pointer_.mouseWorldPos);
    return nearest.thing ? nullptr : &nearest;
}

// Decides only the tint of the ghost. The placing itself makes its own checks.
bool CreatingThing::IsAllowedHere() const {
    const Tract* tract = pointer_.currentTract;
    if (!tract) return false;
    if (IsCanChose) return tract->owner->canDiscover;
    return tract->IsValidForBuyingForPlayer(*stage_.general.locallyControlledPlayer, thingType) == BuyCheck::Valid;
}

void CreatingThing::Show() {
    const ThingType* type = IsCanChose ? thingsType : thingType;
    image_.visible = type && pointer_.IsAiming();
    // Stands before the return, so the build cursor also shows while the ghost is hidden.
    if (thingType && !stage_.general.isPaused) stage_.cursors.SetCursorBuild();
    if (!image_.visible) return;

    const Engine& engine = stage_.engine;
    const WallPoint* wallPoint = type->isWall ? FreeWallPoint() : nullptr;
    image_.sprite = stage_.pictures.Of(*type).land.still;
    // The sprite and the widget measure the pivot's height from opposite ends: 0.25 becomes 0.75.
    image_.pivot = {image_.sprite.pivot.x, 1 - image_.sprite.pivot.y};
    image_.offset = MapToCanvas(stage_, wallPoint ? wallPoint->currentPos : pointer_.mouseWorldPos);
    // As large as it will stand there.
    image_.scale = engine.camera.PixelsPerUnit() / kPixelsPerUnit / engine.canvas.PixelsPerUnit();
    image_.tint = IsAllowedHere() ? kWhite : kColorCantHere;
}

// Unlike Clear alone, this gives up the free units as well.
void CreatingThing::OnMatchClearing() {
    IsCanChose = false;
    Clear();
}

void CreatingThing::Clear() {
    thingType = nullptr;
    holdDownDuration_ = 0;
    // Resets only the build cursor, so one set for another purpose stays.
    if (stage_.cursors.Type() == CursorType::Build) stage_.cursors.SetCursorDefault();
}

}  // namespace tl
