/*
 * Resets the settings for a new match, shows a grid of the leaders beside a large view of the
 * chosen one, and leads on to the game modes. Pressing a tile, locked or not, changes
 * general_.selectedRace, which the showcase, the unlock hint and the onward button read through
 * lambdas. A leader that still needs a video can be looked at but not taken further, and pressing
 * its tile also raises the offer.
 */
#include "menus/new_game/leader_screen.h"

#include <fmt/core.h>

#include "content/advert_keys.h"
#include "content/manage_content.h"
#include "core/general.h"
#include "menus/menu_screens.h"
#include "menus/new_game/unlock_offers.h"
#include "menus/start_bonuses.h"
#include "net/lockstep/net.h"
#include "platform/settings_store.h"
#include "view/stage.h"

namespace tl {

void LeaderScreen::NewGameRaces() {
    // Loaded before the tiles are built, because LeaderTile reads each leader's lock and picks its
    // tip from it while building.
    general_.progress.LoadUnlockedStatuses();
    menus_.net.LeaveNetworkGame();
    general_.ResetSettingsWithIsNetworkGame(stage_.DrawSeed());

    std::vector<Button> tiles;
    for (const Race& leader : stage_.content.races) {
        if (leader.selectableByPlayer) tiles.push_back(LeaderTile(leader));
    }
    Present(Text::Phrase("menus_choose_leader"),
            Row()
                .Gap(24)
                .AlignChildren(Alignment::Stretch)
                .With(TileGrid(std::move(tiles), 6).Grow(3), ShownLeader().Grow(2)),
            BackButton([this] { menus_.BackToMainMenuStart(); }), StartBonuses(menus_, Flow::Row),
            OnwardButton(stage_, [this] { NewGameGameMode(); }).EachFrame([this](Button& onward) {
                // The dimming is a sign for the player; the check that holds them back is in
                // NewGameGameMode.
                onward.opacity = LeaderNeedsVideo(stage_, *general_.selectedRace) ? 0.45F : 1;
            }));
    // Present empties the root before it adds the page, so these additions have to come after it.
    ShowHideLockUnlockOptions([this] { NewGameRaces(); });
    root_.Add(BuildNumber().VisibleWhen([this] { return general_.developer.debugMode; }));
    menus_.links.requestInterstitialIfDue();
}

// A locked leader stays pressable, because it is the press that shows the leader and raises the
// offer in SelectRaceOption.
Button LeaderScreen::LeaderTile(const Race& leader) {
    return Tile(stage_, {.picture = stage_.pictures.races[leader.id],
                         .tip = leader.locked ? leader.unLockDescription : "",
                         .tint = Color::Rgb(leader.color),
                         .locked = leader.locked,
                         .pressableWhenLocked = true,
                         .isChosen = [this, &leader] { return general_.selectedRace == &leader; },
                         .choose = [this, &leader] { SelectRaceOption(leader); }})
        .Named(fmt::format("RaceOption{}", leader.id));
}

Panel LeaderScreen::ShownLeader() {
    // Refers to the pointer in general_, which outlives this call, so each lambda describes the
    // leader chosen at the moment it runs. The pointer must not be null by then, as it is followed
    // unchecked.
    const Race*& shown = general_.selectedRace;
    const auto isWithheld = [this, &shown] { return LeaderNeedsVideo(stage_, *shown); };
    const auto description = [&shown] {
        return fmt::format("{}\n<color=#82DC31>{}</color>", shown->description, shown->perkDescription);
    };
    return Showcase(
               Image().EachFrame([this, &shown](Image& image) { image.sprite = stage_.pictures.races[shown->id]; }),
               Label([this, &shown] {
                   return NameWithExpansion(stage_, shown->name, shown->inDLCs);
               }).Named("RaceNameText"),
               Label(description).Named("RaceDescriptionText"))
        .With(Row()
                  .Named("UnlockHint")
                  .Gap(8)
                  .VisibleWhen(isWithheld)
                  .With(Image(stage_.pictures.Named("ui/icon_lock")).Size(40, 40),
                        Label([&shown] { return shown->unLockDescription; }).FontSize(22).Tint(Style::kGold).Grow()));
}

// The leader is made the chosen one before the offer is raised, because OfferLeader takes its
// leader from general_.selectedRace and not from an argument.
void LeaderScreen::SelectRaceOption(const Race& leader) {
    stage_.store.SetInt(advert_key::ChosenLeader, TileOfLeader(leader));
    ActivateRace(leader);
    if (LeaderNeedsVideo(stage_, leader)) OfferLeader(menus_);
}

void LeaderScreen::ActivateRace(const Race& leader) {
    general_.selectedRace = &leader;
}

void LeaderScreen::NewGameGameMode() {
    menus_.links.requestInterstitialIfDue();
    // For a withheld leader the press ends here without a new offer, and the player stays on this
    // screen.
    if (!LeaderNeedsVideo(stage_, *general_.selectedRace)) menus_.screens->gameModes.Open();
}

}  // namespace tl
