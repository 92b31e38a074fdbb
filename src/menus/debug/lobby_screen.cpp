/*
 * Builds the multiplayer lobby page and passes the player's choices on to the network layer, and
 * shows what that layer reports back. The widgets hold callbacks that read general_ and net_ anew,
 * so a setting that arrives from the host appears without a rebuild. A change by the player goes
 * the other way: a setter bounds it, stores it in general_ and then has it sent if a network game
 * is on. The address and port live as text in the screen and are parsed when needed. The log and
 * the waiting notice sit in stage layers apart from the page, so they can show during a match.
 */
#include "menus/debug/lobby_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "content/manage_content.h"
#include "core/general.h"
#include "engine/engine.h"
#include "menus/debug/network_log_view.h"
#include "menus/menu_screens.h"
#include "menus/new_game/level_tiles.h"
#include "net/lockstep/net.h"
#include "platform/log.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr float kFieldHeight = 52;
constexpr float kNoticeMargin = 16;
// The settings are drawn this faint for a client, who can look at them but not change them.
constexpr float kOnlookersOpacity = 0.6F;

// A slider says a float; the settings it serves are whole numbers within their bounds.
int RoundedWithin(float value, int least, int most) {
    // Clamping comes first, so the rounding gets a number between two whole bounds and cannot
    // leave them. In the default rounding mode a half goes to the even neighbour: 2.5 becomes 2
    // and 3.5 becomes 4.
    return static_cast<int>(std::lrint(std::clamp(value, static_cast<float>(least), static_cast<float>(most))));
}

// Accepts a text only if all of it is one number that fits the type. Read as a 16-bit port, "80"
// gives 80, while "80a" stops before the end, "70000" overflows and an empty text has no digits,
// so these three give nothing. Leading spaces and a plus sign are refused too.
template <typename Number>
std::optional<Number> ReadDecimal(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The change handler keeps a reference to text and writes each edit into it, so the string has to
// outlive the field. The callers pass members of the screen, and Host and Join then read those
// members, not the widgets.
InputField FieldFor(const char* name, std::string& text, std::string_view placeholderPhrase) {
    return InputField()
        .Named(name)
        .Value(text)
        .Placeholder(Text::Phrase(placeholderPhrase))
        .Height(kFieldHeight)
        .OnChange([&text](const std::string& typed) { text = typed; });
}

// Idle leaves the switch and shares the last return with any value that has no case. There is no
// default, so a compiler can warn when a new status lacks a phrase. The statuses that begin with
// WaitingAfter yield only what became of the caller; StatusText adds that the host still waits.
std::string_view PhraseFor(LinkStatus status) {
    switch (status) {
        case LinkStatus::Idle: break;
        case LinkStatus::Waiting: return "lobby_waiting";
        case LinkStatus::WaitingAfterNotUnderstood: return "lobby_not_understood";
        case LinkStatus::WaitingAfterJoinerSilent: return "lobby_joiner_silent";
        case LinkStatus::WaitingAfterCallerLost: return "lobby_caller_lost";
        case LinkStatus::Connecting: return "lobby_connecting";
        case LinkStatus::Connected: return "lobby_connected";
        case LinkStatus::PortTaken: return "lobby_port_taken";
        case LinkStatus::Unreachable: return "lobby_unreachable";
        case LinkStatus::Refused: return "lobby_refused";
        case LinkStatus::Crowded: return "lobby_crowded";
        case LinkStatus::HostLeft: return "lobby_host_left";
        case LinkStatus::HostSilent: return "lobby_host_silent";
        case LinkStatus::SentAwayUnheard: return "lobby_sent_away_unheard";
        case LinkStatus::NotUnderstood: return "lobby_not_understood";
    }
    return "lobby_idle";
}

// None and Unheard both count as a lost peer. Won has its own phrase, and whatever else is said
// reads as having left.
std::string_view PhraseFor(Farewell farewell) {
    if (farewell == Farewell::Won) return "network_peer_won";
    const bool isLost = farewell == Farewell::None || farewell == Farewell::Unheard;
    return isLost ? "network_peer_lost" : "network_peer_left";
}

}  // namespace

