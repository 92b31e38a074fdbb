/*
 * Builds two screens of text to read, one for the keys and one for the credits. Each constructor
 * sets up its window once and hands its label a function instead of finished text, so the wording
 * is put together from the stage's phrases when the label asks for it. The helpers above the
 * constructors return one long string with markup and line breaks, and keep no state.
 */
#include "menus/reading_screens.h"

#include <fmt/core.h>

#include <array>

#include "menus/menu_screens.h"
#include "menus/menu_widgets.h"
#include "view/stage.h"

namespace tl {
namespace {

// Phrase keys, not text to show: CreditsContent looks each one up in the player's language. Their
// order here is the order on the screen.
constexpr std::array kCreditPhrases{"credits_development_concept_game_design",
                                    "credits_production_game_design_unit_design",
                                    "credits_coproduction",
                                    "credits_graphics",
                                    "credits_sound_design",
                                    "credits_music_design",
                                    "credits_special_thanks"};

// The publisher's block is the same in every language.
constexpr std::string_view kPublisher = "The Tractlords developers";
// Unlike the phrases above, these are printed as they stand, without a lookup.
constexpr std::array kPublisherRoles{"CEO",
                                     "Sales Director",
                                     "Business Development Director",
                                     "Art Director",
                                     "Producer – Product Manager",
                                     "Head of Marketing",
                                     "PR Manager",
                                     "Community Manager",
                                     "Producer",
                                     "Associate Producer",
                                     "PR Assistant",
                                     "Communication Assistant",
                                     "Financial Assistant"};

std::string ControlsText(const Stage& stage) {
    // The keys go inside colour markup, so the label must read markup for this text. A phrase
    // "Save" with the key "F5" gives "Save - F5", the key in yellow, and a line break.
    const auto line = [&stage](std::string_view phrase, std::string_view keys) {
        return fmt::format("{} - <color=#F6EF0DFF>{}</color>\n", stage.Phrase(phrase), keys);
    };
    const std::string panKeys = fmt::format("{}, {}, {}, {}", stage.Phrase("key_w"), stage.Phrase("key_a"),
                                            stage.Phrase("key_s"), stage.Phrase("key_d"));
    // The lone line break leaves an empty line between the keys for moving and saving and those
    // for groups.
    return line("option_move_around", panKeys) + line("menus_hotkeys_quick_save", stage.Phrase("key_f5")) +
           line("menus_hotkeys_quick_load", stage.Phrase("key_f7")) + "\n" +
           line("menus_hotkeys_add_to_group", stage.Phrase("key_control") + " + 1,2,3...") +
           line("menus_hotkeys_select_control_group", "1,2,3...");
}

std::string CreditsContent(const Stage& stage) {
    // One phrase holds the names, and the same names follow each heading in the loop.
    const std::string& names = stage.Phrase("credits_names");
    std::string text;
    for (const char* phrase : kCreditPhrases) text += fmt::format("{} - {}\n\n", stage.Phrase(phrase), names);
    text += fmt::format("\n- <b>{}</b> - \n\n", kPublisher);
    for (const char* role : kPublisherRoles) text += fmt::format("{} - {}\n\n", role, kPublisher);
    return text;
}

}  // namespace

ControlsScreen::ControlsScreen(MainMenuButtons& menus) : MenuScreen(menus, "ControlsMenu") {
    auto keys = Label([this] { return ControlsText(stage_); }).Named("ControlsContentText").FontSize(28);
    // Back leads to the settings, because the settings screen is where this one is opened.
    root_.Add(Window(stage_, Text::Phrase("menus_controls"), 1180, Inset(stage_).Padding(32).With(std::move(keys)),
                     Footer(BackButton([this] { menus_.screens->settings.BackToSettingsMenu(); }))));
}

CreditsScreen::CreditsScreen(MainMenuButtons& menus) : MenuScreen(menus, "CreditsMenu") {
    // The text is longer than the window, so the logo and the words share one list of fixed height
    // and scroll together.
    auto roll = ScrollList().Height(460).Gap(24).With(
        Image(stage_.pictures.Named("ui/logo")).Height(150),
        Label([this] { return CreditsContent(stage_); }).Named("CreditsContent").FontSize(24).Centred());
    root_.Add(Window(stage_, Text::Phrase("menus_credits"), 1100, Inset(stage_).With(std::move(roll)),
                     Footer(BackButton([this] { menus_.BackToMainOrIngameMenu(); }))));
}

}  // namespace tl
