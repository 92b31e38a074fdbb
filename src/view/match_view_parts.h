#pragma once

#include <array>

#include "view/arrow_views.h"
#include "view/effects.h"
#include "view/flying_labels.h"
#include "view/match_view.h"
#include "view/sky.h"
#include "view/speech.h"
#include "view/thing_views.h"
#include "view/tract_ambience.h"
#include "view/tract_views.h"
#include "view/world_sounds.h"

namespace tl {

// What the match view is made of. Each part listens to the match by itself.
struct MatchView::Parts {
    explicit Parts(Stage& stage);

    std::array<MatchListener*, 8> Listeners() {
        return {&tracts, &ambience, &effects, &things, &arrows, &labels, &speech, &sounds};
    }

    Sky sky;
    TractViews tracts;
    TractAmbience ambience;
    Effects effects;
    ThingViews things;
    ArrowViews arrows;
    FlyingLabels labels;
    Speech speech;
    WorldSounds sounds;
};

}  // namespace tl
