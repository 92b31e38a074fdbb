/*
 * Shows the selected option in a field and, when clicked, builds a popup list with a button for
 * each option. Choosing a row closes the popup, stores the index and reports it if it changed. The
 * caption is set again from the selection at each refresh, so code may simply assign the field.
 */
#include "engine/widgets/dropdown.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_list.h"

namespace tl {
namespace {

constexpr float kNaturalWidth = 320;
constexpr float kTextInset = 16;
constexpr float kArrowRoom = 48;
constexpr float kArrowSize = 9;
constexpr float kArrowWidth = 3.5F;
constexpr float kListPadding = 6;
constexpr float kRowHeight = 48;
// The half row, at 360 units in all, leaves a cut-off row in view when there are more.
constexpr float kLongestList = 7.5F * kRowHeight;

}  // namespace

Dropdown::Dropdown(std::vector<Text> choices) : options(std::move(choices)) {
    Padding(kTextInset, 0, kArrowRoom, 0);
    caption_ = &Add(Label().OneLine().Fill());
}

void Dropdown::Refresh() {
    // An index out of range, such as -1, shows an empty caption.
    caption_->text = selected >= 0 && selected < std::ssize(options) ? options[selected] : Text{};
}

Vec2 Dropdown::MeasureContent(float maxWidth) {
    const float captionWidth = Widget::MeasureContent(maxWidth).x;
    // Padding takes 16 + 48 of the natural 320, which leaves 256 for the content.
    return {std::max(captionWidth, kNaturalWidth - padding.Size().x), CurrentTheme().controlHeight};
}

void Dropdown::PaintContent(Painter& painter) {
    const Theme& theme = CurrentTheme();
    painter.DrawBox(Box(), LookOf(theme.field));
    const Vec2 tip{Box().Max().x - kArrowRoom / 2, Box().Centre().y + kArrowSize / 2};
    const Color color = IsEnabled() ? theme.accent : theme.field.disabled.edge;
    for (const Vec2 arm : {Vec2{-1, -1}, Vec2{1, -1}}) {
        // Each stroke starts one unit beyond the tip, so the two cross there and the arrow's point
        // has no notch.
        painter.DrawLine(tip - arm, tip + arm * kArrowSize, kArrowWidth, color);
    }
}

void Dropdown::Clicked() {
    const Theme& theme = CurrentTheme();
    Canvas& canvas = *OwningCanvas();
    const Rect bounds = Bounds();
    ScrollList* list = nullptr;
    // The popup fills the canvas, so the list can be placed by the dropdown's bounds, with its top
    // left corner at their bottom left. Adding the list to its stack sets `list`, which the rows
    // below need.
    canvas.OpenPopup(*this).Add(Stack()
                                    .At(anchor::kTopLeft, {bounds.x, bounds.Max().y})
                                    .StayOnScreen()
                                    .Width(bounds.width)
                                    .Padding(kListPadding)
                                    .Background(theme.list)
                                    .With(ScrollList().As(list).FillWidth().MaxHeight(kLongestList)));
    Widget* chosenRow = nullptr;
    for (int i = 0; i < std::ssize(options); ++i) {
        // The list's padding of 6 and the row's 10 make up the text inset of 16, so options line
        // up with the caption.
        Widget& row = list->Add(
            Button()
                .Named("Option" + std::to_string(i))
                .Skinned(theme.option)
                .Height(kRowHeight)
                .Padding(kTextInset - kListPadding, 0)
                .OnClick([this, i] { Choose(i); })
                .With(Label(options[i]).OneLine().Fill().Tint(i == selected ? theme.accent : theme.text.color)));
        if (i == selected) chosenRow = &row;
    }
    // The new rows have no bounds until they are laid out, and Reveal needs them to scroll to the
    // selected one.
    canvas.LayOut();
    if (chosenRow) list->Reveal(*chosenRow);
}

void Dropdown::Choose(int index) {
    OwningCanvas()->ClosePopup();
    // The field already holds the new index when the handler runs, and the popup is closed, so the
    // handler may open another. Choosing the current option again only closes the list.
    if (std::exchange(selected, index) != index) Notify(onChange, index);
}

}  // namespace tl
