/*
 * Checks how two machines, run side by side with a transport between them, agree on settings and
 * leaders, seat a joiner and start a match together, and what each is told when this fails. Peers
 * supplies a host and a client; a frame moves time on by 16 ms, so waits are counted in frames and
 * turned into seconds. The order is to enter the lobby, to host and then to join, after which the
 * match starts once the client is ready and two seconds have passed. Bare transports stand in for
 * programs that stay silent, speak nonsense or stop halfway.
 */
#include "peers.h"
#include "support/simulation/match_digest.h"

namespace tl {
namespace {

struct Lobby : testing::Test, Peers {
    Lobby() { EnterLobby(); }

    // A third machine calls the host.
    LinkStatus AnswerToAnotherCaller() {
        Peer caller;
        caller.machine.transport.remote = &host.machine.transport;
        caller.net.EnterLobby(1);
        caller.net.Join("host", kPort);
        // One frame lets the host take or refuse the call, and one lets the caller read the
        // answer.
        host.Frame();
        caller.Frame();
        return caller.net.Status();
    }
};

TEST_F(Lobby, StartsTwoSecondsAfterTheClientIsReadyWithBothLeaders) {
    host.general.selectedRace = &host.content.races[race::Mage];
    client.general.selectedRace = &client.content.races[race::Barbarian];
    EXPECT_FALSE(host.machine.transport.listeningPort);
    host.net.Host(kPort);
    // These 3.2 seconds without a client must not count towards the two seconds before the start.
    Frames(200);
    // It ends in the frame in which the host seats the client, which has sent its readiness with its first answer.
    Meet();

    // 123 frames are 1.968 seconds, just short of the two, and three more make 2.016.
    Frames(123);
    EXPECT_FALSE(host.net.NetGameHasStarted());
    Frames(3);
    for (Peer* peer : {&host, &client}) {
        ASSERT_EQ(peer->starts, 1);
        EXPECT_EQ(peer->general.players[slot::You]->race->id, race::Mage);
        EXPECT_EQ(peer->general.players[slot::Invaders]->race->id, race::Barbarian);
        EXPECT_EQ(peer->general.gameStepsPerLockstep, 10);
        EXPECT_FALSE(peer->general.isPaused);
        EXPECT_FALSE(peer->net.netLog.isShown);
        EXPECT_TRUE(peer->log.errors.empty());
    }
    // Both machines hold the players in the same slots; what differs is which of them is you.
    EXPECT_EQ(host.You().id, slot::You);
    EXPECT_EQ(client.You().id, slot::Invaders);
    EXPECT_TRUE(host.NetLogMentions("PlayerNet joined! (Server. Netid: 2) islocalplayer: False"));
    EXPECT_TRUE(client.NetLogMentions("PlayerNet joined! (Client. Netid: 2) islocalplayer: True"));
}

TEST_F(Lobby, TheHostsLateChangesReachBothAndTheClientsReachNeither) {
    host.machine.transport.delay = client.machine.transport.delay = 300;
    Meet();
    // Changes keep coming until past the moment at which the host would have started.
    for (int steps = 1; steps <= 50 && !host.net.NetGameHasStarted(); ++steps) {
        // Fifty rounds of four frames are 3.2 seconds. The number of steps differs in each round,
        // so the last value to arrive shows how long changes were still taken.
        host.general.gameStepsPerLockstep = steps;
        host.general.mapSize = 3;
        host.general.checkSumDetailLevel = 3;
        host.general.activePlayersNr = 1;
        host.net.SendNewSettingsToEveryone();
        Frames(4);
        // The client spoils its own copy, which the host's next settings have to put right.
        client.general.mapSize = 7;
        client.general.activePlayersNr = 1;
    }
    ASSERT_TRUE(RunUntilStarted());

    EXPECT_EQ(SettingsOf(client.general), SettingsOf(host.general));
    EXPECT_EQ(client.general.tracts.size(), 9U);
    EXPECT_GT(client.general.gameStepsPerLockstep, 30);
    PlayTo(300);
    EXPECT_EQ(FirstDifference(host.general, client.general), "");
}

TEST_F(Lobby, UnlawfulSettingsAndLeadersAreDropped) {
    Meet();
    Frames(5);
    const GameSettings agreed = SettingsOf(client.general);
    const auto leaders = host.general.otherPlayerSelectedRaceIds;
    // A message that was accepted is the pattern, and each fault spoils one thing in a copy of it,
    // so nothing else can be the reason for its being dropped.
    const Message lawful = host.LastSent(Call::RpcSendNewSettings);

    const std::vector<void (*)(NewSettings&)> faults{
        [](NewSettings& news) { news.settings.mapSize = 6; },
        [](NewSettings& news) { news.settings.difficulty = 0; },
        [](NewSettings& news) { news.settings.gameStepsPerLockStepInitial = 0; },
        [](NewSettings& news) { news.settings.gameStepsPerLockStepInitial = 101; },
        [](NewSettings& news) { news.settings.gameModeId = 3; },
        [](NewSettings& news) { news.settings.checkSumDetailLevel = -1; },
        [](NewSettings& news) { news.raceIds.push_back(1); },
        [](NewSettings& news) { news.raceIds[0] = 25; }};
    for (const auto fault : faults) {
        Message message = lawful;
        fault(std::get<NewSettings>(message.arguments));
        client.Inject(message);
    }
    // Leader -1 does not exist, and neither does a third player in a lobby of two.
    client.Inject({Call::RpcSetPlayerReadyToStart, 1, 1, ReadyToStart{-1}});
    client.Inject({Call::RpcSetPlayerReadyToStart, 2, 2, ReadyToStart{race::Mage}});
    client.Inject({Call::RpcSetPlayerReadyToStart, 3, 3, ReadyToStart{race::Mage}});

    host.Inject({Call::CmdSetPlayerReadyToStart, 2, 2, ReadyToStart{race::Ghost}});
    host.Inject({Call::CmdSetPlayerReadyToStart, 2, 2, ReadyToStart{25}});
    host.Inject({Call::CmdSetPlayerReadyToStart, 2, 1, ReadyToStart{race::Mage}});
    // A client may not set the lobby's settings, and a turn has no place before the match has
    // started.
    host.Inject({Call::CmdSendNewSettings, 2, 2, NewSettings{{2, 2200}, std::vector(8, 2)}});
    host.Inject({Call::CmdSetPlayerReady, 2, 2, PlayersTurn{1}});
    Frames(5);

    // One error for each message, eleven at the client and five at the host, so none was dropped
    // in silence or reported twice.
    EXPECT_EQ(client.log.errors.size(), faults.size() + 3);
    EXPECT_EQ(host.log.errors.size(), 5U);
    for (Peer* peer : {&host, &client}) {
        EXPECT_FALSE(peer->net.NetGameHasStarted());
        EXPECT_EQ(SettingsOf(peer->general), agreed);
        EXPECT_EQ(peer->general.otherPlayerSelectedRaceIds, leaders);
    }
}

TEST_F(Lobby, ACallerBeyondTheSeatsIsRefusedAndAFreedSeatCanBeTaken) {
    Meet();
    EXPECT_EQ(AnswerToAnotherCaller(), LinkStatus::Refused);

    // The client leaves after 1.6 seconds, while the countdown is running. The 3.2 seconds that
    // follow would have ended it, so a host that still waits has dropped the countdown along with
    // the seat.
    Frames(100);
    client.net.ResetNetGame();
    Frames(200);
    EXPECT_EQ(host.net.Status(), LinkStatus::Waiting);
    EXPECT_FALSE(host.net.NetGameHasStarted());

    client.net.Join("host", kPort);
    ASSERT_TRUE(RunUntilStarted());
    EXPECT_EQ(AnswerToAnotherCaller(), LinkStatus::Refused);
    PlayTo(50);
}

TEST_F(Lobby, WithOneSeatTheHostStartsAlone) {
    host.general.selectedRace = &host.content.races[race::Mage];
    host.general.activePlayersNr = 1;
    host.net.Host(kPort);
    EXPECT_TRUE(host.log.Mentions("Net with singleplayer"));
    EXPECT_EQ(AnswerToAnotherCaller(), LinkStatus::Refused);
    // With nobody to wait for there is no countdown, and these 100 frames bring the match to step
    // 100.
    Frames(100);
    EXPECT_EQ(host.general.gameStepId, 100);
    EXPECT_EQ(host.You().race->id, race::Mage);
}

TEST_F(Lobby, TheClientLearnsThatNobodyIsThereOrThatTheHostHasGone) {
    // Nobody is hosting yet, and one frame is enough to learn it.
    client.net.Join("host", kPort);
    Frames(1);
    EXPECT_EQ(client.net.Status(), LinkStatus::Unreachable);

    Meet();
    host.net.LeaveNetworkGame();
    Frames(200);
    EXPECT_EQ(client.net.Status(), LinkStatus::HostLeft);
    EXPECT_TRUE(client.log.errors.empty());
    EXPECT_FALSE(host.general.isNetworkGame);
    EXPECT_FALSE(host.machine.transport.listeningPort);
}

// Another program on the network, which calls and says only what it is given to say, if anything. It calls anew
// whenever it is sent away, as a program that wants the seat would.
struct Stranger {
    explicit Stranger(MemoryTransport& host, std::string words = {}) : words(std::move(words)) {
        transport.remote = &host;
        Call();
    }

