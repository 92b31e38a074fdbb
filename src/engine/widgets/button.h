#pragma once

#include "engine/widgets/fluent.h"
#include "engine/widgets/text.h"
#include "engine/widgets/theme.h"
#include "platform/input.h"

namespace tl {

class Label;

// Clicked when pressed and released on itself. Give it a caption, or any children, which it stacks.
class Button : public Fluent<Button> {
public:
    Button() = default;
    explicit Button(Text words);

    Button&& Skinned(const Skin& value) { return Set(skin, value); }
    // Nothing but its children.
    Button&& Bare() { return Skinned({}); }
    Button&& FontSize(float value);
    // The key clicks it while it is shown and enabled. Several may be given.
    Button&& Hotkey(Key key);

    Label* caption = nullptr;  // null when made without one
    std::optional<Skin> skin;  // the theme's when missing
    std::vector<Key> hotkeys;

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void PaintContent(Painter& painter) override;
    bool IsControl() const override { return true; }
    bool AnswersKeys(const Input& input) const override;
};

}  // namespace tl
