/*
 * Shows the treasury as a screen and frames each visit: entering rebuilds the heap from the store,
 * Update runs it frame by frame, and the continue button saves it and leaves. The entrance
 * remembered on entering decides where that button leads. An open dialog stops the updates, which
 * is how the help holds the doors shut.
 */
#include "menus/vault/treasure_menu.h"

#include "core/general.h"
#include "engine/engine.h"
#include "menus/menu_screens.h"
#include "menus/menu_widgets.h"
#include "menus/vault/treasury_debug_menu.h"
#include "menus/vault/vault_picture.h"
#include "view/stage.h"

namespace tl {

TreasureMenu::TreasureMenu(MainMenuButtons& menus) : MenuScreen(menus, "TreasureMenu"), treasury(menus.stage) {
    // The continue button is hidden while a dialog is up, as the help window's own button uses the
    // same Escape key.
    root_.With(VaultPicture(stage_, treasury).Named("TreasureContainer").Fill(),
               OnwardButton(stage_, [this] { TreasuryContinueOption(); })
                   .Hotkey(Key::Escape)
                   .At(anchor::kBottom, {0, -6})
                   .VisibleWhen([this] { return !menus_.IsDialogShown(); }),
               TreasuryDebugMenu(stage_, treasury).At(anchor::kTopLeft, {16, 16}));
}

void TreasureMenu::ShowTreasureMenu(VaultEntrance entrance) {
    entrance_ = entrance;
    Show();
    // Clearing comes first because it makes the new world and zeroes the counts that loading then
    // fills. Recalculating also discards a cap set by the debug slider.
    treasury.ClearTreasurePieces();
    treasury.ReCalculateItemCaps();
    treasury.ResetTreasuryAnimations();
    treasury.LoadTreasury();
    if (!general_.progress.treasuryHelpModalHasBeenShown) menus_.ShowDialog(HelpModal());
}

void TreasureMenu::Update() {
    if (!menus_.IsDialogShown()) treasury.Update(stage_.engine.time.DeltaSeconds());
}

Panel TreasureMenu::HelpModal() {
    const auto line = [this](std::string_view picture, std::string_view phrase) {
        return Row().Gap(24).With(Stack().Size(104, 96).With(Image(stage_.pictures.Named(picture))),
                                  Label(Text::Phrase(phrase)).Grow());
    };
    auto body = Inset(stage_).With(line("treasury/goblet_2/0", "vault_help_treasure"),
                                   line("treasury/crown_3/0", "vault_help_crowns"));
    auto enter = OnwardButton(
        stage_, [this] { HideTreasuryHelpModal(); }, "vault_open");
    return Window(stage_, Text::Phrase("vault_title"), 820, std::move(body), Footer(enter.Hotkey(Key::Escape)))
        .Named("TreasuryHelpModal");
}

// The flag is set on closing, not on showing, so a player who quits with the help still open sees
// it again.
void TreasureMenu::HideTreasuryHelpModal() {
    general_.progress.SetTreasuryHelpModalHasBeenShown(true);
    menus_.CloseDialog();
}

void TreasureMenu::TreasuryContinueOption() {
    // Pieces dropped during this visit exist only in memory until this call, and the next visit
    // clears them.
    treasury.SaveTreasury();
    if (entrance_ == VaultEntrance::StartMenu) {
        menus_.BackToMainMenuStart();
    } else {
        menus_.screens->unlocked.OpenOrPassBy();
    }
}

}  // namespace tl