// The log and the notice go into stage layers and not under root_, because hiding this screen must
// not hide them. Their callbacks hold this, as does net_ through its listener pointer.
LobbyScreen::LobbyScreen(MainMenuButtons& menus) : NewGameScreen(menus, "MultiStep1Menu"), net_(menus.net) {
    net_.listener = this;
    // The log comes back over a match that has gone wrong, and can be cleared wherever the player is.
    stage_.layers.overlays.Add(LogScrollView(stage_, net_.netLog)
                                   .Background(stage_.style.toolTip)
                                   .Padding(20, 16)
                                   .Size(760, 320)
                                   .EachFrame([this](Panel& log) {
                                       log.visible = net_.netLog.isShown && !menus_.IsAnyMenuShown();
                                       if (stage_.engine.platform.input.Pressed(Key::Delete)) net_.netLog.Clear();
                                   }));
    // Beneath the menus: the pause menu does not pause a network match, and the player may well open it to wait.
    stage_.layers.hud.Add(WaitingNotice());
}

// Without this, net_ would go on reporting to a destroyed screen.
LobbyScreen::~LobbyScreen() {
    net_.listener = nullptr;
}

// Opens the lobby. The lobby is entered with a fresh seed before the page is built, and the page
// is built anew on each visit, so the former one has to be removed first or the two would stand
// together.
void LobbyScreen::NewGameGameModeMultiplayer() {
    // MainMenuButtons reads this to draw the menu picture, not the shaded match, behind the
    // screen.
    general_.isInMainMenu = true;
    net_.EnterLobby(stage_.DrawSeed());

    auto connection = Column().Gap(12).With(HostAndJoinPanel(), LogScrollView(stage_, net_.netLog).Grow());
    auto body = Row().Gap(24).AlignChildren(Alignment::Stretch).With(connection.Grow(3), Settings().Grow(5));
    auto footer = Row().Gap(kMenuGap).With(BackButton([this] { menus_.BackToMainMenuStart(); }), Spacer(), RaceAvatar(),
                                           Spacer(), SeedField());
    root_.RemoveChildren();
    root_.Add(Page(stage_, Text::Phrase("lobby_title"), std::move(body), std::move(footer)));
    Show();
}

// Runs on each way out of the screen, including the one where a starting match hides all menus.
// The connection must survive that one, so the network game is left only if it has not started.
void LobbyScreen::Closed() {
    if (!net_.NetGameHasStarted()) net_.LeaveNetworkGame();
}

Panel LobbyScreen::WaitingNotice() {
    // An empty optional means that nobody is being waited for, and this hides the notice. The
    // lambda is copied into the others, since it is a local that is gone once the panel is
    // returned.
    const auto waited = [this] { return net_.SecondsWaitingForTheOtherPlayer(); };
    const auto count = [this, waited] {
        // The zero only stands in when the caption is asked for while there is no wait.
        return fmt::format("{} {}", waited().value_or(0), stage_.Phrase("stats_second_time_unit"));
    };
    return Column()
        .Named("WaitingForPeer")
        .At(anchor::kTop, {0, kNoticeMargin})
        .Background(stage_.style.hudPanel)
        .Padding(24, 8)
        .IgnorePointer()
        .VisibleWhen([waited] { return waited().has_value(); })
        .With(Label(Text::Phrase("network_waiting_for_peer")).Title().FontSize(26).Centred(),
              Label(count).Named("Seconds").FontSize(24).Tint(Style::kGold).Centred());
}

Panel LobbyScreen::HostAndJoinPanel() {
    // Being neither host nor client decides the whole panel: the fields can be edited and Host and
    // Join show. In either role the fields lock and HangUp takes the place of the two buttons.
    const auto isIdle = [this] { return !net_.IsHost() && !net_.IsClient(); };
    const auto button = [](const char* name, std::string_view phrase, Widget::Handler action) {
        return MenuButton(Text::Phrase(phrase), std::move(action)).Named(name).Grow();
    };
    auto fields = Row().Gap(8).EnabledWhen(isIdle).With(FieldFor("Address", address_, "lobby_address").Grow(),
                                                        FieldFor("Port", port_, "lobby_port").MaxLength(5).Width(120));
    // Both buttons need a port that can be read, so the zero in their handlers is a fallback for a
    // case in which they are disabled.
    auto hostOrJoin = Row().Gap(8).VisibleWhen(isIdle).EnabledWhen([this] { return Port().has_value(); });
    hostOrJoin.With(
        button("Host", "lobby_host", [this] { net_.Host(Port().value_or(0)); }).Skinned(stage_.style.primaryButton),
        button("Join", "lobby_join", [this] { net_.Join(address_, Port().value_or(0)); }));
    auto hangUp = Row().VisibleWhen([isIdle] { return !isIdle(); }).With(button("HangUp", "lobby_hang_up", [this] {
        net_.ResetNetGame();
    }));
    auto status = Label([this] { return StatusText(); }).Named("Status").FontSize(22).Tint(Style::kGold).Height(58);
    return Inset(stage_)
        .Named("NetworkManagerHud")
        .With(std::move(fields), std::move(hostOrJoin), std::move(hangUp), status.Centred().ShrinkToFit());
}

