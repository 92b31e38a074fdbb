/*
 * Offers developer switches on key combinations and builds the buttons that debug mode reveals.
 * The debugMode flag in General links them: TestDebugSwitch flips it, and the network switch, the
 * lock buttons and the cheat button each check it. The cheat button opens a dialog built from the
 * table below, whose buttons act on General and then may resume the game. Handlers hold the menus
 * or General by reference, so these must outlive the widgets.
 */
#include "menus/debug/debug_mode.h"

#include <array>

#include "core/general.h"
#include "engine/engine.h"
#include "menus/main_menu_buttons.h"
#include "menus/menu_widgets.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "view/stage.h"

namespace tl {
namespace {

// One row of the table: the cheat to apply, the widget's name and the key of its caption.
struct CheatButton {
    Cheat cheat;
    const char* name;
    std::string_view phrase;
};

constexpr std::array<CheatButton, 10> kCheatButtons{{
    {Cheat::WinGame, "WinGame", "cheat_win"},
    {Cheat::LoseGame, "LoseGame", "cheat_lose"},
    {Cheat::GainResources, "GainResources", "cheat_gain_resources"},
    {Cheat::SetResourcesNull, "SetResourcesNull", "cheat_no_resources"},
    {Cheat::CreateEveryCreature, "CreateEveryCreature", "cheat_every_creature"},
    {Cheat::CreateDLCCreatures, "CreateDLCCreatures", "cheat_expansion_creatures"},
    {Cheat::CreateTestableCreatures, "CreateTestableCreatures", "cheat_test_creatures"},
    {Cheat::CreateHorseArchers, "CreateHorseArchers", "cheat_horse_archers"},
    {Cheat::CreateSuperDummy, "CreateSuperDummy", "cheat_super_dummy"},
    {Cheat::CreateDragons, "CreateDragons", "cheat_dragons"},
}};

// Asks whether the keys are down at this moment, not whether they were just pressed, so every call
// made while they are held counts.
bool IsCombinationHeld(const Stage& stage, Key letter) {
    const Input& input = stage.engine.platform.input;
    return input.ControlHeld() && input.ShiftHeld() && input.Held(letter);
}

Button SmallButton(const char* name, std::string_view phrase, Widget::Handler action) {
    return MenuButton(Text::Phrase(phrase), std::move(action)).Named(name).Height(48).FontSize(22);
}

Panel CheatsBlock(MainMenuButtons& menus) {
    Stage& stage = menus.stage;
    const auto cheatButton = [&menus](const CheatButton& button) {
        return MenuButton(Text::Phrase(button.phrase),
                          [&menus, cheat = button.cheat] {
                              General& general = menus.stage.general;
                              // The finished flag is read after the cheat has been applied, so a
                              // cheat that ends the level does not resume play. One that reports
                              // false leaves the dialog open.
                              if (general.ApplyCheat(cheat) && !general.levelIsFinished) menus.ContinueGame();
                          })
            .Named(button.name);
    };
    auto deleteSettings = MenuButton(Text::Phrase("cheat_delete_settings"), [&menus] {
        menus.stage.store.DeleteAll();
        menus.ContinueGame();
    });
    return Window(stage, Text::Phrase("cheat_title"), 860, Grid(2).Gap(8).WithEach(kCheatButtons, cheatButton),
                  Footer(BackButton([&menus] { menus.CloseDialog(); }),
                         deleteSettings.Named("DeleteSettingsStore").Skinned(stage.style.dangerButton)))
        .Named("CheatsBlock");
}

// The block is a dialog, which its own back button closes.
void ShowHideCheats(MainMenuButtons& menus) {
    menus.ShowDialog(CheatsBlock(menus));
}

}  // namespace

void TestDebugSwitch(Stage& stage) {
    if (!IsCombinationHeld(stage, Key::D)) return;
    // A reference, so that the flip reaches the stored setting and not a copy.
    bool& debugMode = stage.general.developer.debugMode;
    debugMode = !debugMode;
    stage.log.Warning("Debug mode set: {:d}", debugMode);
    if (stage.sound.SoundVolume() > 0) stage.sound.PlaySoundOnScreen(stage.sound.tractGetSound);
}

void TestNetworkAccessSwitch(Stage& stage) {
    if (!stage.general.developer.debugMode || !IsCombinationHeld(stage, Key::N)) return;
    // Takes effect before the sound is looked up, so an empty sound list costs only the signal.
    stage.general.limitNetworkGameAccess = false;
    if (stage.sound.magicLaunchDragon.empty()) return;
    // A copy, so that full volume applies to this one playing and the stored sound keeps its own.
    Sound roar = stage.sound.magicLaunchDragon.front();
    roar.volume = 1;
    stage.sound.PlaySoundOnScreen(roar);
}

Panel LockUnlockOptions(Stage& stage, const Widget::Handler& rebuild) {
    General& general = stage.general;
    // Turns a member function of Progress into a button handler. The handler keeps its own copy of
    // rebuild, because the parameter is only a reference that may be gone by the click. The locks
    // change first, so the rebuilt screen shows their new state.
    const auto changeLocks = [&general, rebuild](void (Progress::*change)()) {
        return [&general, rebuild, change] {
            (general.progress.*change)();
            rebuild();
        };
    };
    // Whether the row is hidden is worked out once, while it is built; a later change of debug
    // mode needs a rebuild to show.
    return Row()
        .Named("LockUnlockOptions")
        .Gap(8)
        .At(anchor::kTopLeft, {16, 8})
        .Hidden(!general.developer.debugMode)
        .With(SmallButton("UnlockAll", "cheat_unlock_all", changeLocks(&Progress::UnLockLockables)),
              SmallButton("LockAll", "cheat_lock_all", changeLocks(&Progress::LockLockables)));
}

Panel CheatToggle(MainMenuButtons& menus) {
    const General& general = menus.stage.general;
    // Unlike the row above, this passes on a test instead of a fixed value, and the test reads the
    // current state of General whenever it is called.
    return Stack()
        .At(anchor::kBottomRight, {-16, -12})
        .VisibleWhen([&general] { return general.developer.debugMode && general.AllowsCheats(); })
        .With(SmallButton("ToggleCheatMenu", "cheat_title", [&menus] { ShowHideCheats(menus); }));
}

}  // namespace tl
