#pragma once

#include <functional>
#include <string_view>

#include "view/window_widgets.h"

// The parts that the menus' screens are put together from. Each fits a canvas of 1280 x 720.

namespace tl {

// Round, with one of the interface's pictures and a tooltip.
Button IconButton(Stage& stage, std::string_view picture, Text tip, Widget::Handler action);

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
