/*
 * Holds the page layout and the start of the match that the new game screens share. Present fills
 * the root with a title, a body and a footer, and PresentLastStep adds the mode's name, the way
 * back to the modes and the start button. The choices are read from general_, so selectedRace and
 * gameMode must be set before a last step is laid out.
 */
#include "menus/new_game/new_game_screen.h"

#include <algorithm>

#include "content/manage_content.h"
#include "core/general.h"
#include "menus/debug/debug_mode.h"
#include "menus/menu_screens.h"
#include "menus/new_game/unlock_offers.h"
#include "view/stage.h"

namespace tl {

void NewGameScreen::Present(Text title, Panel body, Button back, Panel middle, Button onward) {
    general_.isInMainMenu = true;
    auto footer = Row().Gap(kMenuGap).With(std::move(back), Spacer(), std::move(middle), Spacer(), std::move(onward));
    // Without this, each opening would add one more page to those already there.
    root_.RemoveChildren();
    root_.Add(Page(stage_, std::move(title), std::move(body), std::move(footer)));
    Show();
}

void NewGameScreen::PresentLastStep(Panel body, const Widget::Handler& rebuild) {
    const auto start = [this] { NewGameActualStart(); };
    // The way back goes through Open, which resets the settings, and not through the entry that
    // leaves them alone.
    Present(general_.gameMode->name, std::move(body), BackButton([this] { menus_.screens->gameModes.Open(); }),
            RaceAvatar(), OnwardButton(stage_, start, "menus_start").Named("Start"));
    ShowHideLockUnlockOptions(rebuild);
}

void NewGameScreen::ShowHideLockUnlockOptions(const Widget::Handler& rebuild) {
    root_.Add(LockUnlockOptions(stage_, rebuild));
}

Panel NewGameScreen::RaceAvatar() {
    // The leader is fixed when the page is built, unlike in the leader screen's showcase. That is
    // enough, because changing it means going to another screen, and coming back builds this page
    // again.
    const Race& leader = *general_.selectedRace;
    return Row().Gap(12).With(Tile(stage_, {.picture = stage_.pictures.races[leader.id],
                                            .tip = leader.name + " " + stage_.Phrase("menus_click_to_change"),
                                            .choose = [this] { menus_.screens->leaders.NewGameRaces(); }})
                                  .Named("RaceAvatar")
                                  .Size(68, 68)
                                  .Padding(5),
                              Heading(leader.name).OneLine());
}

Panel NewGameScreen::Showcase(Image picture, Label name, Label description) {
    return Inset(stage_).With(picture.Grow(),
                              name.Bold().Tint(Style::kGold).FontSize(32).Centred().MaxHeight(84).ShrinkToFit(),
                              description.FontSize(24).Align(anchor::kTop).MinSize(0, 130));
}

void NewGameScreen::NewGameActualStart() {
    menus_.links.requestFullScreenIfDue();
    // Checked before the settings below are touched, so a closed count leaves them as they were.
    // With 3 players the TwoRivals key must hold 1; with 2 there is no key and the match starts.
    if (PlayerCountNeedsVideo(stage_, general_.activePlayersNr)) return OfferPlayerCount(menus_);
    general_.playerName = "You";
    general_.noMoreIntro = false;
    general_.ResetSetSeed(stage_.DrawSeed());
    general_.StartGame();
}

std::string NameWithExpansion(const Stage& stage, const std::string& name, const std::vector<const DLCType*>& inDLCs) {
    // Compares addresses, so what counts is a pointer to kZorvathMonsters itself and not to an
    // equal copy.
    return std::ranges::count(inDLCs, &kZorvathMonsters) > 0 ? name + " (" + stage.Phrase("dlc1_name") + ")" : name;
}

}  // namespace tl
