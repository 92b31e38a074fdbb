#pragma once

#include "engine/widgets/fluent.h"
#include "engine/widgets/text.h"

namespace tl {

enum class TextRole { Body, Title, Button };

// Rich text in one of the theme's styles. It wraps at the width it is offered. Its children must be floating.
class Label : public Fluent<Label> {
public:
    explicit Label(Text words = {}, TextRole role = TextRole::Body) : text(std::move(words)), role_(role) {}

    Label&& Title() { return Set(role_, TextRole::Title); }
    // In place of the theme's; the calls below still apply on top.
    Label&& Style(const TextStyle& value) { return Set(style_, value); }
    Label&& FontSize(float value) { return Set(fontSize, value); }
    Label&& Tint(Color value) { return Set(color, value); }
    Label&& Bold() { return Set(bold_, true); }
    Label&& Align(Vec2 place) { return Set(align_, place); }
    Label&& Centred() { return Align(anchor::kCentre); }
    Label&& Outline(float thickness) { return Set(outline_, thickness); }
    Label&& Shadow(Vec2 shift = {2, 2}) { return Set(shadow_, shift); }
    Label&& NoMarkup() { return Set(markup_, false); }
    // Gets smaller, down to half its size, rather than spill out of its bounds.
    Label&& ShrinkToFit() { return Set(shrinks_, true); }
    // Shrinks rather than wraps.
    Label&& OneLine() { return Set(wraps_, false).ShrinkToFit(); }

    // What it says now, with its markup.
    std::string Words() const;
    // As last laid out; Canvas::LayOut brings it up to date.
    int LineCount() const;

    Text text;
    std::optional<float> fontSize;
    std::optional<Color> color;

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void ArrangeContent(const Rect& content) override;
    void PaintContent(Painter& painter) override;

private:
    // A layout with what it was made from, so that it is made again only when that changes.
    struct Setting {
        std::string words;
        TextStyle style;
        Vec2 room;
        TextLayout layout;
    };

    TextStyle CurrentStyle() const;
    const TextLayout& ShownLayout() const { return shrunk_ ? shrunk_->layout : natural_.layout; }

    TextRole role_;
    std::optional<TextStyle> style_;
    std::optional<Vec2> align_;
    std::optional<float> outline_;
    std::optional<Vec2> shadow_;
    bool bold_ = false;
    bool markup_ = true;
    bool wraps_ = true;
    bool shrinks_ = false;
    Setting natural_;
    std::optional<Setting> shrunk_;
};

}  // namespace tl
