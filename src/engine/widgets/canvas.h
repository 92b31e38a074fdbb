#pragma once

#include "engine/widgets/pointer_router.h"
#include "engine/widgets/text.h"
#include "engine/widgets/theme.h"
#include "engine/widgets/widget.h"

namespace tl {

class FrameClock;
class Screen;

// The root of all widgets: a stack as large as the screen, y downward. Whatever the screen's size and shape,
// it measures at least 1920 x 1080 units divided by `uiScale`.
class Canvas : public Widget {
public:
    static constexpr Vec2 kDesignSize{1920, 1080};

    Canvas(Screen& screen, const Input& input, Fonts& fonts, const FrameClock& time);

    Vec2 Size() const;
    float PixelsPerUnit() const;
    Vec2 ScreenToCanvas(Vec2 pixel) const { return pixel / PixelsPerUnit(); }
    Vec2 CanvasToScreen(Vec2 point) const { return point * PixelsPerUnit(); }
    Vec2 Pointer() const;

    // As things stood when the frame began, so a press that closes a panel is not also a press on the world.
    bool IsPointerOverInterface() const { return pointerOverInterface_; }
    // Whether the press now held, or just released, began on a widget.
    bool PressBeganOnInterface() const { return pressBeganOnInterface_; }
    // Whether the press now held drags a widget, such as a slider.
    bool IsDragging() const { return router_.IsDragging(); }
    // The topmost widget that would take the pointer at that point of the canvas; null when none.
    Widget* HitTest(Vec2 point);

    // The widget that receives what is typed. Meanwhile hotkeys are off, and the game should leave the keys alone.
    void Focus(Widget* widget);
    Widget* Focused() const { return focused_; }
    bool IsTyping() const { return focused_ != nullptr; }

    // Returns an empty stack above all else. A press outside its children closes it, as do Escape and
    // the owner's being hidden.
    Widget& OpenPopup(Widget& owner);
    void ClosePopup();

    // Done every frame; call it to know bounds and line counts right after a change.
    void LayOut();

    // The engine's three calls of a frame.
    void HandleInput();
    void Update();
    void Draw(Painter& painter);

    // On the screen, in pixels: the shown widgets that keep the world's labels off.
    std::vector<Rect> AreasKeptClearOfWorldLabels() const;

    Fonts& TextFonts() const { return fonts_; }
    const FrameClock& Time() const { return time_; }

    Theme theme;
    float uiScale = 1;
    Translator translate;  // for Text::Phrase; without it a key shows as itself

private:
    void HandleKeys();
    void DropHidden();

    Screen& screen_;
    const Input& input_;
    Fonts& fonts_;
    const FrameClock& time_;
    PointerRouter router_;
    Widget* focused_ = nullptr;
    Widget* popup_ = nullptr;
    Widget* popupOwner_ = nullptr;
    bool pointerOverInterface_ = false;
    bool pressBeganOnInterface_ = false;
};

}  // namespace tl
