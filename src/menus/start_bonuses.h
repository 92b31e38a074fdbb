#pragma once

#include "engine/widgets/panel.h"

namespace tl {

class MainMenuButtons;

// Three offers: more wood, food or gold at the start of the next match, each for a rewarded video.
Panel StartBonuses(MainMenuButtons& menus, Flow flow);

}  // namespace tl
