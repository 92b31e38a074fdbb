/*
 * Plays the hidden debug switches, the cheats and the network lobby through the buttons and keys
 * that a player would use. The network button appears once debug mode is on and network access is
 * switched on after it, so OpenLobby goes through both in that order. Tests with two players point
 * one transport's remote at the other's and then run frames on both in turn, as an answer needs
 * both sides to run. Some put a bare transport in place of a game, to say a few words and fall
 * silent.
 */
#include <gmock/gmock.h>

#include "core/level_lookup.h"
#include "engine/widgets/slider.h"
#include "net/lockstep/lobby_settings.h"
#include "net/lockstep/messages.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr Resolution kShotSize{1280, 720};

struct Developer : TestGame {
    using TestGame::TestGame;

    // The keys are held down through the click and let go afterwards, since the button's hidden
    // meaning depends on what is down at that moment. Keys left down would change later clicks
    // too.
    void ClickWithCombination(std::string_view button, Key letter) {
        for (const Key key : {Key::LeftControl, Key::LeftShift, letter}) KeyDown(key);
        Click(button);
        for (const Key key : {Key::LeftControl, Key::LeftShift, letter}) KeyUp(key);
    }

    // Each of these leads from the start menu back to it.
    void FlipDebugSwitch() {
        layers.menus.BackToMainMenuStart();
        ClickWithCombination("Settings", Key::D);
        Click("Back");
    }

    // Two steps back answer the two clicks forward, so the start menu is showing again for
    // whatever comes next.
    void TryNetworkAccessSwitch() {
        layers.menus.BackToMainMenuStart();
        Click("NewGame");
        ClickWithCombination("Continue", Key::N);
        Click("Back");
        Click("Back");
    }

    void OpenLobby() {
        FlipDebugSwitch();
        TryNetworkAccessSwitch();
        Click("MultiPlayerButton");
    }

    // Goes to the end of the field and deletes ten characters, enough for the longest number typed
    // here, 4294967295, so that the new text does not mix with the old. Return then hands it to
    // the field's handler.
    void Retype(std::string_view field, const std::string& text) {
        Click(field);
        Tap(Key::End);
        for (int letter = 0; letter < 10; ++letter) Tap(Key::Backspace);
        Type(text);
        Tap(Key::Return);
    }

    void Cheat(std::string_view button) {
        layers.menus.ShowIngameMenu();
        Frames();
        Click("ToggleCheatMenu");
        Click(button);
    }
};

// Switching network access does nothing while debug mode is off, so the first try is lost and has
// to be made again after the other switch. Turning debug mode off hides the button again, together
// with the lock options and the cheats.
TEST(DebugMode, TheNetworkButtonNeedsBothSwitches) {
    Developer game;
    game.TryNetworkAccessSwitch();
    game.FlipDebugSwitch();
    EXPECT_TRUE(game.platform.log.Mentions("Debug mode set: 1"));
    EXPECT_FALSE(game.IsShown("MultiPlayerButton"));
    game.TryNetworkAccessSwitch();
    EXPECT_TRUE(game.IsShown("MultiPlayerButton"));

    game.FlipDebugSwitch();
    EXPECT_FALSE(game.IsShown("MultiPlayerButton"));
    game.Click("NewGame");
    EXPECT_FALSE(game.IsShown("LockUnlockOptions"));
    game.StartMatch();
    game.layers.menus.ShowIngameMenu();
    game.Frames();
    EXPECT_FALSE(game.IsShown("ToggleCheatMenu"));
}

TEST(DebugMode, LockAllAndUnlockAllAreStoredAndShown) {
    Developer game;
    game.FlipDebugSwitch();
    game.Click("NewGame");
    game.Click("LockAll");
    EXPECT_TRUE(game.IsShown("RaceOption1/LockedOverLay"));
    // Locking leaves the player something to play: Ghost and the first monster hunt stay open.
    EXPECT_FALSE(game.content.races[race::Ghost].locked);
    EXPECT_EQ(game.general.progress.GetLastUnlockedMonsterHunt().id, 0);
    EXPECT_FALSE(game.content.monsterHuntTypes[0].locked);
    EXPECT_EQ(game.stage.store.GetInt("map_size_locked0"), 1);

    game.Click("UnlockAll");
    EXPECT_FALSE(game.IsShown("RaceOption1/LockedOverLay"));
    // The fallback is 1 here, so a missing key would fail the check.
    EXPECT_EQ(game.stage.store.GetInt("map_size_locked0", 1), 0);
}

