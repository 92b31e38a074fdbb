#pragma once

#include <compare>
#include <string_view>
#include <vector>

#include "platform/vec2.h"

namespace tl {

struct Resolution {
    int width = 0;
    int height = 0;

    auto operator<=>(const Resolution&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

// The game's window.
class Screen {
public:
    virtual ~Screen() = default;

    // In pixels.
    virtual Vec2 Size() const = 0;
    // Those the display offers, smallest first, each once.
    virtual std::vector<Resolution> Resolutions() const = 0;
    virtual Resolution DisplayResolution() const = 0;
    // The size of the window; a full screen always has the display's own.
    virtual void SetResolution(Resolution resolution) = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;

    // By resource path, with the pointing pixel from the top left. Cheap to repeat; a missing picture gives an arrow.
    virtual void SetCursor(std::string_view picture, Vec2 hotspot) = 0;
    // Text is reported, and a touch screen shows its keyboard, only while this is on.
    virtual void AcceptText(bool accept) = 0;
};

}  // namespace tl
