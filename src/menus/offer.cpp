/*
 * Shows an offer as a dialog and, if the player agrees, plays the video and leaves the reward to
 * run on its completion.
 */
#include "menus/offer.h"

#include "menus/main_menu_buttons.h"
#include "menus/menu_widgets.h"
#include "view/stage.h"

namespace tl {
namespace {

void Accept(MainMenuButtons& menus, const Offer& offer) {
    menus.links.playRewardedVideo();
    // The offer is captured by value, as the caller's may be gone when the video ends. The dialog
    // is looked up by name first, so that CloseDialog is not called when this one has already
    // closed.
    menus.links.onNextCompletion([&menus, offer] {
        offer.reward();
        if (menus.stage.layers.menus.FindShown(offer.name)) menus.CloseDialog();
    });
    if (!offer.staysUntilWatched) menus.CloseDialog();
}

}  // namespace

void ShowOffer(MainMenuButtons& menus, const Offer& offer) {
    Stage& stage = menus.stage;
    const Sprite picture = offer.picture ? offer.picture : stage.pictures.Named("ui/icon_video");
    auto terms =
        Row().Gap(24).Padding(8, 12).With(Image(picture).Size(160, 160), Label(offer.text).FontSize(28).Grow());
    auto answers = Footer(BackButton([&menus] { menus.CloseDialog(); }, "offer_decline").Named("No"),
                          OnwardButton(
                              stage, [&menus, offer] { Accept(menus, offer); }, "offer_watch")
                              .Named("Watch"));
    menus.ShowDialog(
        Window(stage, Text::Phrase("offer_title"), 720, std::move(terms), std::move(answers)).Named(offer.name));
}

}  // namespace tl
