/*
 * Handles a press on the map in a fixed order: an action on a thing under the pointer, then
 * selection of the player's own thing there, and a move only if there was none. Action and move
 * share lastGameStepOfAnOrder_, so at most one of them goes out per game step. ShowFeedback works
 * apart from the presses and keeps the cursor, tooltip and move marker up to date. MapPointer must
 * have been updated before either.
 */
#include "ui/pointer_commands.h"

#include <algorithm>

#include "content/thing_type.h"
#include "core/general.h"
#include "engine/engine.h"
#include "things/thing.h"
#include "things/thing_texts.h"
#include "ui/hud_parts.h"
#include "ui/map_pointer.h"
#include "ui/selection.h"
#include "view/match_view.h"
#include "view/stage.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kDoubleClickDuration = 500;
constexpr int kMovingHereDelayMax = 500;
constexpr int kMoveRimPadding = 500;
constexpr Color kAttackMoveColor = Color::Rgb(0xFF2626);

Image MoveMarker(const Stage& stage) {
    return Image(stage.pictures.Named("ui/move_marker"))
        .Named("MovingHere")
        .Hidden()
        .At(anchor::kTopLeft)
        .Pivot(anchor::kCentre);
}

bool AttackMoveKeyForLeftClickIsPressed(const Input& input) {
    return input.ControlHeld() || input.AltHeld();
}

// Clear of the figure that stands there.
void ShowToolTipFromWorldPoint(Stage& stage, V2Int point, std::string_view text) {
    constexpr V2Int kHalfAFigure{400, 700};
    // For a point at (5000, 5000) the rectangle runs from (4800, 4650) to (5800, 6400), before
    // conversion to the canvas.
    const Rect figure =
        Rect::Between(MapToCanvas(stage, point - kHalfAFigure / 2), MapToCanvas(stage, point + kHalfAFigure * 2));
    stage.toolTip.ShowToolTip(figure, text);
}

}  // namespace

// The thing itself is among the results. It must stand in a tract.
std::vector<ThingHandle> KinInTract(const Thing& thing, Kin kin) {
    std::vector<ThingHandle> found;
    for (const Thing* other : thing.tract->things) {
        // Kinship is read from the other's side: if A lists B as a relative and B does not list A,
        // pressing B finds A too, but pressing A finds no B.
        const bool isKin =
            other->thingType == thing.thingType ||
            (kin == Kin::WithRelatives && std::ranges::count(other->thingType->relatives, thing.thingType) > 0);
        if (isKin && other->player == thing.player) found.push_back(other->handle);
    }
    return found;
}

PointerCommands::PointerCommands(Stage& stage, MatchView& view, const MapPointer& pointer, Selection& selection,
                                 Widget& layer)
    : stage_(stage), view_(view), pointer_(pointer), selection_(selection), movingHere_(layer.Add(MoveMarker(stage))) {}

void PointerCommands::Press() {
    // Read before the mode is cancelled, or an armed attack-move would be lost. The mode lasts for
    // one press, whatever that press hits.
    const bool attackMove = WantsAttackMove();
    selection_.CancelAttackMoveMode();
    LetSleepersSnore();
    if (!MouseOverActions()) MouseMovement(attackMove);
}

bool PointerCommands::MouseOverActions() {
    // The action goes out before the new selection does, so that it is the old one that heals, lifts or harvests.
    OrderAction();
    const auto& things = pointer_.lastThingsUnderMouse;
    const auto own = std::ranges::find(things, stage_.general.locallyControlledPlayer,
                                       [](const ThingHandle& thing) { return thing->player; });
    // With only foreign things here, Press goes on to try a move, which is refused if OrderAction
    // has just given an order in this game step.
    if (own == things.end()) return false;
    SelectPressed(**own);
    return true;
}

void PointerCommands::SelectPressed(const Thing& thing) {
    const int now = stage_.general.levelDuration;
    const bool isSelected = selection_.IsSelected(thing);
    // With Shift, a selected thing leaves the selection, and any other brings its kin in the tract
    // along. Neither touches the double-click memory.
    if (stage_.engine.platform.input.ShiftHeld()) {
        if (isSelected) {
            selection_.SelectRemoveOneOrder(thing);
        } else {
            SelectSameThingTypeOrRelativesInMyTract(thing, true);
        }
    } else if (isSelected && lastPressed_ == &thing && now < doubleClickDeadline_) {
        // After a first press at 10000 the deadline is 10500: a second at 10400 on the same thing
        // gets here, while one at 10500 counts as a first press again.
        SelectSameThingTypeOrRelativesInMyTract(thing, false);
    } else {
        lastPressed_ = thing.handle;
        doubleClickDeadline_ = now + kDoubleClickDuration;
        selection_.SelectOne(thing);
    }
}

void PointerCommands::SelectSameThingTypeOrRelativesInMyTract(const Thing& thing, bool addToSelection) {
    selection_.SelectList(KinInTract(thing, Kin::WithRelatives), addToSelection);
}