TEST(DebugMode, EachCheatActsAndLeadsBackToTheMatch) {
    Developer game;
    game.FlipDebugSwitch();
    game.StartMatch({.activePlayers = 2});
    const int gold = game.You().resources[resource::Gold];
    game.Cheat("GainResources");
    EXPECT_EQ(game.You().resources[resource::Gold], gold + 1'000'000);
    game.Cheat("SetResourcesNull");
    EXPECT_EQ(game.You().resources, ResourceAmounts{});
    // The cheat empties your stores alone and the other player keeps theirs, so the match needs
    // two active players for this check.
    EXPECT_NE(game.general.players[slot::Invaders]->resources, ResourceAmounts{});

    const std::vector<std::tuple<const char*, int, int, int>> spawners{
        {"CreateHorseArchers", slot::You, kind::ExpertHorseArcher, 100},
        {"CreateDragons", slot::You, kind::RedDragon, 20},
        {"CreateSuperDummy", slot::Monsters, kind::SuperDummy, 1},
        {"CreateTestableCreatures", slot::You, kind::VoidCanal, 1},
        {"CreateDLCCreatures", slot::You, kind::Unicorn, 1},
        {"CreateEveryCreature", slot::You, kind::RedDragon, 1}};
    for (const auto& [button, owner, kindId, count] : spawners) {
        // A reference to the running count, so it shows the new number after the cheat, while
        // before keeps the old one. The count goes on across cheats: red dragons stand at 20 or
        // more when CreateEveryCreature adds one, so the difference is compared and not the total.
        const int& created = game.general.players[owner]->thingsOfTypeCreatedEver[kindId];
        const int before = created;
        game.Cheat(button);
        EXPECT_EQ(created - before, count) << button;
        EXPECT_FALSE(game.general.isPaused || game.layers.menus.IsAnyMenuShown()) << button;
    }

    game.Cheat("DeleteSettingsStore");
    EXPECT_EQ(game.stage.store.GetInt("MatchCount"), 0);
    game.Cheat("WinGame");
    game.Seconds(0.6);
    EXPECT_EQ(game.general.levelFinishResult, MatchResult::Won);

    game.StartMatch();
    game.Cheat("LoseGame");
    EXPECT_TRUE(game.general.levelIsFinished && game.general.isPaused);
}

TEST(LobbyScreen, ReadsItsFieldsAndLeavesNothingBehind) {
    Developer game;
    game.OpenLobby();
    // The seed is an unsigned 32-bit number: 4294967295 is the greatest that fits, and one more
    // gives 0. So does text with a letter or a minus sign in it, rather than 12 or a wrapped
    // number.
    const std::vector<std::pair<std::string, std::uint32_t>> seeds{
        {"4294967295", 4294967295}, {"4294967296", 0}, {"12", 12}, {"12x", 0}, {"-5", 0}};
    for (const auto& [typed, seed] : seeds) {
        game.Retype("SetSeedField", typed);
        EXPECT_EQ(game.general.multiplayerSeed, seed) << typed;
    }
    game.Drag(game.CentreOf("PerLockstepSlider"), {1919, 0});
    EXPECT_EQ(game.TextOf("PerLockstepLabel"), "Game steps per lockstep: 100");
    game.Tap(Key::Delete);
    EXPECT_THAT(game.TextOf("NetLog"), testing::StartsWith("Log cleared. "));

    game.Click("Join");
    EXPECT_THAT(game.TextOf("Status"), HasSubstr("Nobody answers"));
    // Port numbers end at 65535, so 70000 must not open anything.
    game.Retype("Port", "70000");
    game.Click("Host");
    EXPECT_FALSE(game.platform.transport.listeningPort);
    game.Retype("Port", "5000");
    game.Click("Host");
    EXPECT_EQ(game.platform.transport.listeningPort, 5000);

    game.Click("Back");
    EXPECT_FALSE(game.platform.transport.listeningPort);
    EXPECT_FALSE(game.IsShown("LogScrollView"));
    EXPECT_FALSE(game.general.isNetworkGame);
    EXPECT_FALSE(game.general.gameStepsPerLockstep);
}

