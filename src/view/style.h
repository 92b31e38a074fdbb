#pragma once

#include "engine/look.h"
#include "engine/widgets/theme.h"

namespace tl {

class SpriteLibrary;

// The game's dress for the widgets: light text on deep blue, framed in wood and gold.
// The canvas's theme covers plain panels and controls; these are the looks beyond it.
struct Style {
    static constexpr Color kGold = Color::Rgb(0xFFD766);         // headings
    static constexpr Color kFaint = Color::Rgb(0xB4C0DC);        // secondary text
    static constexpr Color kShade = Color::Rgb(0x0C1024, 0.6F);  // over whatever lies behind a dialog

    Style(SpriteLibrary& sprites, Theme& theme);

    Skin primaryButton;  // the way onward
    Skin dangerButton;   // quitting and deleting
    Skin tile;           // a choice or a command, holding a picture or a word
    Skin chosenTile;
    Skin roundButton;  // floats over the map, holding an icon
    Look inset;        // a well within a panel, for lists and descriptions
    Look hudPanel;     // lighter than a menu's panel, to lie over the map
    Look ribbon;       // behind a screen's title
    Look toolTip;
};

}  // namespace tl
