#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text_style.h"

namespace tl {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// A text broken into lines and placed letter by letter. It does not depend on the screen's scale.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        bool bold = false;
        std::optional<Color> color;  // from markup
        Typeface face = Typeface::Body;
        float x = 0;  // from the start of its line
        float advance = 0;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    std::vector<Letter> letters;
    std::vector<Line> lines;  // none for an empty text
    float fontSize = 0;
    Vec2 size;
};

// Lines break at spaces and between Chinese characters, and inside a word only when it fills a line alone.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, float maxWidth = kUnlimited);

// What a text aligned on a point covers about that point, its outline included.
Rect AreaAroundPoint(Fonts& fonts, std::string_view text, const TextStyle& style);

// As above, in the largest size up to the style's that fits the box, but no smaller than half of it.
TextLayout FitText(Fonts& fonts, std::string_view text, TextStyle style, Vec2 box, bool wrap);

}  // namespace tl