// The sliders' ranges are the scene's; the handlers keep the settings in bounds whatever a slider reports.
TEST(LobbyScreen, ItsSlidersStoreWholeNumbersInBoundsAndTheLabelsSayWhatWasStored) {
    Developer game;
    game.OpenLobby();
    // An unset value reads as 0, which no case for this slider expects.
    const auto steps = [&] { return game.general.gameStepsPerLockstep.value_or(0); };
    const auto detail = [&] { return game.general.checkSumDetailLevel; };
    const auto players = [&] { return game.general.activePlayersNr; };
    // Given are the slider's name, the number it reports, where the setting is read and what it
    // has to be. Values are rounded, 7.6 to 8 and 2.4 to 2, and held in bounds, 250 to 100 and -3
    // to 0.
    const std::vector<std::tuple<std::string, float, std::function<int()>, int>> cases{
        {"PerLockstep", 0.2F, steps, 1},        {"PerLockstep", 250, steps, 100},
        {"PerLockstep", 7.6F, steps, 8},        {"CheckSumDetailLevel", -3, detail, 0},
        {"CheckSumDetailLevel", 9, detail, 3},  {"CheckSumDetailLevel", 2.4F, detail, 2},
        {"ActivePlayersNumber", 0, players, 1}, {"ActivePlayersNumber", 5, players, 2}};
    for (const auto& [name, reported, stored, expected] : cases) {
        auto* slider = dynamic_cast<Slider*>(game.stage.engine.canvas.FindShown(name + "Slider"));
        ASSERT_NE(slider, nullptr) << name;
        slider->onChange(reported);
        game.Frames();
        EXPECT_EQ(stored(), expected) << name << " given " << reported;
        EXPECT_THAT(game.TextOf(name + "Label"), testing::EndsWith(": " + std::to_string(expected)))
            << name << " given " << reported;
    }
}

TEST(LobbyScreen, LeadsToAMatchWithoutLoadingRestartingOrCheats) {
    Developer host;
    Developer client;
    const auto frames = [&](int count) {
        // One frame of the host, then one of the client, so that an answer can come back in the
        // next round.
        for (int frame = 0; frame < count; ++frame) host.Frames(), client.Frames();
    };
    client.platform.transport.remote = &host.platform.transport;
    host.StartMatch();
    // Makes a quick save first, so that the refusal of F7 during the network match is not for want
    // of something to load.
    host.Tap(Key::F5);
    host.general.QuitLevel();

    host.OpenLobby();
    client.OpenLobby();
    host.Click("Host");
    client.Click("Join");
    frames(5);
    host.Click("MapSizeOption1");
    frames(5);
    client.ClickAt(client.CentreOf("MapSizeOption2"));
    client.Drag(client.CentreOf("CheckSumDetailLevelSlider"), {1919, 0});
    EXPECT_EQ(client.general.checkSumDetailLevel, 1);
    EXPECT_EQ(client.general.mapSize, 3);
    // At 16 ms a frame this is 3.2 seconds, enough for the two seconds' wait before the start and
    // more than 30 game steps.
    frames(200);
    ASSERT_GT(client.general.gameStepId, 30);
    EXPECT_FALSE(client.layers.menus.IsAnyMenuShown() || client.IsShown("LogScrollView"));

    host.Tap(Key::F7);
    EXPECT_FALSE(host.general.loadingDelay);
    EXPECT_FALSE(host.general.ApplyCheat(Cheat::GainResources));
    host.layers.menus.ShowIngameMenu();
    frames(2);
    EXPECT_FALSE(host.general.isPaused);
    for (const char* button : {"Restart", "LoadGame", "ToggleCheatMenu"}) EXPECT_FALSE(host.IsShown(button)) << button;
    const std::string difficulty(DifficultyNameFromMultiplier(host.content, host.general.difficulty));
    EXPECT_THAT(host.TextOf("InGameMenuUnderTitleText"), testing::StartsWith(difficulty));
    host.Click("Continue");

    // Wood added on one machine alone makes the two matches differ, which the next comparison of
    // checksums has to notice.
    ++host.You().resources[resource::Wood];
    frames(60);
    EXPECT_THAT(client.TextOf("LogScrollView"), HasSubstr("Checksum missmatch"));

    // Closed without a word of farewell, this looks to the client like a lost connection, and not
    // like a host who has left.
    host.platform.transport.Close(Farewell::None);
    frames(2);
    EXPECT_THAT(client.TextOf("PeerGone"), HasSubstr("The connection to the other player was lost."));
    client.Click("PeerGone/Continue");
    EXPECT_FALSE(client.IsShown("Restart"));
    EXPECT_THAT(client.TextOf("FinishedStatsGeneral"), HasSubstr(difficulty));
}

