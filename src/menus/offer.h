#pragma once

#include <functional>
#include <string>

#include "engine/sprite.h"
#include "engine/widgets/text.h"

namespace tl {

class MainMenuButtons;

// Something to be had for watching a rewarded video.
struct Offer {
    std::string name;  // of its dialog
    Text text;
    Sprite picture;                  // a video sign when there is none
    bool staysUntilWatched = false;  // otherwise the dialog closes as the video is asked for
    // Runs when any rewarded video is next completed, which may be long after the dialog has gone.
    std::function<void()> reward;
};

// A dialog with the buttons "Watch" and "No".
void ShowOffer(MainMenuButtons& menus, const Offer& offer);

}  // namespace tl
