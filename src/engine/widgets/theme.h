#pragma once

#include <functional>

#include "engine/look.h"
#include "engine/text_style.h"

namespace tl {

// A control's look in each of its states.
struct Skin {
    Look normal;
    Look hover;
    Look pressed;
    Look disabled;

    // The other states are the same look, lighter, darker and greyer.
    static Skin From(const Look& normal);
};

// How the widgets look unless told otherwise. It starts with plain fills; the game adds its pictures.
struct Theme {
    Theme();

    TextStyle text;
    TextStyle title;
    TextStyle buttonText;

    Look panel;
    Skin button;
    Skin field;   // input fields, dropdowns and the boxes of toggles
    Look list;    // an open dropdown
    Skin option;  // a row of it
    Look tick;    // of a toggle; without a picture it is drawn in the accent colour
    Look track;   // of sliders and scroll bars
    Look trackFill;
    Skin handle;  // of sliders
    Skin scrollHandle;
    Look joystickBase;
    Look joystickKnob;
    Color accent;  // carets, arrows and the chosen option

    float controlHeight = 56;
    float disabledOpacity = 0.45F;  // of what a disabled control holds

    // Called when the player works a control, for its sound.
    std::function<void()> onClick;
};

}  // namespace tl
