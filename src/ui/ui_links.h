#pragma once

#include <functional>

#include "geometry/v2int.h"

namespace tl {

struct ThingType;

// What the in-match interface needs of the menus, the saved games and the adverts.
struct UiLinks {
    std::function<void()> pressMenuButton;
    std::function<void()> showInGameMenu;
    std::function<void()> showGameFinished;
    std::function<void()> continueGame;
    std::function<bool()> isInGameMenuShown;
    std::function<bool()> isBriefingShown;

    std::function<void()> quickSave;
    std::function<void()> quickLoad;

    std::function<void(const ThingType&, V2Int)> thingTrained;
    std::function<void()> requestFullScreenIfDue;
};

}  // namespace tl
