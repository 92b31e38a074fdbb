#pragma once

#include "engine/widgets/panel.h"

namespace tl {

class Stage;

// A button for each of the game's pages whose http or https address stands in the settings store.
Panel WebLinks(Stage& stage);

}  // namespace tl
