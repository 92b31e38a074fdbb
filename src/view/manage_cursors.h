#pragma once

namespace tl {

class Screen;

enum class CursorType { Attack, Default, TopEdge, LeftEdge, Build, RightEdge, BottomEdge };

// The picture of the hardware cursor.
class ManageCursors {
public:
    explicit ManageCursors(Screen& screen);

    void SetCursorWithSize(CursorType type);
    CursorType Type() const { return cursorType_; }
    bool IsEdgeScrolling() const;

private:
    Screen& screen_;
    CursorType cursorType_ = CursorType::Default;
};

}  // namespace tl
