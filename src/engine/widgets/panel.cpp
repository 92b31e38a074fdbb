/*
 * Makes containers that differ in how they place their children, and gives framed ones the theme's
 * look.
 */
#include "engine/widgets/panel.h"

#include "engine/widgets/theme.h"

namespace tl {

Panel::Panel(Flow childFlow) {
    flow = childFlow;
}

void Panel::Refresh() {
    // Read again at each refresh, so it follows the theme and replaces a background set by hand.
    if (framed_) background = CurrentTheme().panel;
}

Panel Stack() {
    return Panel(Flow::Stack);
}

Panel Row() {
    return Panel(Flow::Row);
}

Panel Column() {
    return Panel(Flow::Column).AlignChildren(Alignment::Stretch);
}

Panel Grid(int columns) {
    Panel grid(Flow::Grid);
    grid.columns = std::max(1, columns);
    return grid;
}

Panel Spacer() {
    return Stack().Grow();
}

Panel Space(float length) {
    return Stack().Size(length, length);
}

}  // namespace tl