// A game of another version calls: both players are told why nothing happens, and the host goes on hosting.
TEST(LobbyScreenOnScreen, AGameThatCannotBeUnderstoodIsToldOfAndTheNextJoinerIsSeated) {
    Developer host({.offscreenSize = kShotSize});
    Developer stranger;
    Developer joiner;
    stranger.platform.transport.remote = joiner.platform.transport.remote = &host.platform.transport;
    // A stray byte at the end of what the stranger sends is enough to make its messages unreadable
    // to the host.
    stranger.platform.transport.tamper = [](std::string& bytes) { bytes += '\0'; };
    for (Developer* game : {&host, &stranger, &joiner}) game->OpenLobby();
    host.Click("Host");
    stranger.Click("Join");
    for (int frame = 0; frame < 5; ++frame) host.Frames(), stranger.Frames();

    const std::string notUnderstood = "The other game cannot be understood.";
    EXPECT_THAT(stranger.TextOf("Status"), HasSubstr(notUnderstood));
    EXPECT_THAT(host.TextOf("Status"), AllOf(HasSubstr(notUnderstood), HasSubstr("Waiting for the other player")));
    host.platform.SaveScreenshot("lobby_not_understood");

    joiner.Click("Join");
    for (int frame = 0; frame < 200 && !joiner.general.gameStepId; ++frame) host.Frames(), joiner.Frames();
    EXPECT_GT(host.general.gameStepId, 0);
    EXPECT_GT(joiner.general.gameStepId, 0);
}

// In Chinese the host's two sentences follow one another as its letters do, without a space between them.
TEST(LobbyScreenOnScreen, TheHostsWordOfTheLastCallerAndOfWaitingReadAsOneTextInChinese) {
    Developer host;
    Developer stranger;
    host.ClickThrough({"Language", "Simplified Chinese.csv"});
    host.Click("Back");
    stranger.platform.transport.remote = &host.platform.transport;
    stranger.platform.transport.tamper = [](std::string& bytes) { bytes += '\0'; };
    for (Developer* game : {&host, &stranger}) game->OpenLobby();
    host.Click("Host");
    stranger.Click("Join");
    for (int frame = 0; frame < 5; ++frame) host.Frames(), stranger.Frames();

    const std::string status = host.TextOf("Status");
    EXPECT_THAT(status, AllOf(HasSubstr("\u3002\u6b63\u5728\u7b49\u5f85"), Not(HasSubstr(" "))));
}

