/*
 * Shows the briefing before a match and starts the match when it is dismissed. The window is built
 * once; its callbacks look up the game mode and tips afresh, so Open only has to advance the tip
 * and show the screen.
 */
#include "menus/intro_text.h"

#include "content/manage_content.h"
#include "core/general.h"
#include "menus/main_menu_buttons.h"
#include "menus/menu_widgets.h"
#include "view/stage.h"

namespace tl {
namespace {

// Every briefing gives this one, and the next of the others in turn.
constexpr std::size_t kStandingTip = 0;

}  // namespace

IntroText::IntroText(MainMenuButtons& menus) : MenuScreen(menus, "IntroText") {
    auto aim =
        Row().Gap(24).With(Image().Size(280, 200).EachFrame([this](Image& image) {
            image.sprite = stage_.pictures.gameModes[general_.gameMode->id];
        }),
                           Label([this] { return general_.gameMode->description; }).Named("Text").FontSize(30).Grow());
    auto tips = Inset(stage_).Gap(12).With(TipRow("StandingTip", kStandingTip), TipRow("NextTip", lastShowTip_));
    root_.Add(Window(
        stage_, [this] { return general_.gameMode->name; }, 920,
        Column().Gap(kMenuGap).With(std::move(aim), std::move(tips)),
        Footer(OnwardButton(
                   stage_, [this] { Click(); }, "menus_begin")
                   .Hotkey(Key::Escape))));
}

void IntroText::Open() {
    lastShowTip_ = GetNextTip();
    Show();
}

void IntroText::Click() {
    general_.UnPause();
    // A network start calls Click without a briefing, and another menu open at that time must
    // stay.
    if (IsShown()) menus_.HideAllMenus();
    stage_.cameraMoves.ZoomAndPanForGameStart();
}

std::size_t IntroText::GetNextTip() const {
    // Cycles through every tip but the standing one at 0. With five tips, 1 leads to 2 and 4 leads
    // back to 1. The list needs at least two.
    return lastShowTip_ % (stage_.content.tutorialTips.size() - 1) + 1;
}

// The label keeps a reference to tip, which must outlive it.
Panel IntroText::TipRow(const char* name, const std::size_t& tip) {
    return Row().Gap(kMenuGap).With(
        Image(stage_.pictures.iconXp).Size(36, 36),
        Label([this, &tip] { return stage_.content.tutorialTips[tip].text; }).Named(name).Grow());
}

}  // namespace tl
