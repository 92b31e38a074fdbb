#pragma once

#include "engine/widgets/panel.h"

namespace tl {

class Stage;
class Treasury;

// The developers' controls for the vault, behind a button that shows only in debug mode.
Panel TreasuryDebugMenu(Stage& stage, Treasury& treasury);

}  // namespace tl
