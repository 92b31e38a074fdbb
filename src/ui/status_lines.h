#pragma once

#include "engine/widgets/panel.h"

namespace tl {

class Stage;

// The local player's workers, stocks and tracts.
Panel ResourceBar(Stage& stage);

// The frame rate, the scores of a network match and whichever developer switches are on. Empty in normal play.
Panel InfoLines(Stage& stage);

}  // namespace tl
