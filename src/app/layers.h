#pragma once

#include "ui/manage_ui.h"

namespace tl {

class Stage;

// Everything that stands on the catalogues and the pictures, wired together.
class Layers {
public:
    explicit Layers(Stage& stage);
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;

    // The order of a frame: the player acts, the match steps, and then it is shown as it stands.
    void Update();

    Stage& stage;
    ManageUI manageUI;
};

}  // namespace tl
