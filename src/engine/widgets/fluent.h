#pragma once

#include <utility>

#include "engine/widgets/widget.h"

namespace tl {

// The calls that every widget is built with. Each sets the field it is named after (see Widget) and passes the
// widget on, so that a screen is one expression; widgets.h has an example. A widget of the game's own derives
// from Fluent<Itself>.
template <typename Self>
class Fluent : public Widget {
public:
    template <typename... Children>
    Self&& With(Children&&... children) {
        (Add(std::forward<Children>(children)), ...);
        return Chain();
    }

    // One child for each element, made by the function.
    template <typename Range, typename Make>
    Self&& WithEach(const Range& range, Make make) {
        for (const auto& element : range) Add(make(element));
        return Chain();
    }

    // Points the pointer at this widget once it has been added to its parent.
    template <typename Base>
    Self&& As(Base*& pointer) {
        return Set(onAdopted_, [&pointer](Widget& self) { pointer = &static_cast<Self&>(self); });
    }

    Self&& Named(std::string value) { return Set(name, std::move(value)); }
    Self&& Tagged(std::string value) { return Set(tag, std::move(value)); }
    Self&& Hidden(bool value = true) { return Set(visible, !value); }
    Self&& Disabled(bool value = true) { return Set(enabled, !value); }
    Self&& Opacity(float value) { return Set(opacity, value); }
    Self&& DisabledOpacity(std::optional<float> value) { return Set(disabledOpacity, value); }
    Self&& Scale(float value) { return Set(scale, value); }
    Self&& Background(const Look& look) { return Set(background, look); }
    Self&& Background(Color fill, float radius = 0) { return Background(Look::Plain(fill, radius)); }
    Self&& Clipped() { return Set(clipsChildren, true); }
    Self&& Modal() { return Set(modal, true); }
    Self&& BlockPointer() { return Set(pointerRule, PointerRule::Block); }
    Self&& IgnorePointer() { return Set(pointerRule, PointerRule::Ignore); }

    Self&& Width(float value) { return Set(width, value); }
    Self&& Height(float value) { return Set(height, value); }
    Self&& Size(float x, float y) { return Width(x).Height(y); }
    Self&& MinSize(float x, float y) { return Set(minSize, Vec2{x, y}); }
    Self&& MaxWidth(float value) { return Set(maxSize.x, value); }
    Self&& MaxHeight(float value) { return Set(maxSize.y, value); }
    Self&& Grow(float weight = 1) { return Set(grow, weight); }
    Self&& FillWidth() { return Set(fillsWidth, true); }
    Self&& FillHeight() { return Set(fillsHeight, true); }
    Self&& Fill() { return FillWidth().FillHeight(); }

    // At(anchor::kBottomRight, {-16, -16}) keeps it 16 inside that corner of its parent.
    Self&& At(Vec2 place, Vec2 shift = {}) { return Set(anchor, place).Pivot(place).Offset(shift); }
    Self&& Pivot(Vec2 value) { return Set(pivot, value); }
    Self&& Offset(Vec2 value) { return Set(offset, value); }
    Self&& Floating() { return Set(floating, true); }
    Self&& StayOnScreen() { return Set(staysOnScreen, true); }
    Self&& KeepWorldLabelsOff() { return Set(keepsWorldLabelsOff, true); }

    Self&& Padding(float all) { return Padding(all, all); }
    Self&& Padding(float x, float y) { return Padding(x, y, x, y); }
    Self&& Padding(float left, float top, float right, float bottom) {
        return Set(padding, Insets{left, top, right, bottom});
    }
    Self&& Gap(float value) { return Set(gap, value); }
    Self&& AlignChildren(Alignment value) { return Set(alignment, value); }
    Self&& Justify(Alignment value) { return Set(justification, value); }

    Self&& OnClick(Handler handler) { return Set(onClick, std::move(handler)); }
    Self&& OnPress(Handler handler) { return Set(onPress, std::move(handler)); }
    Self&& OnRelease(Handler handler) { return Set(onRelease, std::move(handler)); }
    Self&& OnEnter(Handler handler) { return Set(onEnter, std::move(handler)); }
    Self&& OnExit(Handler handler) { return Set(onExit, std::move(handler)); }

    // Keeps the widget in step with the game. Several may be given; they run while the parent is shown.
    Self&& EachFrame(std::function<void(Self&)> update) {
        return Set(onFrame, [earlier = std::move(onFrame), update = std::move(update)](Widget& self) {
            if (earlier) earlier(self);
            update(static_cast<Self&>(self));
        });
    }
    Self&& VisibleWhen(std::function<bool()> test) {
        return EachFrame([test = std::move(test)](Self& self) { self.visible = test(); });
    }
    Self&& EnabledWhen(std::function<bool()> test) {
        return EachFrame([test = std::move(test)](Self& self) { self.enabled = test(); });
    }

protected:
    template <typename Field, typename Value>
    Self&& Set(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        return Chain();
    }

private:
    Self&& Chain() { return static_cast<Self&&>(*this); }
};

}  // namespace tl
