#include "app/layers.h"

#include <cmath>

#include "core/general.h"
#include "engine/engine.h"
#include "view/stage.h"

namespace tl {

Layers::Layers(Stage& stage) : stage(stage), matchView(stage), manageUI(stage), menus(stage) {
    LinkMenus();
    menus.StartManageUI();
}

void Layers::LinkMenus() {
    manageUI.links.pressMenuButton = [this] { menus.ShowIngameMenu(); };
    manageUI.links.showInGameMenu = [this] { menus.ShowInGameMenu(); };
    manageUI.links.showGameFinished = [this] { menus.ShowGameFinished(); };
    manageUI.links.continueGame = [this] { menus.ContinueGame(); };
    manageUI.links.isInGameMenuShown = [this] { return menus.IsInGameMenuShown(); };
    manageUI.links.isBriefingShown = [this] { return menus.IsBriefingShown(); };

    menus.links.delayEscape = [this] { manageUI.DelayEscape(); };
    menus.links.cancelAttackMoveMode = [this] { manageUI.CancelAttackMoveMode(); };
}

void Layers::Update() {
    menus.Update();
    manageUI.Update();
    stage.general.Update(static_cast<int>(std::lrint(stage.engine.time.DeltaSeconds() * 1000)));
    stage.Update();
    matchView.Update();
}

}  // namespace tl
