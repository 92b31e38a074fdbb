/*
 * Gives the screen the picture and hotspot that belong to a cursor type and remembers the type.
 * The constructor and the named setters all go through SetCursorWithSize, so both change together,
 * and IsEdgeScrolling answers from the remembered type.
 */
#include "view/manage_cursors.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/screen.h"

namespace tl {
namespace {

struct Cursor {
    std::string_view picture;
    Vec2 hotspot;
};

// By CursorType.
constexpr std::array<Cursor, 7> kCursors{{
    {"img/ui/cursor_attack"},
    {"img/ui/cursor_default"},
    {"img/ui/cursor_top_edge"},
    {"img/ui/cursor_left_edge"},
    {"img/ui/cursor_build", {7, 8}},
    {"img/ui/cursor_right_edge"},
    {"img/ui/cursor_bottom_edge"},
}};

constexpr std::array kEdgeScrollCursorTypes{CursorType::RightEdge, CursorType::LeftEdge, CursorType::BottomEdge,
                                            CursorType::TopEdge};

}  // namespace

ManageCursors::ManageCursors(Screen& screen) : screen_(screen) {
    SetCursorDefault();
}

void ManageCursors::SetCursorWithSize(CursorType type) {
    cursorType_ = type;
    // The enum's value is the index, so a new type needs its entry at the same place in kCursors.
    const Cursor& cursor = kCursors[static_cast<std::size_t>(type)];
    screen_.SetCursor(cursor.picture, cursor.hotspot);
}

bool ManageCursors::IsEdgeScrolling() const {
    return std::ranges::count(kEdgeScrollCursorTypes, cursorType_) > 0;
}

}  // namespace tl