void PointerCommands::OrderAction() {
    General& general = stage_.general;
    const Player& you = *general.locallyControlledPlayer;
    const auto target = std::ranges::find_if(pointer_.lastThingsUnderMouse, [&](const ThingHandle& pressed) {
        return std::ranges::any_of(you.netSelectedThings,
                                   [&](const Thing* actor) { return actor->ThingCanTargetOtherThing(*pressed); });
    });
    // An order given in step 120 blocks further ones until step 121, however many frames that
    // takes.
    if (target == pointer_.lastThingsUnderMouse.end() || lastGameStepOfAnOrder_ >= general.gameStepId) return;

    lastGameStepOfAnOrder_ = general.gameStepId;
    general.AddOrderRightClickAThing(**target, you);
    view_.ShowSelectionTractFlash(**target);
    stage_.sound.PlaySoundOnScreen(stage_.sound.confirmOrderSound);
}

void PointerCommands::MouseMovement(bool attackMove) {
    General& general = stage_.general;
    // One thing that can go is enough; the order is then given for the whole selection.
    const bool anyoneCanGo = std::ranges::any_of(
        selection_.Things(), [this](const ThingHandle& thing) { return CanBeSentToPointer(*thing); });
    if (!anyoneCanGo || lastGameStepOfAnOrder_ >= general.gameStepId) return;

    lastGameStepOfAnOrder_ = general.gameStepId;
    general.AddOrderMoveAllSelected(pointer_.mouseWorldPos, *general.locallyControlledPlayer, attackMove);
    ShowMovingHere(attackMove);
}

bool PointerCommands::CanBeSentToPointer(const Thing& thing) const {
    const auto isTarget = [&](const ThingHandle& other) { return thing.ThingCanTargetOtherThing(*other); };
    // Whoever can act on something under the pointer is not sent walking there.
    return !thing.IsAsleep() && !thing.transportedBy && std::ranges::none_of(pointer_.lastThingsUnderMouse, isTarget) &&
           thing.CanMoveToPoint(pointer_.mouseWorldPos, kMoveRimPadding);
}

void PointerCommands::LetSleepersSnore() {
    for (const Thing* thing : stage_.general.allThings) {
        if (thing->IsAsleep()) view_.CreateSleepingEffect(*thing);
    }
}

bool PointerCommands::WantsAttackMove() const {
    return selection_.attackMoveModeIsActive || AttackMoveKeyForLeftClickIsPressed(stage_.engine.platform.input);
}

void PointerCommands::ShowFeedback() {
    UpdateCursorWithThingsUnderMouse();
    if (pointer_.HeldOnMap() && stage_.cursors.Type() != CursorType::Build) ShowTooltip();
    UpdateMovingHere();
}

void PointerCommands::UpdateCursorWithThingsUnderMouse() {
    ManageCursors& cursors = stage_.cursors;
    // Any other cursor was set elsewhere and is left alone.
    if (cursors.Type() != CursorType::Attack && cursors.Type() != CursorType::Default) return;

    const auto isFoe = [this](const ThingHandle& thing) {
        return thing->CanBeFoughtByPlayer(*stage_.general.locallyControlledPlayer);
    };
    // Over open ground an attack-move decides; over things it takes an attacker in the selection
    // and a foe among them.
    const bool attacks = pointer_.lastThingsUnderMouse.empty()
                             ? !selection_.IsEmpty() && WantsAttackMove()
                             : selection_.CanAttack() && std::ranges::any_of(pointer_.lastThingsUnderMouse, isFoe);
    if (attacks) {
        cursors.SetCursorAttack();
    } else {
        cursors.SetCursorDefault();
    }
}

void PointerCommands::ShowTooltip() {
    for (const ThingHandle& thing : pointer_.lastThingsUnderMouse) {
        // The player's own things and those in a tract that is not visible are passed over; the
        // first of the rest is described.
        if (thing->player == stage_.general.locallyControlledPlayer || !thing->tract->isVisible) continue;
        ShowToolTipFromWorldPoint(stage_, thing->currentPos, GetDetailsString(*thing, stage_.general));
        return;
    }
}

void PointerCommands::ShowMovingHere(bool attackMove) {
    movingHere_.offset = stage_.engine.canvas.Pointer();
    movingHere_.tint = attackMove ? kAttackMoveColor : kWhite;
    movingHereDelay_ = kMovingHereDelayMax;
}

void PointerCommands::UpdateMovingHere() {
    movingHereDelay_ = std::max(0, movingHereDelay_ - stage_.general.dTime);
    // The marker shrinks as its time runs out: 500 gives 1, 250 gives 0.5. Without the cast,
    // integer division would drop to 0 at once.
    movingHere_.scale = static_cast<float>(movingHereDelay_) / kMovingHereDelayMax;
    movingHere_.visible = movingHereDelay_ > 0;
}

void PointerCommands::OnMatchClearing() {
    // Lies below every step from 0 on; a number kept from a long match would refuse orders in a
    // new one that counts from the start.
    lastGameStepOfAnOrder_ = -1;
    movingHereDelay_ = 0;
}

}  // namespace tl
