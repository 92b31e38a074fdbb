#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "view/window_widgets.h"

// The parts that the menus' screens are put together from. Each fits a canvas of 1280 x 720.

namespace tl {

// A line of the start menu or the pause menu.
Button MenuEntry(std::string name, std::string_view phrase, Widget::Handler action);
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
    bool isLevel = false;            // a level of difficulty, of the computer players or of the map's size
    std::function<bool()> isChosen;  // never, when empty
    Widget::Handler choose;
};

Button Tile(Stage& stage, Choice choice);
// For tiles that Grow: they share its width and fill its height.
Panel TileRow();
// The tiles share whatever room it is given.
Panel TileGrid(std::vector<Button> tiles, std::size_t columns);
// A small picture over the top right corner of a tile.
Image Badge(Stage& stage, std::string_view picture);

// For the bottom right corner of a screen.
Label BuildNumber();

}  // namespace tl
