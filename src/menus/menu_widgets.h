#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets.h"

// The parts that the menus' screens are put together from. Each fits a canvas of 1280 x 720.

namespace tl {

class Stage;

inline constexpr float kMenuGap = 16;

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
// Round, with one of the interface's pictures and a tooltip.
Button IconButton(Stage& stage, std::string_view picture, Text tip, Widget::Handler action);

Label Heading(Text words);
// A well for a list or a description: a column.
Panel Inset(Stage& stage);
// A caption on the left and its control on the right.
Panel OptionRow(Text caption, Panel control);

// One of a group of choices, with a picture, a caption or both.
struct Choice {
    Sprite picture;
    std::optional<Text> caption;
    Text tip;
    Color tint = kWhite;  // of the tile while it is not the chosen one
    bool locked = false;
    bool pressableWhenLocked = false;
    std::function<bool()> isChosen;
    Widget::Handler choose;
};

Button Tile(Stage& stage, Choice choice);

}  // namespace tl
