/*
 * Gives commands to a selection by mouse, key and button, and checks the orders, cursors, camera
 * moves and pauses that result. A press on the ground becomes a single move order for the whole
 * selection, and a press on a thing may become an action on it. Since orders act on the match's
 * own copy of the selection, tests run two frames between selecting and commanding where the
 * outcome depends on it.
 */
#include "ui/at_home.h"

namespace tl {
namespace {

struct CommandsTest : AtHomeTest {
    // A move order carries the attack flag in i1. There must already be such an order, as back()
    // on an empty list is undefined.
    bool LastMoveAttacks() { return OrdersOf(OrderType::MoveAllSelected).back().i1 == 1; }
    Color MarkerTint() { return dynamic_cast<Image&>(Shown("MovingHere")).tint; }
};

TEST_F(CommandsTest, APressOnTheGroundSendsTheWholeSelectionWithOneOrder) {
    const Thing& guard = Yours(kind::Guard, -2000);
    Yours(kind::Guard, -1000);
    BoxTheTract();

    ClickGround(-4000, 4000);  // in the sky
    Click("Wood");
    EXPECT_EQ(OrdersOf(OrderType::MoveAllSelected).size(), 0);

    ClickGround(3000, -1000);
    EXPECT_EQ(MarkerTint(), kWhite);
    // Two guards are selected, yet there is one order, not one for each of them.
    EXPECT_EQ(OrdersOf(OrderType::MoveAllSelected).size(), 1);
    EXPECT_FALSE(LastMoveAttacks());
    Seconds(5);
    EXPECT_LT(V2Int::Distance(guard.currentPos, AtHome(3000, -1000)), 1000);
    EXPECT_FALSE(IsShown("MovingHere"));
}

TEST_F(CommandsTest, AttackMoveLastsForOnePressAndComesByKeyButtonOrModifier) {
    ClickOn(Yours(kind::Guard, -3000));

    Tap(Key::Q);
    MoveTo(PixelOf(AtHome(2000)));
    EXPECT_EQ(platform.screen.cursor, "img/ui/cursor_attack");
    ClickGround(2000);
    EXPECT_NE(MarkerTint(), kWhite);
    EXPECT_TRUE(LastMoveAttacks());
    // No key this time: the press before has used up the attack mode.
    ClickGround(2500);
    EXPECT_FALSE(LastMoveAttacks());

    Click("AttackMove");
    ClickGround(2000);
    EXPECT_TRUE(LastMoveAttacks());

    Click("AttackMove");
    // A press on the interface also uses up the mode, so the next one on the ground is a plain
    // move.
    Click("ZoomMinus");
    ClickGround(2000);
    EXPECT_FALSE(LastMoveAttacks());

    KeyDown(Key::RightAlt);
    ClickGround(2000);
    EXPECT_TRUE(LastMoveAttacks());
}

TEST_F(CommandsTest, APressOnAThingIsAnActionOnlyForThoseWhoCanActOnIt) {
    const Thing& guard = Yours(kind::Guard, -3000);
    const Thing& tree = Spawn(kind::Tree, slot::Monsters, AtHome(0, 2000));
    const Thing& dummy = Spawn(kind::TrainingDummy, slot::Monsters, AtHome(3000));
    ClickOn(guard);
    Frames(2);

    // The guard can do nothing to a tree, so neither the cursor nor the orders treat it as a
    // target.
    ClickOn(tree);
    EXPECT_EQ(stage.cursors.Type(), CursorType::Default);
    EXPECT_EQ(OrdersOf(OrderType::RightClickAThing).size(), 0);

    ClickOn(dummy);
    EXPECT_EQ(stage.cursors.Type(), CursorType::Attack);
    // The count covers both presses, so just one of them went out as a move.
    EXPECT_EQ(OrdersOf(OrderType::MoveAllSelected).size(), 1);
    EXPECT_EQ(guard.targetThing.Get(), &dummy);
}

TEST_F(CommandsTest, APressOnAnOwnThingPutsTheFormerSelectionToWorkOnIt) {
    const Thing& worker = Yours(kind::Worker, -3000);
    const Thing& farm = Yours(kind::Farm, 3000);
    ClickOn(worker);
    // The match must know that the worker is selected before the next press changes the selection.
    Frames(2);
    ClickOn(farm);
    // One press does two things: it selects the farm and sends whoever was selected before to work
    // there.
    EXPECT_EQ(Selected(), Things{&farm});
    EXPECT_EQ(worker.preferredTargetThing.Get(), &farm);
}

TEST_F(CommandsTest, AForeignThingTellsOfItselfWhileItIsPressed) {
    MoveTo(PixelOf(Spawn(kind::Tree, slot::Monsters, AtHome(2000)).currentPos));
    // Resting the pointer there shows nothing yet, while a press brings up the text at once.
    EXPECT_EQ(stage.toolTip.ShownText(), "");
    Press();
    EXPECT_TRUE(stage.toolTip.ShownText().starts_with(content.thingTypes[kind::Tree].name));
    Release();
    Frames(4);
    EXPECT_EQ(stage.toolTip.ShownText(), "");
}

TEST_F(CommandsTest, AHeldEscapeBacksOutOneStepAtATime) {
    ClickOn(Yours(kind::Guard, 0));
    Tap(Key::Q);

    // The first step comes with the press itself and ends the attack mode. While the key stays
    // down, the selection goes between 0.2 and 0.4 seconds, the menu opens by 0.65 and closes
    // again by 0.9.
    KeyDown(Key::Escape);
    EXPECT_FALSE(Local().attackMoveModeIsActive);
    Seconds(0.2);
    EXPECT_FALSE(Local().IsEmpty());
    Seconds(0.2);
    EXPECT_TRUE(Local().IsEmpty());
    EXPECT_FALSE(general.isPaused);
    Seconds(0.25);
    EXPECT_TRUE(general.isPaused && layers.menus.IsInGameMenuShown());
    Seconds(0.25);
    EXPECT_FALSE(general.isPaused || layers.menus.IsInGameMenuShown());
}

TEST_F(CommandsTest, QuickSaveAndLoadWaitForARunningMatch) {
    int calls = 0;
    // Both links lead to one counter, so the test sees the calls without saving or loading
    // anything.
    layers.manageUI.links.quickSave = layers.manageUI.links.quickLoad = [&] { ++calls; };
    Tap(Key::F5);
    Tap(Key::F7);
    EXPECT_EQ(calls, 2);

    // With a load still pending, F7 must do nothing, and neither must F5 after the match has been
    // paused as well.
    general.loadingDelay = 5000;
    Tap(Key::F7);
    Tap(Key::F10);
    Tap(Key::P);
    Tap(Key::F5);
    EXPECT_TRUE(general.isPaused);
    EXPECT_EQ(calls, 2);
}

TEST_F(CommandsTest, AltAndEnterSwitchFullScreen) {
    KeyDown(Key::LeftAlt);
    Tap(Key::Return);
    // The match starts in full screen, so the first switch leaves it and the keypad's Enter brings
    // it back.
    EXPECT_FALSE(platform.screen.fullScreen);
    Tap(Key::KeypadEnter);
    EXPECT_TRUE(platform.screen.fullScreen);
}

TEST_F(CommandsTest, ThePadAndTheZoomButtonsMoveTheCamera) {
    const CameraMoves& camera = stage.cameraMoves;
    stage.cameraMoves.ToTract(*general.tracts[4]);
    // Only the first entry names its type. The list takes its element type from there, and the
    // others follow.
    for (const auto& [name, way] :
         {std::pair{"Up", Vec2{0, 1}}, {"Down", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}}) {
        const Vec2 before = camera.Position();
        Click(name);
        Frames(5);
        const Vec2 moved = camera.Position() - before;
        // Dividing by the length leaves the direction alone, so this holds whatever the size of
        // the step. The next line limits the size.
        EXPECT_LT((moved / moved.Length() - way).Length(), 0.01) << name;
        EXPECT_LT(moved.Length(), 1) << name;
    }

    const Vec2 before = camera.Position();
    Drag(CentreOf("Joystick"), CentreOf("Joystick") + Vec2{200, 0});
    EXPECT_GT(camera.Position().x, before.x + 0.3);

    Click("ZoomPlus");
    EXPECT_LT(camera.CameraDistance(), 3);
}

TEST_F(CommandsTest, TheDevelopersPowersWaitForTheirSwitch) {
    const Thing& foe = Spawn(kind::TrainingDummy, slot::Monsters, AtHome(-3000));
    const Thing& convert = Spawn(kind::Goblin, slot::Monsters, AtHome(3000));
    MoveTo(PixelOf(AtHome()));
    Tap(Key::Digit2);
    // Just the two things spawned above: the key did nothing before the switch.
    EXPECT_EQ(general.allThings.size(), 2);

    layers.manageUI.manageDeitys.EnableDeitys();
    KeyDown(Key::Digit2);
    Frames(2);
    KeyUp(Key::Digit2);
    EXPECT_EQ(std::ranges::count(general.allThings, &content.thingTypes[kind::Tree], &Thing::thingType), 150);

    Tap(Key::Digit4);
    EXPECT_EQ(convert.player, &You());
    // The goblin changes sides, but the training dummy does not.
    EXPECT_NE(foe.player, &You());

    Tap(Key::Digit3);
    EXPECT_EQ(You().thingsOfType[kind::Zombie], 50);
    KeyDown(Key::Digit5);
    // Counted while the key is still down, before the arrows have had time to land.
    EXPECT_EQ(general.arrows.size(), 10);
    KeyUp(Key::Digit5);
    Tap(Key::Digit8);
    EXPECT_TRUE(Home().terrainType->isWater);
}

}  // namespace
}  // namespace tl
