/*
 * Runs the widget tree for a frame: input goes to the pointer router and then to the keys, Update
 * refreshes and lays out the tree, and Draw paints it at the current scale. Focus and the single
 * popup are shared state, checked against what is still shown both before input is handled and
 * after a refresh.
 */
#include "engine/widgets/canvas.h"

#include <utility>

#include "engine/widgets/panel.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace tl {

Canvas::Canvas(Screen& screen, const Input& input, Fonts& fonts, const FrameClock& time)
    : screen_(screen), input_(input), fonts_(fonts), time_(time) {
    canvas_ = this;
}

Vec2 Canvas::Size() const {
    return ScreenToCanvas(screen_.Size());
}

// The tighter direction decides. At 2560 x 1080 the ratios are 1.33 and 1, so a unit is one pixel
// and the canvas is 2560 units wide.
float Canvas::PixelsPerUnit() const {
    const Vec2 ratio = screen_.Size() / kDesignSize;
    return std::min(ratio.x, ratio.y) * uiScale;
}

Vec2 Canvas::Pointer() const {
    return ScreenToCanvas(input_.Pointer());
}

Widget* Canvas::HitTest(Vec2 point) {
    return WidgetAt(point);
}

void Canvas::Focus(Widget* widget) {
    // The screen is told only when the focus changes, not when the same widget is focused again.
    if (std::exchange(focused_, widget) != widget) screen_.AcceptText(widget != nullptr);
}

Widget& Canvas::OpenPopup(Widget& owner) {
    ClosePopup();
    popupOwner_ = &owner;
    return Add(Stack().As(popup_).Floating().Fill().OnPress([this] { ClosePopup(); }));
}

void Canvas::ClosePopup() {
    // The pointer is cleared before the removal, so a nested call finds no popup to close.
    if (popup_) std::exchange(popup_, nullptr)->Remove();
}

void Canvas::LayOut() {
    if (popup_) popup_->BringToFront();
    MeasureContent(Size().x);
    Arrange(Rect::At({}, Size()));
}

void Canvas::HandleInput() {
    DropHidden();
    Widget* hit = HitTest(Pointer());
    pointerOverInterface_ = hit != nullptr;
    if (input_.PointerPressed()) {
        // Kept until the next press, so it still answers for the press after its release.
        pressBeganOnInterface_ = pointerOverInterface_;
        Focus(hit && hit->TakesFocus() && hit->IsEnabled() ? hit : nullptr);
    }
    router_.Route(input_, Pointer(), hit);
    HandleKeys();
}

void Canvas::Update() {
    // A refresh may hide widgets or change their content, so the layout comes last and sees the
    // final tree.
    RefreshTree();
    DropHidden();
    DestroyRemoved();
    LayOut();
}

std::vector<Rect> Canvas::AreasKeptClearOfWorldLabels() const {
    std::vector<Rect> areas;
    CollectAreasKeptClear(areas);
    // The canvas and the screen share their origin, so a size converts by the same scaling as a
    // point.
    for (Rect& area : areas) area = Rect::At(CanvasToScreen(area.Min()), CanvasToScreen(area.Size()));
    return areas;
}

void Canvas::Draw(Painter& painter) {
    Paint(painter, {.scale = PixelsPerUnit()});
}

void Canvas::HandleKeys() {
    // An open popup keeps all keys from the focused widget and the hotkeys, and a focused widget
    // keeps them from the hotkeys.
    if (popup_) {
        if (input_.Pressed(Key::Escape)) ClosePopup();
    } else if (focused_) {
        focused_->Typed(input_);
    } else if (input_.AnyKeyPressed()) {
        // Gathered first, so that a screen opened by a key does not answer the same key.
        std::vector<Widget*> answerers;
        CollectKeyAnswerers(input_, answerers);
        for (Widget* widget : answerers) widget->Click();
    }
}

void Canvas::DropHidden() {
    // Letting go of one widget calls its handlers, which may hide another.
    do {
        if (popup_ && !popupOwner_->IsShown()) ClosePopup();
    } while (router_.DropOneHidden());
    // Being disabled ends the focus just as being hidden does.
    if (focused_ && !(focused_->IsShown() && focused_->IsEnabled())) Focus(nullptr);
}

}  // namespace tl
