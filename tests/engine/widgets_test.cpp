/*
 * Plays a user on the widget tree and checks positions, events and shown texts. Tests add widgets
 * to the engine's canvas, handlers made by Note append to events, and the driver moves the
 * pointer, presses keys and runs frames, after which the notes are compared in order. Unless a
 * test changes the screen or the scale, the canvas is 1920 by 1080 with y growing downwards.
 */
#include "engine/widgets.h"

#include <gmock/gmock.h>

#include "support/engine/ui_driver.h"

namespace tl {

// Found by GoogleTest through argument-dependent lookup, so it has to stand in tl itself and not
// in the unnamed namespace below.
void PrintTo(const Rect& box, std::ostream* out) {
    *out << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public testing::Test {
protected:
    Widget::Handler Note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    // Lays the canvas out itself, so no frame has to run first. The name has to exist, as the
    // result of Find is used at once.
    Rect BoundsOf(std::string_view name) {
        canvas.LayOut();
        return canvas.Find(name)->Bounds();
    }

    // Ten rows of 100 in a window of 300 leave 700 to scroll. The frames at the end put the rows
    // in place before the pointer is used.
    ScrollList& AddListOfTenRows() {
        ScrollList& list = canvas.Add(ScrollList().At(anchor::kTopLeft).Size(300, 300));
        for (int row = 0; row < 10; ++row) {
            const std::string name = "Row" + std::to_string(row);
            list.Add(Button().Named(name).Height(100).OnClick(Note(name)));
        }
        player.Frames();
        return list;
    }

    // engine, canvas and player are built from the members above them, so this order has to stay.
    MemoryPlatform platform;
    Engine engine{platform.Bundle()};
    Canvas& canvas = engine.canvas;
    UiDriver player{platform, engine};
    std::vector<std::string> events;
};

TEST_F(Widgets, PanelsWrapTheirContentAndShareWhatIsLeft) {
    // The widest shown child makes the inside 400 wide. The row has 400 - 80 - 2 * 10 = 300 left,
    // shared 1 to 2 as 100 and 200. The height is 10 + 50 + 5 + 40 + 5 + 70 + 10 = 190, where the
    // grid's 70 is two rows of 30 and a gap. The hidden child takes no room, and the floating
    // badge ignores the padding.
    canvas.Add(Column()
                   .Named("Panel")
                   .At(anchor::kBottomRight, {-20, -20})
                   .Padding(10)
                   .Gap(5)
                   .With(Stack().Size(400, 50), Stack().Size(900, 900).Hidden(),
                         Stack().Named("Badge").Size(30, 30).Floating().At(anchor::kTopLeft),
                         Row().Gap(10).With(Stack().Size(80, 40), Stack().Named("One").Height(20).Grow(),
                                            Stack().Named("Two").FillHeight().Grow(2)),
                         Grid(2).Gap(10).With(Space(20), Space(30), Stack().Named("Cell"))));

    EXPECT_EQ(BoundsOf("Panel"), (Rect{1480, 870, 420, 190}));
    EXPECT_EQ(BoundsOf("Badge"), (Rect{1480, 870, 30, 30}));
    EXPECT_EQ(BoundsOf("One"), (Rect{1580, 945, 100, 20}));
    EXPECT_EQ(BoundsOf("Panel/Two"), (Rect{1690, 935, 200, 40}));
    EXPECT_EQ(BoundsOf("Cell"), (Rect{1490, 1020, 195, 30}));
}

TEST_F(Widgets, ATooltipGrowsWithItsWrappedTextAndStaysOnTheScreen) {
    Label* label = nullptr;
    canvas.Add(Row()
                   .Named("Tip")
                   .MaxWidth(150)
                   .At(anchor::kTopLeft, {1900, -40})
                   .StayOnScreen()
                   .With(Space(50), Label("aaaa bbbb cccc dddd eeee").As(label).FontSize(20).Grow()));
    // Beside the space of 50 the label may be 100 wide, ten letters, which gives three lines of
    // 25. The longest shows nine letters, so the tip is 50 + 90 = 140 wide and moves left to 1920
    // - 140 and down to 0.
    EXPECT_EQ(BoundsOf("Tip"), (Rect{1780, 0, 140, 75}));
    EXPECT_EQ(label->LineCount(), 3);
}

TEST_F(Widgets, ClicksLandWhateverTheScreenAndTheScales) {
    platform.screen.size = {1024, 768};
    canvas.uiScale = 1.5F;
    canvas.Add(Stack()
                   .Size(400, 400)
                   .At(anchor::kBottomRight)
                   .Scale(0.5F)
                   .With(Button().Size(100, 100).At(anchor::kTopLeft).OnClick(Note("click"))));
    player.Frames();
    EXPECT_FLOAT_EQ(canvas.Size().x, 1280);

    // 1280 units across 1024 pixels are 0.8 pixels each, so the stack measures 400 * 0.5 * 0.8 =
    // 160 pixels. Its button begins 160 pixels from the screen's corner: 165 misses it and 155
    // hits.
    player.ClickAt({1024 - 165, 768 - 165});
    EXPECT_THAT(events, IsEmpty());
    player.ClickAt({1024 - 155, 768 - 155});
    EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(Widgets, AButtonIsClickedOnlyWhenReleasedOnItself) {
    canvas.theme.onClick = Note("sound");
    Button& button = canvas.Add(Button("Go")
                                    .Named("Go")
                                    .At(anchor::kTop)
                                    .OnEnter(Note("enter"))
                                    .OnExit(Note("exit"))
                                    .OnPress(Note("press"))
                                    .OnRelease(Note("release"))
                                    .OnClick(Note("click")));
    player.Click("Go");
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("enter", "press", "release", "sound", "click"));

    // The pointer still rests on the button, so no second enter is noted. The held button gets the
    // release even after the pointer has left it, but no click follows.
    player.Press();
    player.MoveTo({5, 500});
    EXPECT_TRUE(canvas.PressBeganOnInterface());
    EXPECT_FALSE(canvas.IsPointerOverInterface());
    player.Release();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("press", "exit", "release"));

    // A disabled button still notices the pointer and keeps it from the world, but takes no press.
    button.enabled = false;
    player.Click("Go");
    EXPECT_THAT(events, ElementsAre("enter"));
    EXPECT_TRUE(canvas.IsPointerOverInterface());
}

TEST_F(Widgets, AWidgetMayRemoveItselfWhileHeld) {
    Widget* dialog = nullptr;
    canvas.Add(Stack()
                   .As(dialog)
                   .Tagged("dialog")
                   .At(anchor::kTop)
                   .With(Button("X")
                             .Named("X")
                             .OnPress([&] { dialog->Remove(); })
                             .OnRelease(Note("release"))
                             .OnExit(Note("exit"))
                             .OnClick(Note("click"))));
    EXPECT_EQ(canvas.FindTagged("dialog").size(), 1U);
    player.Hover("X");
    // The dialog is removed during this press. The held button still has to receive its release,
    // followed by an exit and no click.
    player.Press();
    EXPECT_TRUE(canvas.IsPointerOverInterface());
    player.Release();
    EXPECT_THAT(events, ElementsAre("release", "exit"));
    EXPECT_THAT(canvas.Children(), IsEmpty());
}

TEST_F(Widgets, OnlyWhatIsSolidKeepsThePointerFromTheWorld) {
    // The pointer is not moved here: Fill brings the panel under it. Earlier widgets are removed
    // first, so that each call judges one panel alone.
    const auto blocks = [&](Panel panel) {
        canvas.RemoveChildren();
        canvas.Add(panel.Fill());
        player.Frames(2);
        return canvas.IsPointerOverInterface();
    };
    EXPECT_FALSE(blocks(Stack().With(Label("hint"))));
    EXPECT_TRUE(blocks(Stack().Framed()));
    EXPECT_TRUE(blocks(Stack().BlockPointer()));
    EXPECT_FALSE(blocks(Stack().Framed().IgnorePointer().With(Button("x"))));
}

TEST_F(Widgets, AScreenOpenedByAHotkeyDoesNotAnswerTheSamePress) {
    Widget* second = nullptr;
    canvas.Add(Button("First").Hotkey(Key::Escape).OnClick([&] { second->visible = true; }));
    // Both buttons listen to Escape. The first handler leaves no note, so a note after the first
    // tap could come only from this button acting on the press that revealed it.
    canvas.Add(Stack().As(second).Hidden().With(Button("Second").Hotkey(Key::Escape).OnClick(Note("second"))));
    player.Tap(Key::Escape);
    EXPECT_TRUE(second->IsShown());
    EXPECT_THAT(events, IsEmpty());
    player.Tap(Key::Escape);
    EXPECT_THAT(events, ElementsAre("second"));
}

TEST_F(Widgets, BoundTextsAndVisibilityFollowTheGame) {
    std::string language = "en";
    canvas.translate = [&](std::string_view key) { return language + ":" + std::string(key); };
    // The phrase goes through translate, while the label's function supplies its text directly,
    // hence "zh" without a prefix. Both are asked again as frames run, so changing the variable is
    // enough.
    canvas.Add(Column().With(Button(Text::Phrase("back")),
                             Label([&] { return language; }).VisibleWhen([&] { return language == "zh"; })));
    player.Frames();
    EXPECT_EQ(player.TextOf(), "en:back");
    language = "zh";
    player.Frames();
    EXPECT_EQ(player.TextOf(), "zh:back\nzh");
}

TEST_F(Widgets, TogglesAndSlidersReportOnlyThePlayersChanges) {
    Slider* slider = nullptr;
    canvas.Add(Column().With(
        Toggle("Edge").Named("Edge").On().OnChange([&](bool on) { events.emplace_back(on ? "on" : "off"); }),
        Slider(1, 9).Named("Speed").As(slider).Step(2).OnChange(
            [&](float value) { events.push_back(std::to_string(int(value))); })));
    // A value set by code leaves no note. The steps are 1, 3, 5, 7 and 9, so the drag notes 5
    // where it starts near the middle and 9 at the far right.
    slider->value = 3;
    player.Click("Edge");
    player.Drag(player.CentreOf("Speed") + Vec2{10, 0}, {1900, 0});
    EXPECT_THAT(events, ElementsAre("off", "5", "9"));
}

TEST_F(Widgets, ADropdownsListCoversLaterWidgetsAndClosesWithoutSideEffects) {
    Dropdown* dropdown = nullptr;
    canvas.Add(Column().With(Dropdown({"a", "b", "c"}).Named("Choice").As(dropdown).OnChange([&](int i) {
        events.push_back(std::to_string(i));
    }),
                             Button("Below").Height(300).Hotkey(Key::Escape).OnClick(Note("below"))));
    player.Click("Choice");
    player.Click("Option2");
    EXPECT_EQ(player.TextOf("Choice"), "c");

    // Removal has to come last, since the other ways need the dropdown again. Escape is also the
    // lower button's hotkey, so the open list has to keep that key to itself.
    const std::function<void()> waysToClose[] = {[&] {
                                                     player.ClickAt({960, 700});
                                                 },
                                                 [&] { player.Tap(Key::Escape); }, [&] { dropdown->Remove(); }};
    for (const auto& close : waysToClose) {
        player.Click("Choice");
        EXPECT_TRUE(player.IsShown("Option0"));
        close();
        player.Frames();
        EXPECT_FALSE(player.IsShown("Option0"));
    }
    EXPECT_THAT(events, ElementsAre("2"));
}

TEST_F(Widgets, AnInputFieldEditsWholeLettersAndKeepsTheKeys) {
    InputField* field = nullptr;
    canvas.Add(Column().With(InputField().Named("Name").As(field).MaxLength(4).OnSubmit(
                                 [&](const std::string& name) { events.push_back(name); }),
                             Button("Next").Hotkey(Key::Space).OnClick(Note("next"))));
    player.Type("lost");
    player.Click("Name");
    EXPECT_TRUE(platform.screen.acceptsText);
    player.Type("a😀存档bc");
    // The limit counts letters and not bytes: the emoji is dropped, the next letters fill up to
    // four, and c is refused.
    EXPECT_EQ(field->value, "a存档b");

    // Space would click Next if the field did not keep it. Left and Backspace remove 档, Home and
    // Delete remove a, and é then lands in front of 存b.
    for (const Key key : {Key::Space, Key::Left, Key::Backspace, Key::Home, Key::Delete}) player.Tap(key);
    player.Type("é");
    player.Tap(Key::Return);
    EXPECT_THAT(events, ElementsAre("é存b"));
    EXPECT_FALSE(platform.screen.acceptsText);
}

TEST_F(Widgets, AListScrollsByWheelByItsRowsAndByItsBar) {
    ScrollList& list = AddListOfTenRows();
    player.MoveTo({100, 100});
    // The wheel stops at the end, 1000 - 300 = 700. Pulling a row down by 60 gives 640, and the
    // bar pulled beyond the top stops at 0. None of the drags counts as a click on a row.
    player.Wheel(-100);
    EXPECT_EQ(list.scrolled, 700);
    player.Drag({100, 20}, {100, 80});
    EXPECT_EQ(list.scrolled, 640);
    player.Drag({295, 250}, {295, -50});
    EXPECT_EQ(list.scrolled, 0);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Widgets, RowsOutOfSightTakeNoClicksUntilRevealed) {
    AddListOfTenRows();
    // Row3 would lie here, but the window ends at 300. Row8 starts out of sight as well, so the
    // driver has to reveal it before clicking.
    player.ClickAt({100, 350});
    player.Click("Row8");
    EXPECT_THAT(events, ElementsAre("Row8"));
}

TEST_F(Widgets, AJoystickReportsUpAsPositiveAndSpringsBack) {
    const Joystick& joystick = canvas.Add(Joystick().Named("Stick"));
    player.Hover("Stick");
    player.Press();
    // 300 right and 400 up is 500 long, and the stick reports it cut to length 1, as 0.6 and 0.8.
    player.MoveTo({960 + 300, 540 - 400});
    EXPECT_FLOAT_EQ(joystick.Axes().x, 0.6F);
    EXPECT_FLOAT_EQ(joystick.Axes().y, 0.8F);
    player.Release();
    EXPECT_EQ(joystick.Axes(), Vec2{});
}

}  // namespace
}  // namespace tl
