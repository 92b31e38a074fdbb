/*
 * Checks what the panels tell the player and when they come and go: resource bar, info panel,
 * tract badges, attack warnings, overlay, tooltips and wrapped text. Tests change the match
 * directly or call its listener, let frames pass so that the widgets catch up, and then read their
 * text and bounds. Many of the rules depend on whether the camera sees a tract, so where it stands
 * at the moment of an event is part of the test.
 */
#include <fmt/core.h>

#include "things/thing_texts.h"
#include "ui/at_home.h"
#include "ui/hint_arrow.h"

namespace tl {
namespace {

struct PanelsTest : AtHomeTest {
    Tract& Neighbour() { return *Home().connectedTracts[0]; }
    bool Says(std::string_view widget, std::string_view words) {
        return TextOf(widget).find(words) != std::string::npos;
    }
    // Runs a frame first, so that warnings just raised or expired are accounted for.
    std::size_t Warnings() {
        Frames();
        return Shown("EventBadgesGroup").Children().size();
    }
};

TEST_F(PanelsTest, TheBarHidesGoldUntilThereIsSomeAndShowsNoDebts) {
    Yours(kind::Worker, 0);
    Yours(kind::GoblinWorker, 1000);
    You().resources = {-5, 120, 0};
    Frames();
    // The debt of 5 reads as 0, and gold has no line as long as there has been none.
    EXPECT_EQ(TextOf("Resources"), "0\n120\n2\n1");

    // No frame passes between gaining the gold and losing it, so the bar never sees the 10. It is
    // the gain itself that must be remembered, and from then on even 0 is shown.
    You().GainResource(resource::Gold, 10);
    You().resources[resource::Gold] = 0;
    Frames();
    EXPECT_EQ(TextOf("Resources/Gold"), "0");
}

TEST_F(PanelsTest, ThePanelFollowsTheFirstSelectedThingAndItsRowsOnlyEnd) {
    Thing& guard = Yours(kind::Guard, -2000);
    const Thing& knight = Yours(kind::Knight, 2000);
    guard.extraLives = 1;
    BoxTheTract();
    EXPECT_EQ(TextOf("InfoPanel/Name"), guard.thingType->name);
    EXPECT_EQ(TextOf("LeftText"),
              fmt::format("Selected: 2  |  Strength: {}", guard.thingType->aiValue + knight.thingType->aiValue));
    EXPECT_TRUE(Says("Stats", stage.Phrase("stats_extra_lives")));

    guard.extraLives = 0;
    guard.FallAsleep(9000);
    Frames();
    // The row of a lost trait goes at once, but the one for sleeping does not appear while the
    // same selection stands. Selecting the guard anew builds the rows afresh.
    EXPECT_FALSE(Says("Stats", stage.Phrase("stats_extra_lives")));
    EXPECT_FALSE(Says("Stats", stage.Phrase("stats_sleeping_for")));

    Click("Deselect");
    EXPECT_FALSE(IsShown("InfoPanel"));
    ClickOn(guard);
    EXPECT_TRUE(Says("Stats", stage.Phrase("stats_sleeping_for")));
    guard.DestroyDetailed({});
    Frames();
    EXPECT_FALSE(IsShown("InfoPanel"));
}

TEST_F(PanelsTest, RowsRoundAndColourTheirFigures) {
    Thing& archer = Yours(kind::Archer, 0);
    const auto row = [&](StatsRow which) { return GetStatsRowText(which, archer, general); };
    archer.hp = 2500;
    archer.hpMax = 3500;
    archer.poison = {.duration = 1, .dps = 2500};
    // hp counts in thousandths, and halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    // The poison keeps its decimal.
    EXPECT_EQ(row(StatsRow::Health),
              "2 / 4<color=#ff6c6c>, " + stage.Phrase("stats_ongoing_poisoned") + ": -2.5</color>");

    archer.xpMax = 10'000;
    archer.xp = 4999;
    // 4999 is rounded up to 5, while 5999 below also reads 5 but in colour, so the two are not
    // rounded alike.
    EXPECT_TRUE(row(StatsRow::Experience).starts_with("5 / 10 "));
    archer.xp = 5999;
    EXPECT_TRUE(row(StatsRow::Experience).starts_with("<color=#7fcf20>5 / 10</color> "));

    archer.damage = archer.thingType->damage + 2000;
    EXPECT_TRUE(row(StatsRow::Damage).ends_with(" <color=#7fcf20>+2</color>"));

    const Thing& storehouse = Yours(kind::FruitfulStorehouse, 2000);
    // An empty text means that the row does not apply to this thing.
    EXPECT_EQ(GetStatsRowText(StatsRow::Damage, storehouse, general), "");
    EXPECT_TRUE(GetStatsRowText(StatsRow::DropOff, storehouse, general).ends_with(": +50%</color>"));
}

TEST_F(PanelsTest, ATractsBadgeIsDismissedByAPressAndComesBackByItsFlag) {
    Tract& tract = Neighbour();
    const std::string badge = fmt::format("TractBadge{}", tract.id);
    stage.cameraMoves.ToTract(tract);
    tract.Discover(true);
    Frames();
    EXPECT_EQ(TextOf(badge), tract.owner->playerType->name + "\nNot guarded");
    Spawn(kind::Goblin, tract.owner->id, tract.currentPos + V2Int{3000, 0});
    // The badge shows the tract's combined value, which is brought up to date here by hand after
    // the spawning.
    tract.RefreshAIValue();
    Frames();
    EXPECT_TRUE(Says(badge, fmt::format("Strength: {}", tract.ownerCombinedAIValue)));

    Click(badge);
    // Being discovered once more does not bring back a badge that the player has dismissed. A
    // press on the flag does.
    tract.Discover(true);
    Frames();
    EXPECT_FALSE(IsShown(badge));

    ClickAt(PixelOf(tract.currentPos + V2Int{500, 2500}));
    EXPECT_TRUE(IsShown(badge));
    tract.UnDiscover();
    Frames();
    EXPECT_FALSE(IsShown(badge));
}

TEST_F(PanelsTest, FromAfarABadgeShowsItsFigureAloneAndLeavesTheBridgeInSight) {
    Tract& tract = Neighbour();
    const std::string badge = fmt::format("TractBadge{}", tract.id);
    Spawn(kind::Goblin, tract.owner->id, tract.currentPos);
    tract.RefreshAIValue();
    tract.Discover(true);
    stage.cameraMoves.ToTract(tract);
    stage.cameraMoves.ZoomToDistance();
    // Leaves the camera time to finish zooming out.
    Seconds(3);
    EXPECT_EQ(TextOf(badge), std::to_string(tract.ownerCombinedAIValue));
    // The edge of the tract, where the bridge begins. The badge must not catch the pointer there.
    MoveTo(PixelOf(tract.currentPos + V2Int{0, kTractRadius}));
    EXPECT_FALSE(game.engine.canvas.IsPointerOverInterface());
}

TEST_F(PanelsTest, AnAttackOutOfViewRaisesOneWarningThatLeadsThere) {
    general.listener.OnTractAttacked(Home());
    // The camera is on the home tract, so the player can see this attack without a warning.
    EXPECT_EQ(Warnings(), 0);
    general.listener.OnTractAttacked(Neighbour());
    // A second attack on the same tract adds to the warning that is already there.
    general.listener.OnTractAttacked(Neighbour());
    EXPECT_EQ(Warnings(), 1);

    Click("EventBadge");
    EXPECT_EQ(Warnings(), 0);
    EXPECT_LT(stage.cameraMoves.DistanceFromV2Point(Neighbour().currentPos), 0.01);
}

TEST_F(PanelsTest, ANewWarningTakesAFreeRowAndCoversNoOlderOne) {
    const auto warnOf = [&](int tractId) {
        // Moves the camera far away first, because an attack in view would raise no warning.
        stage.cameraMoves.ToV2Int(general.tracts[tractId]->currentPos + V2Int{50'000, 50'000});
        general.listener.OnTractAttacked(*general.tracts[tractId]);
    };
    warnOf(0);
    warnOf(1);
    Frames();
    const Rect firstRow = Shown("EventBadge").Bounds();
    Click("EventBadge");
    warnOf(2);
    Frames();

    const std::vector<Widget*> warnings = Shown("EventBadgesGroup").Children();
    ASSERT_EQ(warnings.size(), 2);
    // The older warning keeps its place in the second row when the first is dismissed. The new one
    // comes last among the children but takes the free row at the top.
    EXPECT_GT(warnings[0]->Bounds().y, firstRow.Max().y);
    EXPECT_EQ(warnings[1]->Bounds().y, firstRow.y);
}

TEST_F(PanelsTest, AWarningGoesAfterAnUnbrokenLookOrAMinute) {
    const auto lookAt = [&](const Tract& tract, double seconds) {
        stage.cameraMoves.ToTract(tract);
        Seconds(seconds);
    };
    general.listener.OnTractAttacked(Neighbour());
    lookAt(Neighbour(), 1.5);
    lookAt(Home(), 0.1);
    lookAt(Neighbour(), 1.5);
    // Three seconds of looking in all, but the glance at home broke them in two. Another 0.6
    // seconds make the second look long enough.
    EXPECT_EQ(Warnings(), 1);
    Seconds(0.6);
    EXPECT_EQ(Warnings(), 0);

    general.listener.OnTractAttacked(Home());
    // From this far away the tract does not count as looked at, so three seconds do not clear the
    // warning.
    stage.cameraMoves.Restore(stage.cameraMoves.Position(), 40);
    Seconds(3);
    EXPECT_EQ(Warnings(), 1);
    // Moves the match clock on instead of waiting: 57 seconds and the 3 above make the minute.
    general.levelDuration += 57'000;
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(PanelsTest, TheOverlayShowsForItsTime) {
    general.listener.OnLoadPending(500);
    // Just short of the 500 ms that were announced, and then just past them.
    Seconds(0.45);
    EXPECT_EQ(TextOf("InGameOverLay"), "Loading...");
    Seconds(0.1);
    EXPECT_FALSE(IsShown("InGameOverLay"));
}

TEST_F(PanelsTest, DebugModeShowsTheFrameRateAndCanHideTheInterface) {
    Tap(Key::F);
    EXPECT_FALSE(IsShown("GeneralInfo"));
    general.developer.debugMode = true;
    Frames();
    EXPECT_EQ(TextOf("GeneralInfo"), "Fps: 60");
    Tap(Key::F);
    EXPECT_FALSE(IsShown("InGameUI"));
}

TEST_F(PanelsTest, AHintArrowCanPointAtTheMap) {
    Widget& layer = stage.layers.overlays;
    // The arrow object is a temporary that is gone after this line, while its widget stays in the
    // layer.
    HintArrow(stage, layer).ApplyHintArrowWorldObj(AtHome(2000));
    Frames();
    const Rect arrow = layer.FindShown("HintArrow")->Bounds();
    EXPECT_NEAR(arrow.Centre().x, PixelOf(AtHome(2000)).x, 1);
    // The lower edge of the picture is the tip, so that is what must be near the point.
    EXPECT_NEAR(arrow.Max().y, PixelOf(AtHome(2000)).y, 20);
}

TEST(WordWrap, BreaksAtBlanksAndCountsOnlyWhatIsSeen) {
    // At a width of 5, a longer word is cut, tags take up no room, and Chinese text is counted by
    // character, not by byte. "aa bb cc" breaks at its first blank, since "bb cc" just fits.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"aaa bbb ccc", "aaa\nbbb\nccc"},
        {"aaaaa bbbbb", "aaaaa\nbbbbb"},
        {"aa bb cc", "aa\nbb cc"},
        {"a\nb c", "a\nb c"},
        {"aaaaa\nbbb cc", "aaaaa\nbbb\ncc"},
        {"aaaaaaaaaaaa", "aaaaa\naaaaa\naa"},
        {"一二三四五六七", "一二三四五\n六七"},
        {"<color=#ec4916>aa </Color>bb", "<color=#ec4916>aa </Color>bb"},
        {"<b>aaa</b> <b>bbb</b>", "<b>aaa</b>\n<b>bbb</b>"},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(StringMaxWidth(text, 5), wrapped);
}

TEST_F(PanelsTest, ATooltipWaitsForThePointerToRestAndStaysOnTheScreen) {
    Hover("MenuButton");
    // Three frames are too short a rest for the tooltip, while thirty more are enough.
    Frames(3);
    EXPECT_EQ(stage.toolTip.ShownText(), "");
    Frames(30);
    EXPECT_EQ(stage.toolTip.ShownText(), "Menu");
    // The button's tooltip must be kept from running over the right edge.
    EXPECT_LE(Shown("ToolTipGroup").Bounds().Max().x, game.engine.canvas.Size().x);

    MoveTo(PixelOf(Spawn(kind::Tree, slot::Monsters, AtHome()).currentPos));
    Frames(4);
    EXPECT_EQ(stage.toolTip.ShownText(), "");

    // Also when frames last longer than the tooltip lingers.
    platform.clock.Advance(100'000);
    Press();
    EXPECT_NE(stage.toolTip.ShownText(), "");
}

}  // namespace
}  // namespace tl
