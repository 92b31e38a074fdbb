/*
 * Builds the parts of the running game and joins them through callbacks, so that the interface,
 * menus, adverts and saved games reach each other without holding references to one another for
 * it. The constructor sets every link before it starts the menus. After that, Update drives one
 * frame, with the match stepped between the player's input and the drawing.
 */
#include "app/layers.h"

#include <cmath>

#include "core/general.h"
#include "engine/engine.h"
#include "menus/manage_analytics.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr int kSessionNumberLimit = 10000;

}  // namespace

// Members are built in the order of their declaration, which the arguments rely on: manageUI takes
// matchView, and menus takes net and two parts of savedGames. The links capture this, which is why
// a Layers cannot be copied.
Layers::Layers(Stage& stage, ManageAnalytics& analytics)
    : stage(stage),
      net(stage.general, stage.engine.platform, stage.engine.random.Range(0, kSessionNumberLimit)),
      matchView(stage),
      manageUI(stage, matchView),
      savedGames(stage, manageUI, analytics),
      menus(stage, savedGames.saving, savedGames.replays, net),
      advertising(stage) {
    LinkSavedGames();
    LinkMenus();
    LinkAdvertising();
    LinkAnalytics(analytics);
    menus.StartManageUI();
}

void Layers::LinkSavedGames() {
    manageUI.links.quickSave = [this] { savedGames.QuickSave(); };
    manageUI.links.quickLoad = [this] { savedGames.QuickLoad(); };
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
    menus.links.turnOffAllTractAmbients = [this] { matchView.TurnOffAllTractAmbients(); };
}

void Layers::LinkAdvertising() {
    manageUI.links.requestFullScreenIfDue = [this] { advertising.RequestFullScreenIfDue(); };

    // Copies the link set just above, so that one has to be assigned first.
    menus.links.requestFullScreenIfDue = manageUI.links.requestFullScreenIfDue;
    menus.links.requestGameOverAdvertIfDue = [this] { advertising.RequestGameOverAdvertIfDue(); };
    menus.links.requestInterstitialIfDue = [this] { advertising.RequestInterstitialIfDue(); };
    menus.links.playRewardedVideo = [this] { advertising.PlayRewardedVideo(); };
    menus.links.onNextCompletion = [this](auto handler) { advertising.OnNextCompletion(std::move(handler)); };
    menus.links.showTips = [this](int resourceId) { advertising.ShowTips(resourceId); };
    menus.links.showRewardPanel = [this](bool shown) { advertising.ShowRewardPanel(shown); };

    advertising.links.hideAllMenus = [this] { menus.HideAllMenus(); };
    advertising.links.isDialogShown = [this] { return menus.IsDialogShown(); };
    advertising.links.delayEscape = [this] { manageUI.DelayEscape(); };
    advertising.links.armFreeUnits = [this](const ThingType& type, int count) { manageUI.ArmFreeUnits(type, count); };
}

void Layers::LinkAnalytics(ManageAnalytics& analytics) {
    // The capture refers to the caller's object, not to the parameter, so it stays valid after
    // this call for as long as the analytics live.
    manageUI.links.thingTrained = [&analytics](const ThingType& type, V2Int at) { analytics.ThingTrained(type, at); };
}

void Layers::StepMatch() {
    const float frameSeconds = stage.engine.time.DeltaSeconds();
    net.BeforeStep(frameSeconds);
    // The match advances in whole milliseconds, rounded to the nearest: 0.0167 seconds become 17.
    // The net gets the unrounded time on both sides of the step.
    stage.general.Update(static_cast<int>(std::lrint(frameSeconds * 1000)));
    net.AfterStep(frameSeconds);
}

void Layers::Update() {
    advertising.Update();
    menus.Update();
    manageUI.Update();
    StepMatch();
    stage.Update();
    matchView.Update();
}

}  // namespace tl
