#pragma once

#include "engine/widgets/panel.h"

namespace tl {

class NetworkLog;
class Stage;

// The network log in a well that keeps the newest line in view. Give it a height.
Panel LogScrollView(Stage& stage, const NetworkLog& netLog);

}  // namespace tl