    // ASSERT_TRUE returns from the function it stands in and so cannot be used in a constructor,
    // which has to call a method for it.
    void Call() { ASSERT_TRUE(transport.Connect("host", kPort)); }
    // Moves the stranger's own clock by one frame and works off what has arrived. It speaks as
    // soon as a connection stands, if it has words, and after being sent away it notes the
    // farewell and calls again, so farewells lists them in order.
    void Frame() {
        clock.Advance(16'000);
        while (const std::optional<TransportEvent> event = transport.Poll()) {
            if (event->kind == TransportEvent::Kind::Connected && !words.empty()) {
                transport.Send(event->connection, words);
            }
            if (event->kind != TransportEvent::Kind::Disconnected) continue;
            farewells.push_back(event->farewell);
            Call();
        }
    }

    // Declared before the transport, which is built on it, as members are initialised in this
    // order.
    ManualClock clock;
    MemoryTransport transport{clock};
    std::string words;
    std::vector<Farewell> farewells;
};

int LinesMentioning(const Peer& peer, std::string_view words) {
    return static_cast<int>(std::ranges::count_if(
        peer.net.netLog.Lines(), [words](const std::string& line) { return line.find(words) != line.npos; }));
}

constexpr std::string_view kCannotRead = "Net: The other game sends what this one cannot read";

// A caller earns the seat by what it says. One that says nothing, or nonsense, is sent away and calls anew, and an
// honest joiner who comes while it is there is seated at once.
TEST_F(Lobby, ACallerWhoSaysNothingLawfulKeepsNoJoinerOut) {
    const struct {
        std::string_view name;
        std::string words;
        Farewell sentAwayWith;
        LinkStatus hostShows;
    } strangers[] = {
        {"says nothing", "", Farewell::Unheard, LinkStatus::Waiting},
        {"speaks nonsense", "\x07\x01nonsense", Farewell::NotUnderstood, LinkStatus::WaitingAfterNotUnderstood}};
    for (const auto& [name, words, sentAwayWith, hostShows] : strangers) {
        SCOPED_TRACE(name);
        Peers peers;
        peers.EnterLobby();
        peers.Host();
        Stranger stranger(peers.host.machine.transport, words);
        // Past the time that the host gives a caller to speak.
        for (int frame = 0; frame < 400; ++frame) {
            peers.Frames(1);
            stranger.Frame();
            // Checked in each frame, as a seat held for a moment would already keep a joiner out.
            ASSERT_NE(peers.host.net.Status(), LinkStatus::Connected) << "at frame " << frame;
        }
        EXPECT_EQ(peers.host.net.Status(), hostShows);
        ASSERT_FALSE(stranger.farewells.empty());
        EXPECT_EQ(stranger.farewells.front(), sentAwayWith);
        // The stranger calls again and again with the same nonsense, but the log says so once.
        EXPECT_EQ(LinesMentioning(peers.host, kCannotRead), sentAwayWith == Farewell::NotUnderstood ? 1 : 0);
        EXPECT_FALSE(peers.host.NetLogMentions("PlayerNet joined! (Server. Netid: 2)"));

        peers.client.net.Join("host", kPort);
        int frames = 0;
        for (; frames < 100 && peers.host.net.Status() != LinkStatus::Connected; ++frames) {
            peers.Frames(1);
            stranger.Frame();
        }
        // Three frames are 48 ms: the joiner does not have to sit out the patience given to the
        // stranger.
        EXPECT_LE(frames, 3);
        EXPECT_TRUE(peers.ClientHasItsSeat());
        ASSERT_TRUE(peers.RunUntil([&] {
            // The stranger goes on calling while the countdown runs, and must not upset it.
            stranger.Frame();
            return peers.host.net.NetGameHasStarted() && peers.client.net.NetGameHasStarted();
        }));
        // With the seat taken it is turned away for that, and no longer for what it says.
        EXPECT_EQ(stranger.farewells.back(), Farewell::Refused);
        EXPECT_EQ(LinesMentioning(peers.host, kCannotRead), sentAwayWith == Farewell::NotUnderstood ? 1 : 0);
        fmt::print("A stranger who {}: the joiner had its seat {} ms after calling\n", name, frames * 16);
    }
}

// A game of another version sends nothing that this one can read, and the handshake would never end. Whichever of
// them calls, each tells its player at its first message, and the host goes on hosting for the next joiner.
TEST(Versions, AGameThatCannotBeUnderstoodIsToldOfAndTheHostGoesOnHosting) {
    for (const bool isTheHost : {false, true}) {
        SCOPED_TRACE(isTheHost ? "the host" : "the joiner");
        Peers peers;
        peers.EnterLobby();
        Peer& stranger = isTheHost ? peers.host : peers.client;
        Peer& player = isTheHost ? peers.client : peers.host;
        // An extra byte makes the stranger's messages unreadable to the other side.
        stranger.machine.transport.tamper = [](std::string& bytes) { bytes += '\0'; };
        peers.Host();
        peers.client.net.Join("host", kPort);
        int frames = 0;
        for (; frames < 400 && peers.client.net.IsClient(); ++frames) peers.Frames(1);
        peers.Frames(2);

        EXPECT_LE(frames, 2);
        EXPECT_EQ(peers.client.net.Status(), LinkStatus::NotUnderstood);
        EXPECT_EQ(peers.host.net.Status(), LinkStatus::WaitingAfterNotUnderstood);
        EXPECT_EQ(LinesMentioning(player, kCannotRead), 1);
        EXPECT_EQ(
            std::ranges::count_if(player.log.errors,
                                  [](const std::string& line) { return line.starts_with("Dropping a malformed"); }),
            1);
        EXPECT_FALSE(player.net.NetGameHasStarted() || stranger.net.NetGameHasStarted());
        fmt::print("{} of another version: the joiner left after {} ms\n", isTheHost ? "A host" : "A joiner",
                   frames * 16);
        // When the host is the stranger, its words would be unreadable to the next joiner too, so
        // there is nobody to seat.
        if (isTheHost) continue;

        Peer joiner;
        joiner.machine.transport.remote = &peers.host.machine.transport;
        joiner.net.EnterLobby(1);
        joiner.net.Join("host", kPort);
        for (int frame = 0; frame < 1000 && !joiner.net.NetGameHasStarted(); ++frame) {
            peers.host.Frame();
            joiner.Frame();
        }
        EXPECT_TRUE(peers.host.net.NetGameHasStarted() && joiner.net.NetGameHasStarted());
    }
}

// Once the seat is taken, each side expects the other's next step within a patience, and is not kept by one that
// keeps the connection alive and says no more.
constexpr double kPatience = PeerLink::kPatienceForTheNextStep / 1e6;

// A program as the host, which says to the joiner only as much of the lobby's conversation as it is given to say.
TEST(Patience, AJoinerLeavesAHostThatFallsSilentWithTheWordOfWhatCame) {
    // How far the host takes the conversation. TheEcho includes the greeting, while
    // UnlawfulSettings sends the greeting with one setting spoilt.
    enum class Says { Nothing, UnlawfulSettings, TheGreeting, TheEcho };
    const struct {
        std::string_view name;
        Says says;
        LinkStatus joinerShows;
        Farewell hostIsToldOf;
        bool joinerIsPromisedTheStart;
    } hosts[] = {{"says nothing", Says::Nothing, LinkStatus::HostSilent, Farewell::Unheard, false},
                 {"sends settings that no lobby has", Says::UnlawfulSettings, LinkStatus::NotUnderstood,
                  Farewell::NotUnderstood, false},
                 {"greets and falls silent", Says::TheGreeting, LinkStatus::HostSilent, Farewell::Unheard, false},
                 {"echoes the joiner's readiness and never gets ready", Says::TheEcho, LinkStatus::HostSilent,
                  Farewell::Unheard, true}};
    for (const auto& [name, says, joinerShows, hostIsToldOf, joinerIsPromisedTheStart] : hosts) {
        SCOPED_TRACE(name);
        ManualClock clock;
        MemoryTransport host(clock);
        ASSERT_TRUE(host.Listen(kPort));
        Peer joiner;
        joiner.machine.transport.remote = &host;
        joiner.net.EnterLobby(1);
        joiner.net.Join("host", kPort);
        const ConnectionId connection = host.Poll()->connection;
        const auto& leaders = joiner.general.otherPlayerSelectedRaceIds;
        // Built from the joiner's own settings, the greeting is lawful until the map size is set
        // to 6, which the lobby does not accept.
        NewSettings greeting{SettingsOf(joiner.general), {leaders.begin(), leaders.end()}};
        if (says == Says::UnlawfulSettings) greeting.settings.mapSize = 6;
        if (says != Says::Nothing) {
            host.Send(connection, *WriteMessage({Call::RpcSendNewSettings, 2, 2, greeting}));
        }

        int frames = 0;
        int lastStep = 0;  // the frame in which the joiner last heard the lobby's conversation go on
        int framesPromisingTheStart = 0;
        std::optional<TransportEvent> farewell;
        for (; frames < 2000 && joiner.net.IsClient(); ++frames) {
            joiner.Frame();
            while (const std::optional<TransportEvent> event = host.Poll()) {
                if (event->kind == TransportEvent::Kind::Disconnected) farewell = event;
                if (event->kind != TransportEvent::Kind::Received) continue;
                const Message heard = *ReadMessage(event->bytes);
                // The joiner's confirmation shows that it took the greeting, so its patience
                // starts anew from this frame.
                if (heard.call == Call::CmdSendNewSettingsConfirmation) lastStep = frames;
                if (heard.call != Call::CmdSetPlayerReadyToStart || says != Says::TheEcho) continue;
                // The joiner's readiness comes back as the host's word on player 2, which makes
                // the joiner expect the start. The host's own readiness does not follow.
                host.Send(connection, *WriteMessage({Call::RpcSetPlayerReadyToStart, 2, 2, heard.arguments}));
                lastStep = frames;
            }
            if (joiner.net.MatchStartsInAMoment()) ++framesPromisingTheStart;
        }
        EXPECT_EQ(joiner.net.Status(), joinerShows);
        // The patience runs from the last step and not from the call. Unlawful settings do not
        // shorten it: they are no step, and change just the word with which the joiner leaves. The
        // 0.05 seconds allow for about three frames.
        EXPECT_NEAR((frames - lastStep) * 0.016, kPatience, 0.05);
        // For no longer than the host's readiness could take to come.
        EXPECT_EQ(framesPromisingTheStart > 0, joinerIsPromisedTheStart);
        EXPECT_LT(framesPromisingTheStart * 0.016, 5);
        EXPECT_EQ(joiner.NetLogMentions("another version"), joinerShows == LinkStatus::NotUnderstood);
        // The transport is read right after the joiner's frame, so the farewell of its last frame
        // is already here.
        ASSERT_TRUE(farewell);
        EXPECT_EQ(farewell->farewell, hostIsToldOf);
        fmt::print("A host who {}: the joiner left after {:.2f} s\n", name, frames * 0.016);
    }
}

// A caller who answers the greeting lawfully, and so has the seat, and then only keeps the connection alive.
TEST_F(Lobby, ACallerWhoFallsSilentAfterTheSeatIsSentAwayAndTheNextJoinerSeated) {
    Host();
    Stranger stranger(host.machine.transport,
                      *WriteMessage({Call::CmdSendNewSettingsConfirmation, 2, 2, Confirmation{2}}));
    // It has the seat from its answer in the second frame on.
    int frames = 0;
    for (; frames < 2000; ++frames) {
        Frames(1);
        ASSERT_FALSE(host.net.MatchStartsInAMoment()) << "at frame " << frames;
        // In the first frame the host has yet to hear the stranger's answer, so being without the
        // seat counts from the second on.
        if (frames > 0 && host.net.Status() != LinkStatus::Connected) break;
        stranger.Frame();
    }
    // From now on it says nothing, and is sent away as a caller.
    stranger.words.clear();
    // Hears the farewell and calls again, now without the word that would win it the seat a second
    // time.
    stranger.Frame();
    // The seat was taken in the frame counted as 1, so that one is taken off to measure the
    // patience alone.
    EXPECT_NEAR((frames - 1) * 0.016, kPatience, 0.05);
    EXPECT_EQ(stranger.farewells, std::vector{Farewell::Unheard});
    EXPECT_EQ(host.net.Status(), LinkStatus::WaitingAfterJoinerSilent);
    EXPECT_TRUE(host.NetLogMentions("Net: The connection to the other player has ended"));
    fmt::print("A caller who said one lawful word: the host sent it away after {:.2f} s\n", frames * 0.016);

    client.net.Join("host", kPort);
    ASSERT_TRUE(RunUntil([&] {
        stranger.Frame();
        return host.net.MatchStartsInAMoment();
    }));
    ASSERT_TRUE(RunUntilStarted());
}

// A joiner whose machine stands still for longer than the host waits for its first word is told that the host heard
// nothing from it, rather than that the host has gone.
TEST_F(Lobby, AJoinerThatStandsStillPastTheHostsPatienceIsToldItWentUnheard) {
    host.net.Host(kPort);
    client.net.Join("host", kPort);
    // The host runs alone until its patience for a first word is over, with the client given no
    // frame in which to speak.
    for (std::int64_t waited = 0; waited <= PeerLink::kPatienceForALawfulWord; waited += 16'000) host.Frame();
    ASSERT_TRUE(RunUntil([&] { return !client.net.IsClient(); }, 10));
    EXPECT_EQ(client.net.Status(), LinkStatus::SentAwayUnheard);
    EXPECT_EQ(host.net.Status(), LinkStatus::Waiting);
}

// The host's word to start waits for its client's answer to settings that it has changed since the seat.
TEST_F(Lobby, ACallerWhoIsReadyButNeverAnswersChangedSettingsIsSentAway) {
    Host();
    ManualClock clock;
    MemoryTransport caller(clock);
    caller.remote = &host.machine.transport;
    ASSERT_TRUE(caller.Connect("host", kPort));
    const ConnectionId connection = caller.Poll()->connection;
    // Both words are on their way before the host's next frame, which therefore takes the seat and
    // the readiness together.
    caller.Send(connection, *WriteMessage({Call::CmdSendNewSettingsConfirmation, 2, 2, Confirmation{2}}));
    caller.Send(connection, *WriteMessage({Call::CmdSetPlayerReadyToStart, 2, 2, ReadyToStart{race::Mage}}));
    host.Frame();
    ASSERT_TRUE(host.net.MatchStartsInAMoment());
    host.general.mapSize = 3;
    // New settings call for a new confirmation. The old one no longer counts, so the host takes
    // back its promise to start, and its patience begins here.
    host.net.SendNewSettingsToEveryone();
    EXPECT_FALSE(host.net.MatchStartsInAMoment());

    int frames = 0;
    for (; frames < 2000 && host.net.Status() == LinkStatus::Connected; ++frames) host.Frame();
    EXPECT_NEAR(frames * 0.016, kPatience, 0.05);
    EXPECT_EQ(host.net.Status(), LinkStatus::WaitingAfterJoinerSilent);
    EXPECT_FALSE(host.net.NetGameHasStarted());
    std::optional<TransportEvent> farewell;
    while (const std::optional<TransportEvent> event = caller.Poll()) farewell = event;
    ASSERT_TRUE(farewell);
    EXPECT_EQ(farewell->farewell, Farewell::Unheard);
}

TEST(RealSockets, ATakenPortAndAFullMatchAreReported) {
    Peers peers({.realSockets = true}, {.realSockets = true});
    peers.Start();

    Peer third({.realSockets = true});
    third.net.EnterLobby(1);
    // The first pair's match still holds this port.
    third.net.Host(peers.port);
    EXPECT_EQ(third.net.Status(), LinkStatus::PortTaken);

    third.net.Join("127.0.0.1", peers.port);
    const auto isTurnedAway = [&third] {
        // RunUntil moves just the first pair, so the third peer gets its frame here. The limit is
        // high because real sockets deliver in their own time and not by the frame.
        third.Frame();
        return !third.net.IsClient();
    };
    EXPECT_TRUE(peers.RunUntil(isTurnedAway, 100'000));
    EXPECT_EQ(third.net.Status(), LinkStatus::Refused);

    peers.host.general.DeclareVictory();
    EXPECT_TRUE(peers.RunUntil([&] { return peers.client.general.levelIsFinished; }, 100'000));
    EXPECT_EQ(peers.client.farewells, std::vector{Farewell::Won});
}

TEST(NetworkLog, FallsSilentWhenFullUntilItIsCleared) {
    NetworkLog netLog;
    const auto flood = [&netLog] {
        for (int call = 1; call <= 300; ++call) netLog.Add(std::to_string(call));
        return netLog.Lines().back();
    };
    // Of 300 lines the last one kept is 199. After a clearing, the notice at the front takes a
    // place, and the last is 198.
    EXPECT_EQ(flood(), "199");
    netLog.Clear();
    EXPECT_EQ(flood(), "198");
    EXPECT_TRUE(netLog.Lines().front().starts_with("Log cleared. Use buttons"));
}

}  // namespace
}  // namespace tl
