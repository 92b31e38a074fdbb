#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/text.h"
#include "platform/vec2.h"

namespace tl {

class Canvas;
class Label;
class Widget;
struct Style;

// Breaks the text into lines of at most that many characters, at blanks where it can. Markup takes no room.
std::string StringMaxWidth(std::string_view text, int maxWidth);

// The one tooltip box. It shows for as long as somebody asks for it each frame.
class ToolTip {
public:
    static constexpr int kRestingDelay = 100;

    ToolTip(Canvas& canvas, Widget& layer, const Style& style);

    void Update();

    // Beside an area of the canvas: below it, or above when there is more room there.
    void ShowToolTip(const Rect& beside, std::string_view text);
    void HideToolTip();

    // For a widget's EachFrame: shows the text, unless empty, once the pointer has rested on it for so many ms.
    std::function<void(Widget&)> OnHover(Text text, int delay = kRestingDelay);

    // Empty while hidden.
    std::string ShownText() const;

private:
    Canvas& canvas_;
    Widget* box_ = nullptr;
    std::string source_;
    std::string toolTipText_;
    float hideToolTipTimer_ = 0;
    std::int64_t lastAskedFrame_ = -1;
};

}  // namespace tl
