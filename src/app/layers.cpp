#include "app/layers.h"

#include <cmath>

#include "core/general.h"
#include "engine/engine.h"
#include "view/stage.h"

namespace tl {

Layers::Layers(Stage& stage) : stage(stage), matchView(stage), manageUI(stage) {}

void Layers::Update() {
    manageUI.Update();
    stage.general.Update(static_cast<int>(std::lrint(stage.engine.time.DeltaSeconds() * 1000)));
    stage.Update();
    matchView.Update();
}

}  // namespace tl
