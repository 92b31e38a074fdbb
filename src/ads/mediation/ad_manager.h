#pragma once

#include "ads/ad_scene.h"

namespace tl {

// The routine that configures the mediation core with the game's own account. The game never starts it, and so the
// core stays unconfigured.
class ADManager final : public AdComponent {
public:
    explicit ADManager(AdScene& scene);

    void StartUp();

private:
    Routines routines_;
};

}  // namespace tl
