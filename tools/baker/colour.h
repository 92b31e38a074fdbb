#pragma once

#include <string>
#include <string_view>

namespace tl {

// A colour, and the tones that the house style derives from it. Channels run from 0 to 1.
struct Colour {
    // How much of the deep tone lies over the side that is turned from the light.
    static constexpr double kShadeStrength = 0.42;

    double red = 0;
    double green = 0;
    double blue = 0;

    static Colour FromHex(std::string_view text);
    std::string Hex() const;

    Colour Deep() const;
    Colour Shaded() const;
    Colour Lit() const;
};

}  // namespace tl