// Gives nothing for zero as well as for text that is no 16-bit number. An empty optional does not
// equal zero, so it passes through the comparison and is returned as it is. "47611" gives 47611,
// while "0" and "65536" give nothing.
std::optional<std::uint16_t> LobbyScreen::Port() const {
    const auto port = ReadDecimal<std::uint16_t>(port_);
    return port == 0 ? std::nullopt : port;
}

std::string LobbyScreen::StatusText() const {
    // A bad port outranks the link status, because it is what keeps Host and Join disabled.
    if (!Port()) return stage_.Phrase("lobby_bad_port");
    const LinkStatus status = net_.Status();
    std::string_view phrase = PhraseFor(status);
    // The start is promised only once nothing more is awaited from the other side.
    if (status == LinkStatus::Connected && !net_.MatchStartsInAMoment()) {
        phrase = net_.IsHost() ? "lobby_joined" : "lobby_awaiting_host";
    }
    std::string text = stage_.Phrase(phrase);
    // The host goes on waiting, and its player learns what became of the last caller.
    const bool isWaitingAfterACaller = status == LinkStatus::WaitingAfterNotUnderstood ||
                                       status == LinkStatus::WaitingAfterJoinerSilent ||
                                       status == LinkStatus::WaitingAfterCallerLost;
    if (!isWaitingAfterACaller) return text;
    // A sentence that ends with a full stop of the wide letters is followed without a space.
    if (!text.ends_with("\u3002")) text += ' ';
    // After WaitingAfterCallerLost, for instance, the label reads the phrase lobby_caller_lost, a
    // space and then lobby_waiting.
    return text + stage_.Phrase("lobby_waiting");
}

Panel LobbyScreen::Settings() {
    // The tiles are handed this to announce a change; the sliders reach the same method through
    // their setters.
    const auto send = [this] { SendNewSettingsInMultiplayerIfNeeded(); };
    auto turnLength = SettingSlider(
        "PerLockstep", "lobby_steps_per_lockstep", Slider(1, kMostStepsPerLockstep),
        [this] { return general_.gameStepsPerLockstep.value_or(General::kNetworkStepsPerLockstep); },
        [this](float steps) { SetGameStepsPerLockstep(steps); });
    auto detail = SettingSlider(
        "CheckSumDetailLevel", "lobby_checksum_detail", Slider(0, kHighestCheckSumDetail),
        [this] { return general_.checkSumDetailLevel; }, [this](float level) { SetCheckSumDetailLevel(level); });
    auto seats = SettingSlider(
        "ActivePlayersNumber", "lobby_active_players", Slider(1, kMostNetPlayers),
        [this] { return general_.activePlayersNr; }, [this](float players) { SetActivePlayersNr(players); });
    // The number of seats is fixed while the other side is connected.
    seats.EnabledWhen([this] { return net_.Status() != LinkStatus::Connected; });

    return Column()
        .Named("LobbySettings")
        .Gap(4)
        // Not disabled, because the client should still see what the host has chosen.
        .EachFrame([this](Panel& settings) {
            // Checked each frame, because the player can become a client or hang up while the page
            // stays open.
            settings.pointerRule = net_.IsClient() ? PointerRule::Ignore : PointerRule::Automatic;
            settings.opacity = net_.IsClient() ? kOnlookersOpacity : 1;
        })
        .With(DifficultyTiles(stage_, send).Grow(), MapSizeTiles(stage_, send).Grow(), std::move(turnLength),
              std::move(detail), std::move(seats));
}

