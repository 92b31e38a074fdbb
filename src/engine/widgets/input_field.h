#pragma once

#include "engine/widgets/fluent.h"
#include "engine/widgets/text.h"

namespace tl {

// One line for the player to type in. A press gives it the keyboard; a press elsewhere, Return or Escape ends that.
class InputField : public Fluent<InputField> {
public:
    using TextHandler = std::function<void(const std::string&)>;

    InputField();

    InputField&& Value(std::string words) { return Set(value, std::move(words)); }
    InputField&& Placeholder(Text words) { return Set(placeholder, std::move(words)); }
    InputField&& MaxLength(std::size_t letters) { return Set(maxLength, letters); }
    InputField&& OnChange(TextHandler handler) { return Set(onChange, std::move(handler)); }
    InputField&& OnSubmit(TextHandler handler) { return Set(onSubmit, std::move(handler)); }

    std::string value;
    Text placeholder;
    std::size_t maxLength = 64;
    TextHandler onChange;  // for the player's changes only
    TextHandler onSubmit;  // Return

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void PaintContent(Painter& painter) override;
    bool IsControl() const override { return true; }
    bool TakesFocus() const override { return true; }
    void Pressed(Vec2 point) override;
    void Typed(const Input& input) override;

private:
    TextStyle CurrentStyle() const;
    TextLayout LayOut() const;
    void Edit(std::u32string& letters, const Input& input);

    std::size_t lettersAfterCaret_ = 0;  // so that a value set from outside has the caret at its end
    float scroll_ = 0;
};

}  // namespace tl
