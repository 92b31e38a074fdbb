#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/painter.h"

namespace tl {

class Canvas;
class Input;
struct Skin;
struct Theme;

// How a widget arranges its children. In a stack they lie over each other, each at its own anchor.
enum class Flow { Stack, Row, Column, Grid };

enum class Alignment { Start, Centre, End, Stretch };

// Whether a widget keeps the pointer from what lies below it. Controls, widgets with a background and
// widgets with a pointer handler do so by themselves; Ignore also covers the children.
enum class PointerRule { Automatic, Block, Ignore };

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Size() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& box) const { return Rect::At(box.Min() + Vec2{left, top}, box.Size() - Size()); }
};

// Calls a handler if there is one. It calls a copy, so that the handler may replace itself.
template <typename Function, typename... Arguments>
void Notify(Function handler, const Arguments&... arguments) {
    if (handler) handler(arguments...);
}

// A node of the canvas. Build it with the calls of fluent.h, then change it through its public fields:
// the shown tree is laid out anew every frame, so nothing needs refreshing. Lengths are canvas units, y downward.
class Widget {
public:
    using Handler = std::function<void()>;

    Widget() = default;
    Widget(Widget&&) = default;
    virtual ~Widget() = default;

    // Takes the child in, above its elder siblings, and gives it its lasting address.
    template <typename W>
    requires std::is_base_of_v<Widget, W> W& Add(W&& child) { return Add(std::make_unique<W>(std::forward<W>(child))); }

    // For a widget that must not move, because its handlers refer to it.
    template <typename W>
    W& Add(std::unique_ptr<W> child) {
        W& added = *child;
        Adopt(std::move(child));
        return added;
    }

    // Gone from sight and from searches at once, destroyed at the end of the frame: safe in its own handler.
    void Remove() { removed_ = true; }
    void RemoveChildren();
    void BringToFront();

    // The nearest descendant of that name, shown or not; "Settings/Back" finds Back below Settings. Null when none.
    Widget* Find(std::string_view path);
    // As above, but only among those that are shown.
    Widget* FindShown(std::string_view path);
    template <typename W>
    W* Find(std::string_view path) {
        return dynamic_cast<W*>(Find(path));
    }
    std::vector<Widget*> FindTagged(std::string_view wanted);
    std::vector<Widget*> Children() const;
    Widget* Parent() const { return parent_; }

    // These two take the ancestors into account.
    bool IsShown() const;
    bool IsEnabled() const;
    bool IsHovered() const { return hovered_; }
    // On the canvas, as last laid out.
    Rect Bounds() const { return transform_.Apply(box_); }

    // Does what the player's click does, unless disabled.
    void Click();

    std::string name;
    std::string tag;
    bool visible = true;                   // a hidden widget takes no room
    bool enabled = true;                   // a disabled one still reports entering and leaving, for its tooltip
    float opacity = 1;                     // with the children
    std::optional<float> disabledOpacity;  // of what it holds while it is a disabled control; the theme's when missing
    float scale = 1;                       // about the pivot, with the children; the neighbours do not make room
    Look background;
    bool clipsChildren = false;
    bool modal = false;  // while it shows, no widget below it answers a key
    PointerRule pointerRule = PointerRule::Automatic;

    // Without a width or a height it is as large as its content.
    std::optional<float> width;
    std::optional<float> height;
    Vec2 minSize;
    Vec2 maxSize{kUnlimited, kUnlimited};
    float grow = 0;  // its weight in sharing what the others leave of a row or column
    bool fillsWidth = false;
    bool fillsHeight = false;

    // In a stack, or when floating, its pivot lies on the parent's anchor.
    Vec2 anchor = anchor::kCentre;
    Vec2 pivot = anchor::kCentre;
    Vec2 offset;            // moves it from wherever the layout puts it
    bool floating = false;  // takes no room in its parent and ignores its padding
    bool staysOnScreen = false;
    bool keepsWorldLabelsOff = false;  // the world's names and bubbles move out from under it

    Flow flow = Flow::Stack;
    Insets padding;
    float gap = 0;
    int columns = 1;                             // of a grid, whose cells are all as large as the largest child
    Alignment alignment = Alignment::Centre;     // across a row or column
    Alignment justification = Alignment::Start;  // along it

    Handler onClick;
    Handler onPress;
    Handler onRelease;  // follows every press, wherever the pointer is by then
    Handler onEnter;
    Handler onExit;
    std::function<void(Widget&)> onFrame;  // before each layout while the parent is shown

protected:
    // The size of what it holds, without the padding. By default that of the children in their flow.
    virtual Vec2 MeasureContent(float maxWidth);
    virtual void ArrangeContent(const Rect& content);
    virtual void PaintContent(Painter&) {}
    virtual void PaintOverChildren(Painter&) {}
    // Before each layout while shown.
    virtual void Refresh() {}

    // A control takes presses without a handler, sounds when clicked and fades its content when disabled.
    virtual bool IsControl() const { return false; }
    // Otherwise a drag that starts on it goes to the list that it lies in.
    virtual bool TakesDrags() const { return false; }
    virtual bool Scrolls() const { return false; }
    virtual bool TakesFocus() const { return false; }
    virtual bool AnswersKeys(const Input&) const { return false; }
    // Points are in the units of Box.
    virtual void Pressed(Vec2) {}
    virtual void Dragged(Vec2) {}
    virtual void Released() {}
    virtual void Clicked() {}
    virtual void Wheeled(float) {}
    virtual void Typed(const Input&) {}

    // Where it is painted: its bounds before any scale.
    const Rect& Box() const { return box_; }
    Rect ContentBox() const { return padding.Inside(box_); }
    // Null until the widget is in a canvas, which it always is when the calls above are made.
    Canvas* OwningCanvas() const { return canvas_; }
    const Theme& CurrentTheme() const;
    const Look& LookOf(const Skin& skin) const;

    // Where a derived class wants the widget's lasting address written once it has one.
    std::function<void(Widget&)> onAdopted_;

private:
    friend class Canvas;
    friend class PointerRouter;

    void Adopt(std::unique_ptr<Widget> child);
    void JoinCanvas(Canvas* canvas);
    Widget* Search(std::string_view path, bool shownOnly);
    bool IsActive() const { return visible && !removed_; }
    bool TakesPresses() const;
    bool BlocksPointer() const;
    Widget* WidgetAt(Vec2 point);
    void CollectKeyAnswerers(const Input& input, std::vector<Widget*>& answerers);
    void CollectAreasKeptClear(std::vector<Rect>& areas) const;
    void RefreshTree();
    void DestroyRemoved();
    void Paint(Painter& painter, const Transform& toScreen);

    // widget_layout.cpp
    bool TakesRoom() const { return IsActive() && !floating; }
    Vec2 Measure(float maxWidth);
    Vec2 MeasureLine(float maxWidth);
    Vec2 MeasureLargest(float maxWidth);
    Vec2 MeasureGrid(float maxWidth);
    Vec2 Limited(Vec2 size) const;
    int CountInFlow() const;
    void Arrange(const Rect& slot);
    void ArrangeAnchored(const Rect& area);
    void ArrangeLine(const Rect& content);
    void ArrangeGrid(const Rect& content);

    std::vector<std::unique_ptr<Widget>> children_;
    Widget* parent_ = nullptr;
    Canvas* canvas_ = nullptr;
    Vec2 measured_;
    Rect box_;
    Transform transform_;  // from the box to the canvas
    bool removed_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace tl