// Programs on the other side that say one lawful word and no more: neither player is promised a match, and each is
// told in time what became of the other.
TEST(LobbyScreenOnScreen, APeerThatFallsSilentIsPromisedNoMatchAndIsToldOf) {
    Developer host({.offscreenSize = kShotSize});
    Developer joiner;
    ManualClock clock;
    MemoryTransport caller(clock);
    MemoryTransport silentHost(clock);
    host.OpenLobby();
    joiner.OpenLobby();
    host.Click("Host");
    caller.remote = &host.platform.transport;
    ASSERT_TRUE(caller.Connect("host", *host.platform.transport.listeningPort));
    ASSERT_TRUE(silentHost.Listen(47611));
    joiner.platform.transport.remote = &silentHost;
    joiner.Click("Join");
    host.Frames(2);
    joiner.Frames(2);
    const ConnectionId toTheHost = caller.Poll()->connection;
    // A confirmation is lawful and earns the caller the seat; after it nothing more comes.
    caller.Send(toTheHost, *WriteMessage({Call::CmdSendNewSettingsConfirmation, 2, 2, Confirmation{2}}));
    const auto& leaders = joiner.general.otherPlayerSelectedRaceIds;
    // The greeting repeats the joiner's own settings and leaders, so it is sure to be lawful.
    const NewSettings greeting{SettingsOf(joiner.general), {leaders.begin(), leaders.end()}};
    silentHost.Send(silentHost.Poll()->connection, *WriteMessage({Call::RpcSendNewSettings, 2, 2, greeting}));
    host.Frames(2);
    joiner.Frames(2);

    EXPECT_THAT(host.TextOf("Status"), HasSubstr("A player has joined. Waiting for their game"));
    EXPECT_THAT(joiner.TextOf("Status"), HasSubstr("Connected. Waiting for the host's game to answer"));
    // Fifteen seconds outlast the patience of either side. The host goes back to waiting for a
    // joiner, while the joiner gives up.
    host.Seconds(15);
    joiner.Seconds(15);
    EXPECT_THAT(host.TextOf("Status"),
                AllOf(HasSubstr("The player who joined stopped answering"), HasSubstr("Waiting for the other player")));
    EXPECT_THAT(joiner.TextOf("Status"), HasSubstr("The host's game has not answered for too long."));
    host.platform.SaveScreenshot("lobby_joiner_silent");
}

// The pause menu does not pause a network match, so the word that it stands still must leave the menu clear.
TEST(LobbyScreenOnScreen, AMatchWithoutTheOtherPlayersTurnSaysHowLongItHasWaitedAndEndsAfterAMinute) {
    Developer host({.offscreenSize = kShotSize});
    Developer client;
    client.platform.transport.remote = &host.platform.transport;
    host.OpenLobby();
    client.OpenLobby();
    host.Click("Host");
    client.Click("Join");
    for (int frame = 0; frame < 200; ++frame) host.Frames(), client.Frames();
    ASSERT_GT(host.general.gameStepId, 30);

    // From here on the client is silent, and the host goes on until it stands at a turn.
    for (int step = -1; step != host.general.gameStepId;) {
        step = host.general.gameStepId;
        host.Frames();
    }
    // The notice appears after three seconds: 2.9 is too soon, 3.2 shows 3 s, and nine more make
    // 12.2 and show 12 s.
    host.Seconds(2.9);
    EXPECT_FALSE(host.IsShown("WaitingForPeer"));
    host.Seconds(0.3);
    ASSERT_TRUE(host.IsShown("WaitingForPeer"));
    EXPECT_THAT(host.TextOf("WaitingForPeer"), AllOf(HasSubstr("Waiting for the other player"), HasSubstr("3 s")));
    host.Seconds(9);
    EXPECT_THAT(host.TextOf("WaitingForPeer"), HasSubstr("12 s"));
    host.platform.SaveScreenshot("waiting_for_peer");

    host.layers.menus.ShowIngameMenu();
    host.Frames();
    Canvas& canvas = host.stage.engine.canvas;
    // The ribbon is the parent of the menu's title. As y grows downwards, the notice ends above it
    // when its greatest y is less than the ribbon's.
    const Rect ribbon = canvas.FindShown("InGameMenu/Title")->Parent()->Bounds();
    EXPECT_LT(canvas.FindShown("WaitingForPeer")->Bounds().Max().y, ribbon.y) << "the ribbon is the menu's top";
    host.platform.SaveScreenshot("waiting_for_peer_paused");
    host.Click("Continue");

    // This brings the wait to just over 59 seconds, still inside the minute, and the next second
    // takes it past.
    host.Seconds(47);
    EXPECT_TRUE(host.IsShown("WaitingForPeer"));
    EXPECT_FALSE(host.general.levelIsFinished);
    host.Seconds(1);
    EXPECT_FALSE(host.IsShown("WaitingForPeer"));
    EXPECT_THAT(host.TextOf("PeerGone"), HasSubstr("The connection to the other player was lost."));
}

}  // namespace
}  // namespace tl
