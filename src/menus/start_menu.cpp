/*
 * Lays out the root screen of the menus once, in the constructor: a middle column with the logo
 * over the entries, and around it the shortcuts, web links, bonus offers and build number. Open is
 * the way in; it sets the shared state for being outside a match and then shows the panel. The
 * buttons hold handlers that look up their target screen through menus_ only when pressed, so
 * building this screen doesn't touch the others.
 */
#include "menus/start_menu.h"

#include "core/general.h"
#include "engine/engine.h"
#include "menus/menu_screens.h"
#include "menus/menu_widgets.h"
#include "menus/start_bonuses.h"
#include "menus/web_links.h"
#include "net/lockstep/net.h"
#include "platform/system.h"
#include "view/stage.h"

namespace tl {

StartMenu::StartMenu(MainMenuButtons& menus) : MenuScreen(menus, "StartMenu") {
    auto logo = Image(stage_.pictures.Named("ui/logo")).Named("LogoContainer").Grow().MaxHeight(420);
    auto bonuses = Column()
                       .Background(stage_.style.hudPanel)
                       .Padding(20, 12, 20, 20)
                       .Gap(kMenuGap)
                       .With(Heading(Text::Phrase("offer_start_bonus_title")).FontSize(24).Centred(),
                             StartBonuses(menus_, Flow::Column));
    // The logo grows into the height that the entries leave, up to its own limit of 420.
    root_.With(Column().Fill().MaxHeight(920).Padding(24).Gap(24).With(std::move(logo), Entries()), Shortcuts(),
               WebLinks(stage_).At(anchor::kTopLeft, {20, 20}), bonuses.At(anchor::kBottomLeft, {20, -20}),
               BuildNumber());
}

// Leaves the network game before the menu appears, so coming back through here also ends a session
// that was still running.
void StartMenu::Open() {
    general_.isInMainMenu = true;
    menus_.net.LeaveNetworkGame();
    Show();
}

Panel StartMenu::Entries() {
    auto entries = Column().Width(420).Gap(12);
    entries.Add(OnwardButton(
                    stage_, [this] { menus_.screens->leaders.NewGameRaces(); }, "menus_new_game")
                    .Named("NewGame"));
    entries.Add(
        MenuEntry("LoadGame", "saves_load_game", [this] { menus_.screens->load.LoadGameFromMainOrIngameMenu(); }));
    // The condition is a predicate over two flags held elsewhere, so a change of either needs no
    // rebuilding of the menu. Debug mode alone isn't enough: limited network access hides the
    // entry again.
    entries.Add(MenuEntry("MultiPlayerButton", "lobby_title", [this] {
                    menus_.screens->lobby.NewGameGameModeMultiplayer();
                }).VisibleWhen([this] { return general_.developer.debugMode && !general_.limitNetworkGameAccess; }));
    entries.Add(
        MenuEntry("Settings", "menus_settings", [this] { menus_.screens->settings.SettingsFromMainOrIngameMenu(); }));
    entries.Add(MenuEntry("Credits", "menus_credits", [this] { menus_.screens->credits.ShowCreditsMenu(); }));
    entries.Add(MenuEntry("Quit", "menus_quit", [this] { stage_.engine.platform.system.Quit(); }));
    return entries;
}

Panel StartMenu::Shortcuts() {
    auto shortcuts = Row().Gap(12).At(anchor::kTopRight, {-20, 20});
    shortcuts.Add(IconButton(stage_, "ui/icon_replay", Text::Phrase("replay_watch"), [this] {
                      menus_.screens->load.LoadReplayFromMainMenu();
                  }).Named("Replay"));
    shortcuts.Add(IconButton(stage_, "ui/icon_vault", Text::Phrase("vault_title"), [this] {
                      menus_.screens->vault.ShowTreasureMenu(VaultEntrance::StartMenu);
                  }).Named("Vault"));
    shortcuts.Add(IconButton(stage_, "ui/icon_language", Text::Phrase("menus_option_language"), [this] {
                      menus_.screens->languages.LanguageMenu();
                  }).Named("Language"));
    return shortcuts;
}

}  // namespace tl
