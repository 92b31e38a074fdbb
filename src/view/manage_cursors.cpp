#include "view/manage_cursors.h"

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

}  // namespace

ManageCursors::ManageCursors(Screen& screen) : screen_(screen) {
    SetCursorDefault();
}

void ManageCursors::SetCursorWithSize(CursorType type) {
    cursorType_ = type;
    const Cursor& cursor = kCursors[static_cast<std::size_t>(type)];
    screen_.SetCursor(cursor.picture, cursor.hotspot);
}

bool ManageCursors::IsEdgeScrolling() const {
    return cursorType_ != CursorType::Attack && cursorType_ != CursorType::Default && cursorType_ != CursorType::Build;
}

}  // namespace tl
