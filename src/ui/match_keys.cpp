/*
 * Reads the match's shortcuts and passes them to the selection, the thing being created or the
 * callbacks in links_. Escape carries a delay that is counted down at the end of ReadKeys, so a
 * held key takes spaced steps. Quick save, quick load and the pause keys are read only while the
 * match is not paused.
 */
#include "ui/match_keys.h"

#include <algorithm>

#include "core/general.h"
#include "engine/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "ui/creating_thing.h"
#include "ui/selection.h"
#include "ui/ui_links.h"
#include "view/stage.h"

namespace tl {

void MatchKeys::ReadKeys() {
    const Input& input = stage_.engine.platform.input;
    const General& general = stage_.general;
    if (input.Pressed(Key::Q) && !selection_.IsEmpty()) selection_.ToggleAttackMode();
    if (input.Held(Key::Escape)) ReadEscape();
    if (!general.isPaused) ReadPlayingKeys();

    escapeRePressDelay_ = std::max(0, escapeRePressDelay_ - general.dTime);
}

void MatchKeys::ReadPlayingKeys() {
    const Input& input = stage_.engine.platform.input;
    if (input.Pressed(Key::F5)) links_.quickSave();
    const bool mayLoad = !stage_.general.isNetworkGame && !stage_.general.loadingDelay;
    if (input.Pressed(Key::F7) && mayLoad) links_.quickLoad();
    if (input.Held(Key::P) || input.Held(Key::F10)) Pause();
}

// A held key backs out one step after another.
void MatchKeys::ReadEscape() {
    // Comes ahead of the delay test, so this step is taken even while the delay runs.
    if (creatingThing_.thingType) {
        creatingThing_.Clear();
    } else if (escapeRePressDelay_ > 0 || links_.isBriefingShown()) {
        // Returns without renewing the delay, or a held key would push it back forever.
        return;
    } else if (!selection_.IsEmpty() && selection_.attackMoveModeIsActive) {
        selection_.CancelAttackMoveMode();
    } else if (!selection_.IsEmpty()) {
        selection_.SelectRemoveAllOrder();
    } else if (links_.isInGameMenuShown()) {
        links_.continueGame();
    } else if (!stage_.general.isPaused) {
        Pause();
    }
    DelayEscape();
}

void MatchKeys::DelayEscape() {
    constexpr int kEscapeRePressDelay = 250;
    // With frames of 50 ms, the frame that sets 250 leaves 200; the fifth reaches 0 and the sixth
    // takes the next step.
    escapeRePressDelay_ = kEscapeRePressDelay;
}

void MatchKeys::Pause() {
    stage_.general.Pause();
    if (stage_.general.levelIsFinished) {
        links_.showGameFinished();
    } else {
        links_.showInGameMenu();
    }
}

// A free function, so ManageUI can call it outside a match.
void ReadFullScreenKeys(Stage& stage) {
    const Platform& platform = stage.engine.platform;
    if (!platform.input.AltHeld()) return;
    if (!platform.input.Pressed(Key::Return) && !platform.input.Pressed(Key::KeypadEnter)) return;
    const bool isFullScreen = platform.screen.IsFullScreen();
    stage.log.Info("Screen.fullscreen: {}", isFullScreen ? "True" : "False");
    stage.general.settings.SetFullScreen(!isFullScreen, Persist::Yes);
}

}  // namespace tl
