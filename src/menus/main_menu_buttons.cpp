/*
 * Decides which menu screen is current and leads the game in and out of its menus. All changes of
 * screen go through SwitchTo, so at most one screen is current and the one it replaces is told
 * that it has closed. Match events arrive through the listener interface and are turned into such
 * changes. The flag isInMainMenu in the shared game state settles whether a picture or the
 * darkened match lies behind the screen, and also where a Back button leads.
 */
#include "menus/main_menu_buttons.h"

#include "content/manage_content.h"
#include "core/general.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/menu_screens.h"
#include "platform/log.h"
#include "view/stage.h"

namespace tl {

MainMenuButtons::MainMenuButtons(Stage& sharedStage, Saving& savedGames, ManageReplays& replayFile, Net& networkPlay)
    : stage(sharedStage), saving(savedGames), replays(replayFile), net(networkPlay) {
    const auto showsOverBackground = [this] { return current_ && stage.general.isInMainMenu; };
    const auto showsOverMatch = [this] { return current_ && !stage.general.isInMainMenu; };
    stage.layers.menus.Add(Stack().Fill().With(
        Image(stage.pictures.Named("ui/menu_background"))
            .Named("MenuBackImage")
            .Fill()
            .Cover()
            .Background(kBlack)
            .VisibleWhen(showsOverBackground),
        Stack().Named("MenuBackDarken").Fill().Background(Style::kShade).VisibleWhen(showsOverMatch),
        Stack().As(screenSheet_).Fill(), Stack().As(dialogSheet_).Fill().Modal().Background(Style::kShade).Hidden()));
    // The screens are handed this object while it is still being built, and some use it at once,
    // as LobbyScreen does with net. The sheets therefore come first.
    screens = std::make_unique<MenuScreens>(*this);
    stage.general.listener.Add(*this);
}

MainMenuButtons::~MainMenuButtons() {
    stage.general.listener.Remove(*this);
}

void MainMenuButtons::Update() {
    // The key that has just left a screen must not also work on the match behind it.
    if (answersEscape_ && stage.engine.platform.input.Pressed(Key::Escape)) links.delayEscape();
    if (current_) current_->Update();
    settingsNotices_.Update();
    // Kept for the next call, when the widgets may already have closed the screen on Escape and
    // current_ no longer tells. The pause menu does not count unless a dialog lies over it.
    answersEscape_ = current_ && (!IsInGameMenuShown() || dialogSheet_->visible);

    constexpr double kSecondsBeforeTheme = 0.5;
    // The theme waits for the intro to end and for the clock to pass half a second.
    if (stage.general.isInMainMenu && !IsIntroShown() && stage.engine.time.RealSeconds() > kSecondsBeforeTheme) {
        stage.sound.PlayMainThemeIfNotPlaying();
    }
}

void MainMenuButtons::StartManageUI() {
    stage.general.selectedRace = &stage.content.races[race::King];
    PlayIntroVideo();
}

void MainMenuButtons::PlayIntroVideo() {
    screens->intro.Open();
}

void MainMenuButtons::HideAllMenus() {
    SwitchTo(nullptr);
}

void MainMenuButtons::CloseIntroVideo() {
    BackToMainMenuStart();
}

void MainMenuButtons::BackToMainMenuStart() {
    screens->start.Open();
}

void MainMenuButtons::BackToMainOrIngameMenu() {
    if (stage.general.isInMainMenu) return BackToMainMenuStart();
    ShowInGameMenu();
    links.showRewardPanel(true);
}

void MainMenuButtons::ShowIngameMenu() {
    if (!stage.general.isNetworkGame) stage.general.Pause();
    ShowInGameMenu();
    links.showRewardPanel(true);
}

void MainMenuButtons::ShowInGameMenu() {
    screens->pause.Open();
}

void MainMenuButtons::ContinueGame() {
    stage.general.UnPause();
    HideAllMenus();
}

// Raising isInMainMenu before the statistics open puts the menu picture behind them, and makes
// Back lead from there to the start menu.
void MainMenuButtons::ShowGameFinished() {
    links.requestGameOverAdvertIfDue();
    stage.general.isInMainMenu = true;
    stage.general.Pause();
    links.turnOffAllTractAmbients();
    stage.sound.StopInGameMusic();
    screens->statistics.ShowStatsMenu();
}

void MainMenuButtons::CloseBriefing() {
    screens->briefing.Click();
}

void MainMenuButtons::Test() {
    stage.log.Info("ShowFull");
}

bool MainMenuButtons::IsInGameMenuShown() const {
    return screens->pause.IsShown();
}

bool MainMenuButtons::IsBriefingShown() const {
    return screens->briefing.IsShown();
}

bool MainMenuButtons::IsIntroShown() const {
    return screens->intro.IsShown();
}

void MainMenuButtons::ShowDialog(Panel dialog) {
    // Empties the sheet first, so that one dialog replaces another and they do not pile up.
    CloseDialog();
    dialogSheet_->Add(std::move(dialog));
    dialogSheet_->visible = true;
}

void MainMenuButtons::CloseDialog() {
    dialogSheet_->RemoveChildren();
    dialogSheet_->visible = false;
}

bool MainMenuButtons::IsDialogShown() const {
    return dialogSheet_->visible;
}

void MainMenuButtons::OnMatchClearing() {
    screens->statistics.ForgetMatch();
}

void MainMenuButtons::OnMatchStarted(bool /*firstMatchEver*/) {
    stage.general.isInMainMenu = false;
    // This closes the screen the match was started from, and must come before the briefing opens
    // or it would hide that too.
    HideAllMenus();
    if (!stage.general.noMoreIntro) screens->briefing.Open();
}

void MainMenuButtons::OnMatchEnded(MatchResult /*result*/) {
    ShowGameFinished();
}

// The match that the load has replaced may have ended while the load was pending.
void MainMenuButtons::OnLoadFinished() {
    // A load made during a match finds the flag already lowered and has nothing to do here.
    if (!stage.general.isInMainMenu || stage.general.levelIsFinished) return;
    stage.general.isInMainMenu = false;
    ContinueGame();
}

// Asking for the screen that is already current does nothing, so its dialog stays and Closed is
// not called. Otherwise current_ changes before Closed runs, and code called from there already
// sees the new state: after HideAllMenus, IsAnyMenuShown is false by then.
void MainMenuButtons::SwitchTo(MenuScreen* screen) {
    if (screen == current_) return;
    CloseDialog();
    if (MenuScreen* former = std::exchange(current_, screen)) {
        former->root_.visible = false;
        former->Closed();
    }
    if (screen) screen->root_.visible = true;
}

}  // namespace tl
