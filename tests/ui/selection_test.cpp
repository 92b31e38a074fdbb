/*
 * Drives selection with simulated presses, boxes and keys against things placed at chosen spots in
 * the home tract, then compares the selected things with the expected list. Timing is part of the
 * input: a pause between two presses or taps decides whether they count as a pair. The later tests
 * follow selections and control groups through death, capture, promotion and a new match.
 */
#include "ui/at_home.h"
#include "ui/pointer_commands.h"

namespace tl {
namespace {

using SelectionTest = AtHomeTest;

// The limit is exclusive: 500 from the tower misses and 499 hits. Neither press may turn into a
// move order.
TEST_F(SelectionTest, APressReachesJustUnderHalfAUnit) {
    const Thing& tower = Yours(kind::Tower, 0);
    ClickGround(500);
    EXPECT_EQ(Selected(), Things{});
    ClickGround(499);
    EXPECT_EQ(Selected(), Things{&tower});
    EXPECT_EQ(OrdersOf(OrderType::MoveAllSelected).size(), 0);
}

TEST_F(SelectionTest, AQuickSecondPressTakesTheKindWithItsRelatives) {
    const Thing& archer = Yours(kind::Archer, -2000);
    const Thing& master = Yours(kind::MasterArcher, 0);
    Yours(kind::Knight, 2000);

    ClickOn(archer);
    // The wait keeps the second press from pairing with the first, so it selects one archer again.
    // The third press follows at once and widens the selection to the master archer, but not to
    // the knight.
    Seconds(0.6);
    ClickOn(archer);
    EXPECT_EQ(Selected(), Things{&archer});
    ClickOn(archer);
    EXPECT_EQ(Selected(), (Things{&archer, &master}));
    // Kin::SameKind is the stricter measure: it finds the archer alone, without the master archer
    // that the quick press took.
    EXPECT_EQ(KinInTract(archer, Kin::SameKind).size(), 1);
}

TEST_F(SelectionTest, ASecondPressTakesTheKindEvenWhereTwoThingsOverlap) {
    const Thing& archer = Yours(kind::Archer, 0);
    // The knight now stands exactly on the archer, so both presses hit two things. The second must
    // widen to the other archer and not switch to the knight.
    Yours(kind::Knight, 2000).currentPos = archer.currentPos;
    const Thing& fellow = Yours(kind::Archer, -2000);

    ClickOn(archer);
    ClickOn(archer);
    EXPECT_EQ(Selected(), (Things{&archer, &fellow}));
}

TEST_F(SelectionTest, ShiftAddsAKindOrRemovesOneThing) {
    const Thing& knight = Yours(kind::Knight, -2000);
    const Thing& first = Yours(kind::Archer, 0);
    const Thing& second = Yours(kind::Archer, 2000);

    ClickOn(knight);
    KeyDown(Key::LeftShift);
    // Neither archer is selected yet, so one press brings in both. The next press hits a selected
    // archer and takes out that one alone.
    ClickOn(second);
    EXPECT_EQ(Selected(), (Things{&knight, &first, &second}));
    ClickOn(first);
    EXPECT_EQ(Selected(), (Things{&knight, &second}));
}

// Things are added one at a time and the same box is drawn again, so each new arrival competes
// with those already there: the worker displaces the tower, then the guard displaces the worker.
TEST_F(SelectionTest, ABoxPrefersFightersThenWorkersAndAnEmptyOneChangesNothing) {
    const Thing& tower = Yours(kind::Tower, -2000);
    BoxTheTract();
    EXPECT_EQ(Selected(), Things{&tower});

    const Thing& worker = Yours(kind::Worker, 0);
    BoxTheTract();
    EXPECT_EQ(Selected(), Things{&worker});

    const Thing& guard = Yours(kind::Guard, 2000);
    BoxTheTract();
    EXPECT_EQ(Selected(), Things{&guard});

    Drag(PixelOf(AtHome(-5500, 3000)), PixelOf(AtHome(-5200, 2000)));
    EXPECT_EQ(Selected(), Things{&guard});
}

TEST_F(SelectionTest, ATapWithinOneFrameDoesNotSelectWithTheLastBox) {
    Yours(kind::Guard, 0);
    BoxTheTract();
    Tap(Key::Escape);

    // Press and release are both reported before a frame runs. If the corners of the earlier box
    // were still in use, the guard would be selected again.
    platform.input.ReportPointer(PixelOf(AtHome(3000, 1000)));
    platform.input.ReportButton(true);
    platform.input.ReportButton(false);
    Frames(3);
    EXPECT_EQ(Selected(), Things{});
}

TEST_F(SelectionTest, TheBoxShowsOnceDraggedAndAPauseAbandonsIt) {
    Yours(kind::Guard, 0);
    const Vec2 start = PixelOf(AtHome(-2000, 2000));
    MoveTo(start);
    Press();
    // A drag of 19 pixels still counts as a press, so no box is drawn yet.
    MoveTo(start + Vec2{19, 0});
    EXPECT_FALSE(IsShown("BoxSelectVisual"));
    MoveTo(PixelOf(AtHome(2000, -2000)));
    EXPECT_TRUE(IsShown("BoxSelectVisual"));

    Tap(Key::P);
    Release();
    EXPECT_FALSE(IsShown("BoxSelectVisual"));
    EXPECT_TRUE(Local().IsEmpty());
}

TEST_F(SelectionTest, TheDeadTheCapturedAndTheLastMatchsThingsLeave) {
    Thing& dead = Yours(kind::Guard, -2000);
    Thing& captured = Yours(kind::Guard, 0);
    const Thing& loyal = Yours(kind::Guard, 2000);
    BoxTheTract();
    Tap(Key::Q);
    Frames(2);
    dead.DestroyDetailed({});
    captured.ChangePlayerTo(*general.players[slot::Monsters]);
    EXPECT_EQ(Selected(), Things{&loyal});

    KeyDown(Key::G);
    Tap(Key::Digit4);
    StartMatch();
    EXPECT_EQ(Selected(), Things{});
    EXPECT_FALSE(Local().attackMoveModeIsActive);
    EXPECT_TRUE(layers.manageUI.ControlGroups()[4].empty());
}

TEST_F(SelectionTest, AGroupIsRecalledWithoutItsDeadAndTwiceCentresTheCamera) {
    Thing& dead = Yours(kind::Guard, -2000);
    // Placed away from the centre, so that moving the camera to it can be told apart from leaving
    // the camera where it was.
    const Thing& alive = Yours(kind::Guard, 3000, 1000);
    BoxTheTract();
    KeyDown(Key::LeftControl);
    Tap(Key::Digit1);
    Tap(Key::Escape);
    Tap(Key::Digit1);  // with nothing selected the group keeps its members
    KeyUp(Key::LeftControl);
    dead.DestroyDetailed({});
    const Vec2 camera = stage.cameraMoves.Position();

    Tap(Key::Digit1);
    // Group 2 is empty, and recalling it leaves the selection alone. This tap and the wait after
    // it also keep the next tap on 1 from counting as the second of a pair.
    Tap(Key::Digit2);
    EXPECT_EQ(Selected(), Things{&alive});
    Seconds(0.3);
    Tap(Key::Digit1);
    EXPECT_EQ(stage.cameraMoves.Position(), camera);
    Tap(Key::Digit1);
    EXPECT_LT(stage.cameraMoves.DistanceFromV2Point(alive.currentPos), 0.1);
}

TEST_F(SelectionTest, ASuccessorTakesOverTheSelectionAndTheGroups) {
    Thing& archer = Yours(kind::Archer, 0);
    ClickOn(archer);
    KeyDown(Key::G);
    Tap(Key::Digit1);
    Tap(Key::Digit3);
    KeyUp(Key::G);

    archer.GainXp(archer.xpMax);
    Frames();
    // Promotion is checked through whatever is selected now, not through the old archer reference,
    // because another thing may have taken its place.
    const Things selected = Selected();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0]->thingType->id, kind::MasterArcher);
    for (const int group : {1, 3}) EXPECT_EQ(layers.manageUI.ControlGroups()[group].back().Get(), selected[0]);
    EXPECT_TRUE(layers.manageUI.ControlGroups()[2].empty());
}

}  // namespace
}  // namespace tl
