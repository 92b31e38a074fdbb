/*
 * Works a user interface without a real window or real time: input is reported to the in-memory
 * platform, and Frames advances its manual clock and runs the engine around the given update. The
 * basic gestures report one change and then run frames, so that the interface notices it before
 * the next; Click, Drag and Tap are chains of them. Widgets are found by name among those shown on
 * the canvas.
 */
#include "support/engine/ui_driver.h"

#include <gtest/gtest.h>

#include "engine/widgets/label.h"
#include "engine/widgets/scroll_list.h"

namespace tl {
namespace {

void AppendWords(const Widget& widget, std::string& words) {
    // A hidden widget hides the words of its children too.
    if (!widget.visible) return;
    if (const auto* label = dynamic_cast<const Label*>(&widget)) words += (words.empty() ? "" : "\n") + label->Words();
    for (const Widget* child : widget.Children()) AppendWords(*child, words);
}

bool IsWithin(const Widget* widget, const Widget* ancestor) {
    return widget && (widget == ancestor || IsWithin(widget->Parent(), ancestor));
}

}  // namespace

UiDriver::UiDriver(MemoryPlatform& platform, Engine& engine, std::function<void()> update)
    : platform_(platform), engine_(engine), update_(std::move(update)) {}

void UiDriver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so that the frame about to begin finds its time passed.
        platform_.clock.Advance(FrameClock::kFrameMicroseconds);
        engine_.BeginFrame();
        update_();
        engine_.EndFrame();
    }
}

void UiDriver::Seconds(double seconds) {
    // Rounded up, so that at least the time asked for goes by.
    Frames(static_cast<int>(std::ceil(seconds * 1e6 / FrameClock::kFrameMicroseconds)));
}

void UiDriver::Hover(std::string_view name) {
    MoveTo(CentreOf(name));
}

void UiDriver::Click(std::string_view name) {
    Hover(name);
    const Widget* widget = engine_.canvas.FindShown(name);
    // CentreOf, called by Hover, has already failed the test for a missing widget.
    if (!widget) return;
    const Widget* hit = engine_.canvas.HitTest(engine_.canvas.Pointer());
    EXPECT_TRUE(Rect::At({}, engine_.canvas.Size()).Contains(engine_.canvas.Pointer())) << name << " is off the screen";
    // Either may contain the other: the pointer can hit a part inside the named widget, or the
    // named widget can be a label in the one that takes the press.
    EXPECT_TRUE(IsWithin(hit, widget) || IsWithin(widget, hit)) << name << " is covered, or takes no clicks";
    Press();
    Release();
}

void UiDriver::ClickThrough(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) Click(name);
}

void UiDriver::MoveTo(Vec2 pixel) {
    platform_.input.ReportPointer(pixel);
    Frames();
}

void UiDriver::Press() {
    platform_.input.ReportButton(true);
    Frames();
}

void UiDriver::Release() {
    platform_.input.ReportButton(false);
    Frames();
}

void UiDriver::ClickAt(Vec2 pixel) {
    MoveTo(pixel);
    Press();
    Release();
}

void UiDriver::Drag(Vec2 from, Vec2 to) {
    MoveTo(from);
    Press();
    // The stop half-way lets the interface see the pointer moving while the button is down, before
    // it reaches the end.
    MoveTo((from + to) / 2);
    MoveTo(to);
    Release();
}

void UiDriver::Wheel(float notches) {
    platform_.input.ReportWheel(notches);
    Frames();
}

Vec2 UiDriver::CentreOf(std::string_view name) {
    engine_.canvas.Update();
    const Widget* widget = Expect(name);
    if (!widget) return {};
    // Goes outwards through all parents, so that a list within a list is scrolled into view as
    // well.
    for (Widget* outer = widget->Parent(); outer; outer = outer->Parent()) {
        if (auto* list = dynamic_cast<ScrollList*>(outer)) list->Reveal(*widget);
    }
    // Revealing may have moved the widget, so its bounds are read only after a new layout.
    engine_.canvas.LayOut();
    return engine_.canvas.CanvasToScreen(widget->Bounds().Centre());
}

void UiDriver::KeyDown(Key key) {
    platform_.input.ReportKey(key, true);
    Frames();
}

void UiDriver::KeyUp(Key key) {
    platform_.input.ReportKey(key, false);
    Frames();
}

void UiDriver::Tap(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void UiDriver::Type(std::string text) {
    platform_.input.ReportText(std::move(text));
    Frames();
}

bool UiDriver::IsShown(std::string_view name) {
    return engine_.canvas.FindShown(name) != nullptr;
}

std::string UiDriver::TextOf(std::string_view name) {
    std::string words;
    // An empty name stands for the whole canvas.
    if (const Widget* widget = name.empty() ? &engine_.canvas : Expect(name)) AppendWords(*widget, words);
    return words;
}

Widget* UiDriver::Expect(std::string_view name) {
    Widget* widget = engine_.canvas.FindShown(name);
    if (!widget) ADD_FAILURE() << "No widget named " << name << " is shown";
    return widget;
}

}  // namespace tl
