/*
 * Holds the pieces that the save and load screens share: the list of files, the button for a file,
 * the gate before an entry and the failure dialog. They keep no state themselves; the caller owns
 * the row pointer and the gate's flag, and passes in what is to happen next.
 */
#include "menus/saves/save_widgets.h"

#include "menus/main_menu_buttons.h"
#include "menus/menu_widgets.h"
#include "menus/offer.h"
#include "menus/saves/save_names.h"
#include "view/stage.h"

namespace tl {

// The caller's pointer is set here and also read later by the label's condition. It must live as
// long as the panel, so pass a member and not a local variable.
Panel FileList(Stage& stage, std::string name, ScrollList*& rows) {
    // Part of a row shows at the bottom, which tells that there is more.
    constexpr float kHeight = 356;
    return Stack()
        .Background(stage.style.inset)
        .Height(kHeight)
        .Padding(10)
        .With(ScrollList().Named(std::move(name)).As(rows).Fill().Padding(4).Gap(8),
              Label(Text::Phrase("saves_none")).Tint(Style::kFaint).VisibleWhen([&rows] {
                  return rows->Children().empty();
              }));
}

Button FileButton(Stage& stage, std::string_view fname, Widget::Handler action) {
    // Only the label drops the extension; the action has to carry the full file name itself.
    return Button()
        .Skinned(stage.style.tile)
        .Height(kButtonHeight)
        .Padding(20, 0)
        .Grow()
        .OnClick(std::move(action))
        .With(Label(ListedName(fname)).NoMarkup().FontSize(28).ShrinkToFit().Fill().Align(anchor::kLeft));
}

bool PassGate(MainMenuButtons& menus, bool isOpen, std::string offerName, std::string_view phrase,
              std::function<void()> complete) {
    if (isOpen) return true;
    // The offer is shown and the call returns at once. The reward runs later and should set the
    // flag that the caller passes as isOpen next time.
    ShowOffer(menus, {.name = std::move(offerName),
                      .text = Text::Phrase(phrase),
                      .staysUntilWatched = true,
                      .reward = std::move(complete)});
    return false;
}

void ShowFailure(MainMenuButtons& menus, std::string_view phrase, std::string detail, std::function<void()> closed) {
    Stage& stage = menus.stage;
    auto words = Column().Gap(12).Grow().With(Label(Text::Phrase(phrase)).FontSize(28));
    if (!detail.empty()) words.Add(Label(std::move(detail)).NoMarkup().FontSize(22).ShrinkToFit().Tint(Style::kFaint));
    auto reason = Row().Gap(24).Padding(8, 12).With(Image(stage.pictures.Named("ui/icon_alert")), std::move(words));
    auto close = OnwardButton(
                     stage,
                     [&menus, closed = std::move(closed)] {
                         // The callback runs before the dialog closes, so SettingsNotices has
                         // marked its notice as told by the time no dialog is shown, and does not
                         // raise it again.
                         if (closed) closed();
                         menus.CloseDialog();
                     },
                     "saves_failure_close")
                     .Hotkey(Key::Escape);
    menus.ShowDialog(
        Window(stage, Text::Phrase("saves_failure_title"), 680, std::move(reason), Footer(std::move(close)))
            .Named("Failure"));
}

}  // namespace tl
