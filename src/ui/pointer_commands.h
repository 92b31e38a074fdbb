#pragma once

#include <vector>

#include "core/match_listener.h"
#include "things/handle.h"

namespace tl {

class Image;
class MapPointer;
class MatchView;
class Selection;
class Stage;
class Widget;

enum class Kin { SameKind, WithRelatives };

// The owner's things of that thing's kind in its tract.
std::vector<ThingHandle> KinInTract(const Thing& thing, Kin kin);

// Turns a press on the map into a selection, an action on a thing or a move.
class PointerCommands : public MatchListener {
public:
    PointerCommands(Stage& stage, MatchView& view, const MapPointer& pointer, Selection& selection, Widget& layer);

    void Press();
    // The cursor, the move marker, and the details of a foreign thing for as long as it is pressed.
    void ShowFeedback();

    void OnMatchClearing() override;

private:
    // Whether the press was on one of the player's own things.
    bool MouseOverActions();
    void SelectPressed(const Thing& thing);
    void SelectSameThingTypeOrRelativesInMyTract(const Thing& thing, bool addToSelection);
    void OrderAction();
    void MouseMovement(bool attackMove);
    bool CanBeSentToPointer(const Thing& thing) const;
    void LetSleepersSnore();
    bool WantsAttackMove() const;

    void UpdateCursorWithThingsUnderMouse();
    void ShowTooltip();
    void ShowMovingHere(bool attackMove);
    void UpdateMovingHere();

    Stage& stage_;
    MatchView& view_;
    const MapPointer& pointer_;
    Selection& selection_;
    Image& movingHere_;
    int movingHereDelay_ = 0;
    ThingHandle lastPressed_;
    int doubleClickDeadline_ = 0;
    int lastGameStepOfAnOrder_ = -1;
};

}  // namespace tl
