/*
 * Lists the translations as tiles and applies the one that is chosen, then returns to the settings
 * menu. The list is read again on each opening.
 */
#include "menus/language_screen.h"

#include "content/manage_content.h"
#include "core/general.h"
#include "menus/menu_screens.h"
#include "menus/menu_widgets.h"
#include "platform/log.h"
#include "view/stage.h"

namespace tl {

LanguageScreen::LanguageScreen(MainMenuButtons& menus) : MenuScreen(menus, "LocalizationMenu") {
    auto rows = ScrollList().Named("LocalizationOptionsContent").As(rows_).MaxHeight(440).Padding(20, 8).Gap(8);
    root_.Add(Window(stage_, Text::Phrase("menus_option_language"), 560, Column().With(std::move(rows)),
                     Footer(BackButton([this] { menus_.screens->settings.BackToSettingsMenu(); }))));
}

void LanguageScreen::LanguageMenu() {
    UpdateLanguageMenu();
    Show();
}

void LanguageScreen::UpdateLanguageMenu() {
    stage_.log.Info("Updating language menu");
    const LocalizationManager& phrases = stage_.content.localizationManager;
    // The same list widget is refilled, so the old tiles must go or each opening would add the
    // languages again.
    rows_->RemoveChildren();
    for (const LocalizationOption& option : phrases.FindLocalizationOptions()) {
        rows_->Add(Tile(stage_, {.caption = option.name,
                                 .isChosen = [&phrases, option] { return phrases.CurrentLocalization() == option; },
                                 .choose = [this, option] { LoadThisLocalization(option.fname); }})
                       .Named(option.fname));
    }
}

void LanguageScreen::LoadThisLocalization(const std::string& fileName) {
    // The language is set before the settings menu opens.
    general_.settings.SetLocalization(fileName);
    menus_.screens->settings.BackToSettingsMenu();
}

}  // namespace tl
