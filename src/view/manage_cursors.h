#pragma once

namespace tl {

class Screen;

enum class CursorType { Attack, Default, TopEdge, LeftEdge, Build, RightEdge, BottomEdge };

// The picture of the hardware cursor.
class ManageCursors {
public:
    explicit ManageCursors(Screen& screen);

    void SetCursorAttack() { SetCursorWithSize(CursorType::Attack); }
    void SetCursorDefault() { SetCursorWithSize(CursorType::Default); }
    // ScrollDown is shown at the top edge, ScrollUp at the bottom edge.
    void SetCursorScrollDown() { SetCursorWithSize(CursorType::TopEdge); }
    void SetCursorScrollLeft() { SetCursorWithSize(CursorType::LeftEdge); }
    void SetCursorBuild() { SetCursorWithSize(CursorType::Build); }
    void SetCursorScrollRight() { SetCursorWithSize(CursorType::RightEdge); }
    void SetCursorScrollUp() { SetCursorWithSize(CursorType::BottomEdge); }
    CursorType Type() const { return cursorType_; }
    bool IsEdgeScrolling() const;

private:
    void SetCursorWithSize(CursorType type);

    Screen& screen_;
    CursorType cursorType_ = CursorType::Default;
};

}  // namespace tl
