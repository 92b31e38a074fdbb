#pragma once

#include "engine/widgets/panel.h"

namespace tl {

class MainMenuButtons;
class Stage;

// The developers' way into the game: two hidden switches, and what they bring to light.

// As the settings open: Ctrl+Shift+D switches debug mode on or off.
void TestDebugSwitch(Stage& stage);
// As the game modes open, in debug mode: Ctrl+Shift+N opens network play for the rest of the run.
void TestNetworkAccessSwitch(Stage& stage);

// For the top left corner of a new-game screen, which has to be rebuilt when the locks have changed.
Panel LockUnlockOptions(Stage& stage, const Widget::Handler& rebuild);
// For a corner of the pause menu. It opens the cheats.
Panel CheatToggle(MainMenuButtons& menus);

}  // namespace tl
