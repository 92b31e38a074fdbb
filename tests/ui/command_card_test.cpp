/*
 * Presses the buttons of the command card and then the ground, and checks what comes of it:
 * buildings, research, repairs, cargo and free units. A press changes the interface first and
 * reaches the match as an order a little later. Count, Selected and OrdersOf therefore run two
 * frames before they look, while Local() reads the interface's own selection as it stands. Where a
 * test compares the two sides, the order of its checks matters.
 */
#include "core/action_rules.h"
#include "things/object_factory.h"
#include "ui/at_home.h"

namespace tl {
namespace {

struct CardTest : AtHomeTest {
    // The cancel button serves as the sign that a placement is under way.
    bool IsPlacing() { return IsShown("CancelButton"); }
    int Count(int kindId) {
        Frames(2);
        return You().thingsOfType[kindId];
    }
    // A wall belongs to a wall point and not just to a position. Passing the point on is what lets
    // tests find the wall again through wallPoints[side].thing.
    Thing& YourWall(int kindId, int side) {
        WallPoint& place = Home().wallPoints[side];
        return general.factory.CreateThing(place.currentPos, content.thingTypes[kindId], Home(), You(),
                                           {.wallPoint = &place});
    }
};

TEST_F(CardTest, TheFirstStorehouseIsPointedOutAndOpensTheRest) {
    EXPECT_TRUE(IsShown("HintArrow"));
    EXPECT_FALSE(IsShown("worker") || IsShown("MoreBuildOptions"));

    Click("storehouse");
    EXPECT_EQ(platform.screen.cursor, "img/ui/cursor_build");
    EXPECT_EQ(platform.screen.cursorHotspot, (Vec2{7, 8}));
    ClickGround(1000);
    EXPECT_EQ(Count(kind::Storehouse), 1);
    EXPECT_FALSE(IsPlacing() || IsShown("HintArrow"));
    EXPECT_EQ(stage.cursors.Type(), CursorType::Default);
    EXPECT_TRUE(IsShown("worker"));

    // E leafs through the card: the first tap brings up the research, the second the button for
    // more buildings.
    Tap(Key::E);
    EXPECT_TRUE(IsShown("melee_dam_1"));
    Tap(Key::E);
    EXPECT_TRUE(IsShown("MoreBuildOptions"));
}

TEST_F(CardTest, PlacingGoesOnWhileTwoCanBePaidAndShiftKeepsASingleBuild) {
    UnlockEverything();
    // Enough for two workers but not for three. Before the first press two can be paid, so placing
    // goes on; before the second only one can, so it ends.
    You().resources = {1000, 449, 0};
    Click("worker");
    ClickGround(0);
    EXPECT_EQ(Count(kind::Worker), 1);
    EXPECT_TRUE(IsPlacing());
    ClickGround(0);
    EXPECT_EQ(Count(kind::Worker), 2);
    EXPECT_FALSE(IsPlacing());
    // The presses that placed the workers must not have selected them as well.
    EXPECT_EQ(Selected(), Things{});

    Click("storehouse");
    KeyDown(Key::LeftShift);
    ClickGround(2000);
    EXPECT_TRUE(IsPlacing());
    Click("worker");  // too dear by now
    // Choosing something that cannot be paid still ends the storehouse's placement, even with
    // Shift held.
    EXPECT_FALSE(IsPlacing());
}

TEST_F(CardTest, AHeldPressBuysAgainAfterHalfASecond) {
    UnlockEverything();
    Click("worker");
    MoveTo(PixelOf(AtHome()));
    Press();
    Seconds(0.4);
    EXPECT_EQ(Count(kind::Worker), 1);
    Seconds(0.3);
    Release();
    // The button was down for about 0.73 seconds, counting the two frames inside Count. Less the
    // half second of waiting, that leaves some 14 frames at 60 a second, which fits one purchase a
    // frame on top of the first.
    EXPECT_NEAR(Count(kind::Worker), 16, 2);
}

TEST_F(CardTest, APressOnTheInterfaceBuysNothingOnTheGroundBeneathIt) {
    UnlockEverything();
    stage.cameraMoves.Restore(stage.cameraMoves.Position(), CameraMoves::kCameraDistanceMin);
    Click("worker");
    Click("guard");
    // One pixel beyond the button's right edge, which misses the button but still counts as the
    // interface.
    ClickAt(CentreOf("guard") + Vec2{Shown("guard").Bounds().width / 2 + 1, 0});

    // The press begins on a button and is then dragged to the ground and held for a second, longer
    // than the delay before repeated buying. Where a press began decides whether it may buy.
    Hover("CancelButton");
    Press();
    MoveTo(PixelOf(AtHome()));
    Seconds(1);
    Release();
    Click("CancelButton");
    EXPECT_FALSE(IsPlacing());
    EXPECT_EQ(OrdersOf(OrderType::Buy).size(), 0);
}

TEST_F(CardTest, ARefusedPlaceKeepsThePlacementAndGreysThePicture) {
    UnlockEverything();
    Yours(kind::Bank, -2000);
    Yours(kind::Storehouse, 2000);
    Frames();
    Tap(Key::E);
    Click("bank");
    ClickGround(0);
    // A tint other than white is how the picture shows that the place is refused.
    EXPECT_NE(dynamic_cast<Image&>(Shown("CreatingThing")).tint, kWhite);
    // This point lies in the sky, so there is no ground to build on at all.
    ClickGround(-4000, 4000);
    EXPECT_EQ(OrdersOf(OrderType::Buy).size(), 0);
    EXPECT_TRUE(IsPlacing());

    Tap(Key::Escape);
    // Escape is used up by the placement and must not go on to pause the match.
    EXPECT_FALSE(IsPlacing() || general.isPaused);
}

TEST_F(CardTest, AWallSnapsToTheNearestFreeSide) {
    UnlockEverything();
    const WallPoint& right = Home().wallPoints[direction::Right];
    Click("wall");
    MoveTo(PixelOf(AtHome(3000, 500)));
    // The picture sits on the wall point itself, within a pixel, although the pointer is somewhere
    // else.
    EXPECT_LT((Shown("CreatingThing").offset - PixelOf(right.currentPos)).Length(), 1);
    ClickGround(3000, 500);
    Frames(2);
    ASSERT_TRUE(right.thing);

    ClickGround(3000, 500);
    // With that side taken the picture follows the pointer again, and the second press adds no
    // order.
    EXPECT_LT((Shown("CreatingThing").offset - PixelOf(AtHome(3000, 500))).Length(), 1);
    EXPECT_EQ(OrdersOf(OrderType::Buy).size(), 1);
}

TEST_F(CardTest, ResearchLeavesTheCardAtOnceAndItsNextLevelFollows) {
    ClickOn(Yours(kind::Storehouse, 0));
    // One short of the 300 wood it costs, so the tooltip colours the price and the press sends
    // nothing.
    You().resources = {299, 300, 0};
    Hover("melee_dam_1");
    EXPECT_NE(stage.toolTip.ShownText().find("<color=#ec4916>300 Wood"), std::string::npos);
    Click("melee_dam_1");
    EXPECT_EQ(OrdersOf(OrderType::ActionButton).size(), 0);

    You().resources = {300, 300, 0};
    Click("melee_dam_1");
    // The button goes with the press, before the match has done the research. Otherwise a second
    // press could order it twice. The frames that follow give the order time to arrive.
    EXPECT_FALSE(IsShown("melee_dam_1"));
    Frames(10);
    EXPECT_TRUE(You().techTypeIsResearched[tech::MeleeDam1]);
    EXPECT_FALSE(IsShown("melee_dam_1"));
    EXPECT_TRUE(IsShown("melee_dam_2"));
}

TEST_F(CardTest, AfterADeselectionTheButtonsActOnWhatRemains) {
    UnlockEverything();
    Thing& left = YourWall(kind::WoodWall, direction::Left);
    Thing& right = YourWall(kind::WoodWall, direction::Right);
    const ThingHandle storehouse = Yours(kind::Storehouse, 0).handle;
    left.hp = right.hp = left.hpMax / 2;
    KeyDown(Key::LeftShift);
    // A press with Shift on an unselected wall takes in the other wall of its kind too, while one
    // on a selected thing removes just that thing. That is why the right wall, which is never
    // pressed, is what remains in the end.
    ClickOn(left);
    ClickOn(*storehouse);
    EXPECT_FALSE(IsShown("Repair"));
    ClickOn(*storehouse);
    ClickOn(left);

    // The price covers the right wall alone, though the left one is just as damaged.
    EXPECT_EQ(TextOf("Repair"), std::to_string(CalculateRepairPrice(right)[resource::Wood]));
    Click("Repair");
    Frames(2);
    EXPECT_EQ(right.hp, right.hpMax);
    EXPECT_LT(left.hp, left.hpMax);

    Click("Deconstruct");
    EXPECT_EQ(Count(kind::WoodWall), 1);
    EXPECT_TRUE(Home().wallPoints[direction::Left].thing);
    // Nothing is selected once the right wall is gone, so the card returns to its building
    // buttons.
    EXPECT_TRUE(IsShown("worker"));
}

TEST_F(CardTest, AnUpgradeKeepsItsWallSelectedButTheLastLetsGoWithoutTouchingTheMatch) {
    UnlockEverything();
    ClickOn(YourWall(kind::WoodWall, direction::Left));
    Click("Upgrade");
    Frames(2);
    ASSERT_EQ(Selected().size(), 1);
    EXPECT_EQ(Count(kind::StoneWall), 1);

    Click("Upgrade");
    EXPECT_TRUE(Local().IsEmpty());
    // The interface has let go already, but the match's copy still holds the wall. This must be
    // checked before Count, whose two frames give the two time to agree.
    EXPECT_EQ(You().netSelectedThings.size(), 1);
    EXPECT_EQ(Count(kind::FineWall), 1);
    EXPECT_EQ(Selected(), Things{});
}

TEST_F(CardTest, ATransporterSetsDownOrSelectsItsCargo) {
    content.thingTypes[kind::Knight].isTransporter = true;
    content.thingTypes[kind::Knight].ownsButtonGroup = button_group::Transporter;
    Thing& carrier = Yours(kind::Knight, 0);
    Thing& cargo = Yours(kind::Guard, 0);
    carrier.SetTransportingThing(cargo);

    BoxTheTract();
    // The cargo stands inside the box as well, but a carried thing is not caught by it.
    EXPECT_EQ(Selected(), Things{&carrier});
    Click("SelectCargo");
    Frames(2);
    EXPECT_EQ(Selected(), Things{&cargo});

    BoxTheTract();
    Frames(2);
    Click("Unload");
    Frames(2);
    EXPECT_FALSE(cargo.transportedBy);
}

TEST_F(CardTest, FreeUnitsWaitForAPressOnAFactionsTractAndComeOnce) {
    ClickOn(Yours(kind::Guard, -3000));
    const ResourceAmounts stock = You().resources;
    layers.manageUI.ArmFreeUnits(content.thingTypes[kind::Knight], 5);

    // Three presses that must not use up the units: in the sky, on the interface, and on the
    // neighbouring tract.
    ClickGround(-4000, 4000);
    Click("Wood");
    stage.cameraMoves.ToTract(*Home().connectedTracts[0]);
    ClickAt(PixelOf(Home().connectedTracts[0]->currentPos - V2Int{0, 2000}));
    EXPECT_EQ(Count(kind::Knight), 0);

    stage.cameraMoves.ToV2Int(AtHome());
    // Taken after the presses above, because a guard is selected and they may have sent it moving.
    // From here on the number must not grow.
    const std::size_t moves = OrdersOf(OrderType::MoveAllSelected).size();
    MoveTo(PixelOf(AtHome(2000)));
    EXPECT_TRUE(IsShown("CreatingThing"));
    ClickGround(2000);
    // Placing the units also clears the selection, so the next press neither places five more nor
    // sends the guard anywhere.
    EXPECT_EQ(Selected(), Things{});
    ClickGround(0, 3000);
    EXPECT_EQ(Count(kind::Knight), 5);
    EXPECT_EQ(You().resources, stock);
    EXPECT_EQ(OrdersOf(OrderType::MoveAllSelected).size(), moves);
}

TEST_F(CardTest, TheLongestCardIsInReachAndLeavesTheMapInSightAtEveryScale) {
    // These builders add their own buttons to the storehouse's, which makes the card as long as
    // the test needs.
    for (const int builder : {kind::MasterWorker, kind::MasterHealer, kind::LifeControl, kind::Camp}) {
        Yours(builder, -3000);
    }
    UnlockEverything();
    ClickOn(Yours(kind::Storehouse, 0));
    Canvas& canvas = game.engine.canvas;

    for (const float scale : {0.8F, 1.0F, 1.2F, 1.5F}) {
        general.settings.SetUIScale(scale, Persist::No);
        Frames();
        std::vector<Widget*> buttons;
        for (const Widget* cell : Shown("ThingButtonsGroup").Children()) buttons.push_back(cell->Children().front());
        EXPECT_GT(buttons.size(), 20);
        // y grows downwards, so the top of the card must lie in the lowest third of the screen.
        EXPECT_GT(Shown("ThingButtonsGroup").Bounds().y, canvas.Size().y * 2 / 3) << scale;
        EXPECT_GT(Shown("InfoPanel").Bounds().x, canvas.Size().x * 0.6F) << scale;
        for (const char* name : {"MenuButton", "ZoomPlus", "Deselect", "Right", "Joystick"}) {
            buttons.push_back(&Shown(name));
        }
        for (Widget* button : buttons) {
            // Drawn in by two pixels, so that the corners fall on the button and not on an edge it
            // may share with its neighbour.
            const Rect face = button->Bounds().Grown(-2);
            // Two opposite corners are enough to show that the whole rectangle is on the screen.
            // The hit test then shows that nothing lies over it there.
            for (const Vec2 corner : {face.Min(), face.Max()}) {
                EXPECT_TRUE(Rect::At({}, canvas.Size()).Contains(corner)) << button->name << " at " << scale;
                EXPECT_EQ(canvas.HitTest(corner), button) << button->name << " at " << scale;
            }
        }
    }
}

}  // namespace
}  // namespace tl