// Binds a slider and its caption to one setting. Each frame the slider takes its value from read,
// so it settles on what write has stored, and it also follows changes from the host. Both
// functions are copied into the widgets, but phrase is kept as a view: its characters must outlive
// the panel, as the literals passed here do.
Panel LobbyScreen::SettingSlider(const std::string& name, std::string_view phrase, Slider slider,
                                 const std::function<int()>& read, const std::function<void(float)>& write) {
    slider.Named(name + "Slider").Step(1).Grow().EachFrame([read](Slider& self) {
        self.value = static_cast<float>(read());
    });
    slider.onChange = write;
    // The number follows the phrase directly, so any space between them has to be part of the
    // phrase.
    const auto caption = [this, phrase, read] { return stage_.Phrase(phrase) + std::to_string(read()); };
    return Row().Gap(kMenuGap).With(Label(caption).Named(name + "Label").OneLine().Grow(), std::move(slider));
}

Panel LobbyScreen::SeedField() {
    // While the player types, the field says what was typed. It follows a seed that comes from elsewhere.
    const auto follow = [this](InputField& field) {
        // Numbers are compared, not texts. With seed 7 a typed "007" is left alone, and with seed
        // 0 an empty field stays empty. If the seed becomes 12 from elsewhere, the field turns to
        // "12".
        if (ReadDecimal<std::uint32_t>(field.value).value_or(0) == general_.multiplayerSeed) return;
        field.value = std::to_string(general_.multiplayerSeed);
    };
    return Row()
        .Gap(12)
        .EnabledWhen([this] { return !net_.IsClient(); })
        .With(Label(Text::Phrase("lobby_seed")),
              InputField()
                  .Named("SetSeedField")
                  .Size(220, kFieldHeight)
                  .MaxLength(10)
                  .EachFrame(follow)
                  .OnChange([this](const std::string& text) { SetSeedValueFromField(text); }));
}

// This and the next two setters store the bounded value before sending, because the send takes no
// argument and so cannot be told the new value.
void LobbyScreen::SetGameStepsPerLockstep(float steps) {
    general_.gameStepsPerLockstep = RoundedWithin(steps, 1, kMostStepsPerLockstep);
    SendNewSettingsInMultiplayerIfNeeded();
}

void LobbyScreen::SetCheckSumDetailLevel(float level) {
    general_.checkSumDetailLevel = RoundedWithin(level, 0, kHighestCheckSumDetail);
    SendNewSettingsInMultiplayerIfNeeded();
}

void LobbyScreen::SetActivePlayersNr(float players) {
    general_.activePlayersNr = RoundedWithin(players, 1, kMostNetPlayers);
    SendNewSettingsInMultiplayerIfNeeded();
}

// Text that is empty, not a number or too large for 32 bits sets the seed to zero. SeedField reads
// such text as zero too, so it does not overwrite what is being typed.
void LobbyScreen::SetSeedValueFromField(const std::string& text) {
    general_.multiplayerSeed = ReadDecimal<std::uint32_t>(text).value_or(0);
    stage_.log.Info("multiseed: {}", general_.multiplayerSeed);
    SendNewSettingsInMultiplayerIfNeeded();
}

void LobbyScreen::SendNewSettingsInMultiplayerIfNeeded() {
    if (general_.isNetworkGame) net_.SendNewSettingsToEveryone();
}

// This runs the briefing's own Click, which unpauses the match and starts the camera move even if
// no briefing shows.
void LobbyScreen::OnNetworkMatchStarted() {
    menus_.CloseBriefing();
}

// The player only hears of a mismatch here; this method does not stop the match.
void LobbyScreen::OnCheckSumMismatch() {
    stage_.sound.PlaySound(stage_.sound.clickSound);
}

// Replaces any dialog that is open. A later switch to another screen closes this one, so it stays
// up only if such a switch comes first.
void LobbyScreen::OnPeerGone(Farewell farewell) {
    menus_.ShowDialog(
        Window(stage_, Text::Phrase("network_match_over"), 720,
               Column().Padding(0, 12).With(Label(Text::Phrase(PhraseFor(farewell))).FontSize(28).Centred()),
               Footer(OnwardButton(stage_, [this] { menus_.CloseDialog(); }).Hotkey(Key::Escape)))
            .Named("PeerGone"));
}

}  // namespace tl
