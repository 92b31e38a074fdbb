#pragma once

#include <string_view>

#include "engine/widgets.h"

// The frame and the buttons that every screen and dialog has. Each fits a canvas of 1280 x 720.

namespace tl {

class Stage;

inline constexpr float kMenuGap = 16;
inline constexpr float kButtonHeight = 64;
inline constexpr float kFooterButtonWidth = 260;
inline constexpr float kHoverScale = 1.05F;

// A titled screen that takes nearly all of the canvas. The body is given all the room above the footer.
Panel Page(Stage& stage, Text title, Panel body, Panel footer);
// A titled screen or dialog, only as high as its content. A body that may be long holds a ScrollList with a height.
Panel Window(Stage& stage, Text title, float width, Panel body, Panel footer);
// The way back on the left and the way onward on the right, or a single button in the middle.
Panel Footer(Button back, Button onward);
Panel Footer(Button only);

// A plain button that grows under the pointer.
Button MenuButton(Text caption, Widget::Handler action);
// Named "Back"; Escape presses it.
Button BackButton(Widget::Handler action, std::string_view phrase = "menus_back");
// Named "Continue"; Enter presses it.
Button OnwardButton(Stage& stage, Widget::Handler action, std::string_view phrase = "menus_button_continue");

Label Heading(Text words);
// For a widget's EachFrame.
void GrowUnderPointer(Widget& widget);

}  // namespace tl
