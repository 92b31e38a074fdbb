/*
 * Runs a host and a client side by side in one process and checks that their matches stay equal
 * while only turns, each with one order and some checksums, pass between them. Peers brings both
 * through the lobby and drives their frames; the tests then delay, alter, forge or withhold
 * messages and compare the two matches with FirstDifference, which gives an empty string when they
 * agree. Anything a test changes in a match directly, without an order, must be changed on both
 * peers at the same step, or they part. Some tests do just that on one side, to see the difference
 * noticed.
 */
#include <algorithm>

#include "core/action_rules.h"
#include "peers.h"
#include "support/simulation/match_digest.h"
#include "support/simulation/random_player.h"
#include "things/create_thing_request.h"

namespace tl {
namespace {

// Given to one peer alone in some tests, so that the two machines disagree about the season and
// the match must not.
constexpr DateTime kInPumpkinSeason{.year = 2024, .month = 10, .day = 31};

// A single-player match that leaves its mark on every choice that does not travel.
void PlayAlone(Peer& peer) {
    // The mode, AI level, race and hunt chosen here belong to this match alone; if one of them
    // leaked into the network match that follows, the two peers would start from different states.
    StartMatch(peer.general,
               {.gameMode = mode::MonsterHunt, .aiLevel = ai_level::Insane, .race = race::Mage, .hunt = 5});
    RandomPlayer player(peer.general, 3);
    for (int frame = 0; frame < 1234; ++frame) {
        player.Act();
        peer.Frame();
    }
    peer.general.QuitLevel();
    // Set after the match is quit, so that the rewards are still there when the next match starts.
    peer.general.startRewards.fill(true);
}

// Enough to outlast a player who acts by chance.
void Endow(General& general) {
    // The host plays slot::You and the client slot::Invaders. Both are endowed in each General,
    // and the callers do this for both peers at the same step, because these gifts do not travel
    // as orders.
    for (const int slotId : {slot::You, slot::Invaders}) {
        Player& player = *general.players[slotId];
        player.resources.fill(100'000);
        Spawn(general, kind::Storehouse, slotId, player.startTract->currentPos);
        for (int i = 0; i < 20; ++i)
            Spawn(general, kind::Worker, slotId, player.startTract->currentPos + V2Int{0, -1500});
    }
}

void ExpectALongMatchToStayInStep(Peers& peers, Manners manners) {
    PlayAlone(peers.client);
    peers.EnterLobby();
    // The detail level is set on the host alone, between entering the lobby and meeting the
    // client.
    peers.host.general.checkSumDetailLevel = kHighestCheckSumDetail;
    peers.Meet();
    ASSERT_TRUE(peers.RunUntilStarted());
    peers.PlayTo(10);
    Endow(peers.host.general);
    Endow(peers.client.general);

    RandomPlayer hostPlayer(peers.host.general, 1, manners);
    RandomPlayer clientPlayer(peers.client.general, 2, manners);
    // The callback is run for either peer, and the address tells which random player is meant.
    // Each acts only on its own General, with its own seed, so whatever it does reaches the other
    // machine only as an order in a turn.
    peers.PlayTo(20'000, [&](Peer& peer) { (&peer == &peers.host ? hostPlayer : clientPlayer).Act(); });

    EXPECT_EQ(FirstDifference(peers.host.general, peers.client.general), "");
    EXPECT_EQ(MatchDigest(peers.host.general), MatchDigest(peers.client.general));
    EXPECT_EQ(peers.host.mismatches + peers.client.mismatches, 0);
    EXPECT_FALSE(peers.host.log.Mentions("Dropping Cmd") || peers.client.log.Mentions("Dropping Rpc"));
    // Two matches without orders would agree too easily, so each side must have had more than 300
    // of its orders carried out, counted in the host's history by net id.
    for (const int netId : {kHostNetId, kClientNetId}) {
        EXPECT_GT(std::ranges::count(peers.host.general.orders.History(), netId, &Order::playerNetId), 300);
    }
}

TEST(RealSockets, ALongMatchStaysInStep) {
    Peers peers({.realSockets = true}, {.today = kInPumpkinSeason, .realSockets = true});
    ExpectALongMatchToStayInStep(peers, Manners::Lawful);
}

TEST(SlowNetwork, ALongMatchStaysInStep) {
    Peers peers({.today = kInPumpkinSeason});
    // Both directions are slow and uneven, and here it is the host that is in season, the reverse
    // of the test above.
    for (Peer* peer : {&peers.host, &peers.client}) {
        peer->machine.transport.delay = 40;
        peer->machine.transport.jitter = 250;
    }
    ExpectALongMatchToStayInStep(peers, Manners::AlsoUnlawful);
}

TEST(SlowNetwork, TurnsOfAnyLengthFindTheirCheckSums) {
    // Each length is played for ten turns, from 10 steps in all at a length of 1 to 1000 at a
    // length of 100. The host's delay grows with it, from 20 to 2000, so messages are late by a
    // like share of a turn each time.
    for (const int steps : {1, 2, 26, 100}) {
        SCOPED_TRACE(steps);
        Peers peers;
        peers.host.machine.transport.delay = 20 * steps;
        peers.EnterLobby();
        // Only the host is given the turn length, and before the two meet, so the client has to
        // learn it from the host.
        peers.host.general.gameStepsPerLockstep = steps;
        peers.Meet();
        ASSERT_TRUE(peers.RunUntilStarted());
        peers.PlayTo(10 * steps);
        for (Peer* peer : {&peers.host, &peers.client}) {
            EXPECT_FALSE(peer->log.Mentions("= null"));
            EXPECT_TRUE(peer->log.errors.empty());
            EXPECT_EQ(peer->mismatches, 0);
        }
    }
}

TEST(Seasons, EveryLeaderStartsAlikeOnBothPeers) {
    Peers peers({}, {.today = kInPumpkinSeason});
    // The same two peers start one match after another, and only the client's leader changes.
    // selectedRace points into the client's own content, so the loop goes through that list and
    // not the host's.
    for (const Race& leader : peers.client.content.races) {
        if (!leader.selectableByPlayer) continue;
        peers.client.general.selectedRace = &leader;
        peers.Start();
        peers.PlayTo(20);
        EXPECT_EQ(FirstDifference(peers.host.general, peers.client.general), "") << leader.name;
    }
}

// Inherits Peers, so host, client and PlayTo are at hand in each test, and the match has already
// started when the test body begins. Only the client is in season.
struct Lockstep : testing::Test, Peers {
    Lockstep() : Peers({}, {.today = kInPumpkinSeason}) { Start(); }

    // Whether the client, with all the resources it could need, gets one on both machines.
    bool ClientCanBuy(int kindId) {
        // Filled on both machines at the same step: resources are part of the match, and a gift to
        // one peer would itself be a difference. Whether the purchase worked is read from the
        // count of things ever created, after 40 steps for the order to travel and be acted on.
        // What was bought stays, so earlier calls affect later ones.
        for (Peer* peer : {&host, &client}) peer->general.players[slot::Invaders]->resources.fill(100'000);
        const int before = client.You().thingsOfTypeCreatedEver[kindId];
        client.general.BuyIfPossible(client.You(), *client.You().startTract, kindId);
        PlayTo(client.general.gameStepId + 40);
        EXPECT_EQ(FirstDifference(host.general, client.general), "");
        return client.You().thingsOfTypeCreatedEver[kindId] > before;
    }
};

TEST_F(Lockstep, OneOrderLeavesEachTurnAndActsOneTurnLater) {
    PlayTo(35);
    // Three orders are given at once, but a turn carries one, so they leave in three turns running
    // and are recorded as 6, 7 and 8 on both peers.
    for (int i = 0; i < 3; ++i) client.general.AddOrderSelect({}, client.You(), false);
    PlayTo(100);

    for (Peer* peer : {&host, &client}) {
        std::vector<int> turns;
        for (const Order& order : peer->general.orders.History()) turns.push_back(order.stepId);
        EXPECT_EQ(turns, (std::vector{6, 7, 8}));
    }
    const auto turn = std::get<PlayersTurn>(host.LastSent(Call::RpcSetPlayerReady).arguments);
    EXPECT_EQ(turn.order.i1, -1);
    EXPECT_EQ(turn.order.networkAverage, 160);
    // A step is timed at 16 because each frame moves the test machine's clock on by 16'000
    // microseconds.
    EXPECT_EQ(turn.order.runtimeAverage, 16);
    ASSERT_EQ(turn.checkSums.size(), 3U);
    EXPECT_EQ(turn.checkSums[1].gameStepId, 80);
}

// Before its first step a peer has timed none, whatever the frames before it took.
TEST_F(Lockstep, TheFirstTurnOfEachPeerReportsNoStepTime) {
    PlayTo(35);
    // Turns are picked out of all the bytes a peer has sent by both call and net id, so lobby
    // messages do not count. By step 35 each peer has sent four turns, and only the first reports
    // 0.
    for (const auto& [peer, call, netId] : {std::tuple{&host, Call::RpcSetPlayerReady, kHostNetId},
                                            std::tuple{&client, Call::CmdSetPlayerReady, kClientNetId}}) {
        std::vector<int> runtimes;
        for (const std::string& bytes : peer->machine.transport.sent) {
            const Message message = *ReadMessage(bytes);
            if (message.call == call && message.netId == netId) {
                runtimes.push_back(std::get<PlayersTurn>(message.arguments).order.runtimeAverage);
            }
        }
        EXPECT_EQ(runtimes, (std::vector{0, 16, 16, 16})) << netId;
    }
}

TEST_F(Lockstep, OnlyWhatTheCommandCardOffersCanBeBought) {
    PlayTo(10);
    // The order of these checks matters: the farm is refused first, then the storehouse is bought
    // and stays, and the same request for a farm succeeds.
    EXPECT_FALSE(ClientCanBuy(kind::Farm)) << "locked until there is a storehouse";
    EXPECT_TRUE(ClientCanBuy(kind::Storehouse));
    EXPECT_TRUE(ClientCanBuy(kind::Farm));
    EXPECT_FALSE(ClientCanBuy(kind::SuperDummy));
    EXPECT_FALSE(ClientCanBuy(kind::HauntedPumpkin)) << "in season on the client only";

    // The type is found by its traits instead of an id: it can be built, and the healers' group is
    // the only one it is in.
    const auto isBuiltByHealers = [](const ThingType& type) {
        return type.isBuildable && type.inButtonGroups == std::vector{button_group::MasterHealer};
    };
    const auto shrine = std::ranges::find_if(client.content.thingTypes, isBuiltByHealers);
    ASSERT_NE(shrine, client.content.thingTypes.end());
    EXPECT_FALSE(CommandCardOffers(*shrine, client.You(), client.general));
    // Spawned on the client alone, which parts the two matches, so nothing may be played or
    // compared after this. The card is asked directly instead.
    Spawn(client.general, kind::MasterHealer, slot::Invaders, client.You().startTract->currentPos);
    EXPECT_TRUE(CommandCardOffers(*shrine, client.You(), client.general));
}

TEST_F(Lockstep, WallsAreBoughtOnWallPointsAndNothingElseIs) {
    PlayTo(10);
    ASSERT_TRUE(ClientCanBuy(kind::Storehouse));
    EXPECT_FALSE(ClientCanBuy(kind::WoodWall)) << "in the middle of the tract";

    const Tract& home = *client.You().startTract;
    const WallPoint& place = home.wallPoints[0];
    const int workers = client.You().thingsOfTypeCreatedEver[kind::Worker];
    // Both orders name the same wall point. The worker goes first, so that a wall already standing
    // there cannot be the reason it is refused, and the resources filled in by ClientCanBuy rule
    // out poverty.
    for (const int kindId : {kind::Worker, kind::WoodWall}) {
        client.general.AddOrderBuy(place.currentPos, client.content.thingTypes[kindId], home, &place, client.You());
    }
    PlayTo(client.general.gameStepId + 50);
    EXPECT_EQ(client.You().thingsOfTypeCreatedEver[kind::Worker], workers);
    EXPECT_TRUE(place.thing);
}

TEST_F(Lockstep, ASelectionThatNamesOneWorkerOverAndOverStaysBoundedOnBothPeers) {
    PlayTo(10);
    const auto worker =
        std::ranges::find(client.You().things, kind::Worker, [](const Thing* thing) { return thing->thingType->id; });
    ASSERT_NE(worker, client.You().things.end());
    // The same handle fills a whole order. Repeats are not merged, so the first order alone brings
    // the selection to Order::kMostIds. The other three find no room and lose all their 10000 ids,
    // which makes three warnings on each peer.
    const std::vector<ThingHandle> copies(Order::kMostIds, (*worker)->handle);
    for (int i = 0; i < 4; ++i) client.general.AddOrderSelect(copies, client.You(), true);
    PlayTo(100);

    for (Peer* peer : {&host, &client}) {
        EXPECT_EQ(peer->general.players[slot::Invaders]->netSelectedThings.size(), Order::kMostIds);
        EXPECT_EQ(std::ranges::count_if(
                      peer->log.warnings,
                      [](const std::string& line) { return line.starts_with("Dropping 10000 ids of an order"); }),
                  3);
    }
    EXPECT_EQ(FirstDifference(host.general, client.general), "");
}

TEST_F(Lockstep, ADifferenceIsNoticedAndPausesAndIsWrittenDown) {
    client.general.developer.recordLocalLog = true;
    PlayTo(45);
    // One wood more on the host, which no order explains. The client finds it when its own
    // checksum disagrees with the one in the host's turn, pauses, and sends no further turns, so
    // the host comes to a halt by step 80.
    ++host.You().resources[resource::Wood];
    client.general.UnPause();
    host.general.UnPause();
    Frames(200);

    EXPECT_EQ(client.mismatches, 1);
    EXPECT_EQ(client.general.checkSumMissMatches, 1);
    EXPECT_TRUE(client.general.isPaused);
    EXPECT_LE(host.general.gameStepId, 80);
    EXPECT_TRUE(client.NetLogMentions("Checksum missmatch. Player netid: 1 checkLockStepId: 5. Our checksum: "));
    EXPECT_TRUE(client.net.netLog.isShown);
    EXPECT_TRUE(client.machine.dataFolder.Exists("locallog_77.txt"));
}

// Checksums that leave out or add a step, or name other steps, vouch for nothing: the peer has parted.
TEST(Cheats, ChecksumsOfOtherThanTheExpectedStepsAreAMismatch) {
    using CheckSums = std::vector<SentCheckSum>;
    const std::vector<std::pair<std::string_view, std::function<void(CheckSums&)>>> tamperings{
        {"none", [](CheckSums& sums) { sums.clear(); }},
        {"one short", [](CheckSums& sums) { sums.pop_back(); }},
        {"one too many", [](CheckSums& sums) { sums.push_back(sums.back()); }},
        {"of the next steps", [](CheckSums& sums) {
             // Count and values stay as they were and only the steps they claim to be of move on
             // by one, so comparing the values alone would not notice.
             for (SentCheckSum& sum : sums) ++sum.gameStepId;
         }}};
    for (const auto& [name, tampering] : tamperings) {
        for (const int cheat : {kHostNetId, kClientNetId}) {
            SCOPED_TRACE(fmt::format("{} from {}", name, cheat));
            Peers peers;
            peers.Start();
            peers.PlayTo(45);
            Peer& cheater = cheat == kHostNetId ? peers.host : peers.client;
            Peer& honest = cheat == kHostNetId ? peers.client : peers.host;
            // Sees each message the cheater sends and leaves alone those that carry no turn or
            // bear another net id. It is set only after step 45, so the match starts honestly.
            cheater.machine.transport.tamper = [&, &tampering = tampering](std::string& bytes) {
                Message message = *ReadMessage(bytes);
                auto* turn = std::get_if<PlayersTurn>(&message.arguments);
                if (!turn || message.netId != cheat) return;
                tampering(turn->checkSums);
                bytes = *WriteMessage(message);
            };
            peers.host.general.UnPause();
            peers.client.general.UnPause();
            peers.Frames(100);

            // Exactly one, because the honest peer pauses at the first mismatch and checks no
            // further turns.
            EXPECT_EQ(honest.mismatches, 1);
            EXPECT_TRUE(honest.general.isPaused);
            EXPECT_TRUE(honest.NetLogMentions(fmt::format("Checksum missmatch. Player netid: {} ", cheat)));
        }
    }
}

TEST_F(Lockstep, ForgedTruncatedAndOutOfTurnMessagesChangeNothing) {
    PlayTo(55);
    const std::string before = MatchDump(host.general);
    // At step 55 the host would take CmdSetPlayerReady with object 2, net id 2 and turn 7, and the
    // client RpcSetPlayerReady with 1, 1 and 7. The entries below each stray from that: a wrong
    // object or sender, a turn before or after the awaited one, the wrong direction, or a
    // confirmation in place of a turn. The turns carry a Select order, so one that slipped through
    // would show in the history.
    const auto turn = [](Call call, int objectId, int netId, int stepId) {
        return Message{call, objectId, netId, PlayersTurn{stepId, {.orderType = OrderType::Select}, {}}};
    };
    constexpr int kNext = 7;
    const std::vector<Message> toHost{
        turn(Call::CmdSetPlayerReady, 1, 1, kNext),        turn(Call::CmdSetPlayerReady, 2, 1, kNext),
        turn(Call::CmdSetPlayerReady, 1, 2, kNext),        turn(Call::CmdSetPlayerReady, 3, 3, kNext),
        turn(Call::CmdSetPlayerReady, 2, 2, kNext - 1),    turn(Call::CmdSetPlayerReady, 2, 2, kNext + 1),
        turn(Call::CmdSetPlayerReady, 2, 2, -1),           turn(Call::RpcSetPlayerReady, 2, 2, kNext),
        {Call::CmdSendConfirmation, 2, 2, Confirmation{1}}};
    const std::vector<Message> toClient{
        turn(Call::RpcSetPlayerReady, 2, 2, kNext), turn(Call::RpcSetPlayerReady, 1, 1, kNext + 1),
        turn(Call::RpcSetPlayerReady, 0, 0, kNext), turn(Call::CmdSetPlayerReady, 1, 1, kNext)};
    for (const Message& message : toHost) host.Inject(message);
    for (const Message& message : toClient) client.Inject(message);
    // What would be the lawful turn, cut to 20 bytes. It accounts for the one error more than
    // toHost has entries.
    host.machine.transport.Inject(WriteMessage(turn(Call::CmdSetPlayerReady, 2, 2, kNext))->substr(0, 20));
    // Settings in good form and from the host, but after the start. They earn a warning and not an
    // error, so they are missing from the client's count of errors.
    client.Inject({Call::RpcSendNewSettings, 1, 1, NewSettings{{2, 2200, 0, 1, 1}, std::vector(8, 2)}});
    Frames(3);

    EXPECT_EQ(host.log.errors.size(), toHost.size() + 1);
    EXPECT_EQ(client.log.errors.size(), toClient.size());
    EXPECT_TRUE(host.log.Mentions("RPC RpcSetPlayerReady called on server."));
    EXPECT_TRUE(client.log.Mentions("Command CmdSetPlayerReady called on client."));
    EXPECT_TRUE(client.log.Mentions("Check to start game: Game has already started"));
    EXPECT_EQ(FirstDifference(before, MatchDump(host.general)), "");
    EXPECT_EQ(SettingsOf(client.general), SettingsOf(host.general));

    // The true turn 7 must still be accepted after all the forged ones, or the match could not go
    // on to step 200.
    PlayTo(200);
    EXPECT_TRUE(host.general.orders.History().empty());
    EXPECT_TRUE(client.general.orders.History().empty());
    EXPECT_EQ(FirstDifference(host.general, client.general), "");
}

// How many refusals of the kind the log tells of, in full or as a count.
int RefusalsTold(const std::vector<std::string>& lines, std::string_view kind) {
    int told = 0;
    for (const std::string& line : lines) {
        if (line.starts_with(kind)) ++told;
        if (line.ends_with(fmt::format(" more times: {}", kind))) told += std::stoi(line);
    }
    return told;
}

TEST_F(Lockstep, AFloodIsTakenInAFewAtATimeAndToldOfBriefly) {
    PlayTo(35);
    for (int i = 0; i < 3; ++i) client.general.AddOrderSelect({}, client.You(), false);
    constexpr int kFlood = 10 * PeerLink::kMostEventsInAFrame;
    const std::string outOfTurn = *WriteMessage({Call::CmdSetPlayerReady, 2, 2, PlayersTurn{.stepId = 2}});
    // Odd messages are whole but of turn 2, long past at step 35; even ones are cut to 9 bytes and
    // cannot be read. kFlood is a multiple of ten, so each sort makes up exactly half.
    for (int i = 0; i < kFlood; ++i) host.machine.transport.Inject(i % 2 ? outOfTurn : outOfTurn.substr(0, 9));

    host.general.UnPause();
    client.general.UnPause();
    const std::size_t waiting = host.machine.transport.Pending();
    host.Frame();
    EXPECT_EQ(host.machine.transport.Pending(), waiting - PeerLink::kMostEventsInAFrame);

    // The client's turns come in behind the flood, all of them and in their order.
    PlayTo(200);
    for (Peer* peer : {&host, &client}) {
        std::vector<int> turns;
        for (const Order& order : peer->general.orders.History()) turns.push_back(order.stepId);
        EXPECT_EQ(turns, (std::vector{6, 7, 8}));
    }
    EXPECT_EQ(FirstDifference(host.general, client.general), "");

    // The host leaves before the counting, because refusals still held back as a running count
    // would be missing from the log, and the sums below would fall short of kFlood / 2.
    host.net.LeaveNetworkGame();
    EXPECT_LE(host.log.errors.size(), 2 * (RefusalLog::kLinesInFull + 6));
    EXPECT_EQ(RefusalsTold(host.log.errors, "Dropping CmdSetPlayerReady: it is out of turn"), kFlood / 2);
    EXPECT_EQ(RefusalsTold(host.log.errors, "Dropping a malformed message"), kFlood / 2);
}

// Word of readiness or of settings after the start is lawful, and comes too late: a flood of it is told of briefly.
TEST_F(Lockstep, AFloodOfLateWordsIsToldOfBriefly) {
    PlayTo(35);
    constexpr int kFlood = 10 * PeerLink::kMostEventsInAFrame;
    const std::string ready =
        *WriteMessage({Call::CmdSetPlayerReadyToStart, 2, 2, ReadyToStart{client.general.selectedRace->id}});
    const std::string settings = *WriteMessage(host.LastSent(Call::RpcSendNewSettings));
    // Cleared so that warnings from the start of the match do not enter the exact counts below.
    host.log.Clear();
    client.log.Clear();
    for (int i = 0; i < kFlood; ++i) {
        host.machine.transport.Inject(ready);
        client.machine.transport.Inject(settings);
    }
    host.general.UnPause();
    client.general.UnPause();
    PlayTo(300);
    EXPECT_EQ(FirstDifference(host.general, client.general), "");

    constexpr std::string_view kLate = "Check to start game: Game has already started";
    host.net.LeaveNetworkGame();
    client.net.LeaveNetworkGame();
    for (Peer* peer : {&host, &client}) {
        EXPECT_LE(peer->log.warnings.size(), RefusalLog::kLinesInFull + 8);
        EXPECT_EQ(peer->mismatches, 0);
    }
    EXPECT_EQ(RefusalsTold(host.log.warnings, kLate), kFlood);
    // One settings message makes the client tell of this twice, while one word of readiness makes
    // the host tell of it once.
    EXPECT_EQ(RefusalsTold(client.log.warnings, kLate), 2 * kFlood);
}

TEST_F(Lockstep, ASlowPeerIsWaitedForAndOneThatLeavesEndsTheMatch) {
    // 3'000 frames of 16 ms are 48 s of the machine's time, less than the minute after which the
    // host would give the match up. With many more frames the check that the level goes on would
    // fail.
    for (int frame = 0; frame < 3'000; ++frame) host.Frame();
    EXPECT_LE(host.general.gameStepId, 20);
    EXPECT_FALSE(host.general.levelIsFinished);
    PlayTo(100);

    client.net.LeaveNetworkGame();
    host.Frame();
    EXPECT_TRUE(host.general.levelIsFinished);
    EXPECT_EQ(host.general.levelFinishResult, MatchResult::Quit);
    EXPECT_EQ(host.farewells, std::vector{Farewell::Left});
}

// Whatever keeps a peer from sending a lawful turn, the other tells its player after a few seconds that it waits,
// and after a minute ends its match as when the connection is lost. Both are the machine's time, not the match's.
TEST(Stalls, APeerWithoutALawfulTurnIsWaitedForAMinute) {
    // Makes a stall out of a change to one message: the result, given the peers, hooks the change
    // into what the client sends. The change is copied into both lambdas, since they outlive this
    // call. Messages other than the client's turns pass untouched.
    const auto turnsBecome = [](std::function<void(Message&)> change) {
        return [change](Peers& peers) {
            peers.client.machine.transport.tamper = [change](std::string& bytes) {
                Message message = *ReadMessage(bytes);
                if (message.call != Call::CmdSetPlayerReady) return;
                change(message);
                bytes = *WriteMessage(message);
            };
        };
    };
    const auto renumbered = [&](int by) {
        return turnsBecome([by](Message& message) { std::get<PlayersTurn>(message.arguments).stepId += by; });
    };
    const std::vector<std::tuple<std::string_view, std::function<void(Peers&)>, int>> stalls{
        {"sends no turns", turnsBecome([](Message& message) {
             // The client is still heard from, but with confirmations where its turns should be,
             // so the wait must be for a turn and not just for any message.
             message = {Call::CmdSendConfirmation, 2, 2, Confirmation{2}};
         }),
         0},
        {"numbers them far ahead", renumbered(1000), 0},
        {"skips one", renumbered(1), 0},
        {"has stopped at a mismatch", [](Peers& peers) { ++peers.host.You().resources[resource::Wood]; }, 1}};

    // Every other frame of the host's takes three times as long as a game step: the waits are not counted in steps.
    constexpr std::int64_t kSlowFrame = 48'000;
    for (const auto& [name, stall, mismatches] : stalls) {
        SCOPED_TRACE(name);
        Peers peers;
        peers.Start();
        peers.PlayTo(45);
        stall(peers);
        peers.host.general.UnPause();
        peers.client.general.UnPause();
        Peer& host = peers.host;
        const auto now = [&host] { return host.machine.clock.Microseconds(); };
        std::int64_t lastStepAt = now();
        std::optional<std::int64_t> toldAt;
        std::vector<int> toldSeconds;
        bool clientWasTold = false;
        // The host's frames take 16 and 48 ms by turns, 32 on average, so a minute passes in about
        // 1875 of them. The limit of 10'000 only keeps a host that waits forever from hanging the
        // test.
        for (int frame = 0; !host.general.levelIsFinished && frame < 10'000; ++frame) {
            // Long enough for the client to send what it sends, and then it stands still. One that has stopped at
            // a mismatch goes on with its frames, paused, and waits for nobody.
            if (frame < 60 || mismatches > 0) peers.client.Frame();
            // The client's 60 frames come to less than a second of its own clock, under the 3 s
            // after which a player is told, so this must stay false.
            clientWasTold = clientWasTold || peers.client.net.SecondsWaitingForTheOtherPlayer();
            const int step = host.general.gameStepId;
            // Frame itself adds 16'000, so only the rest of the slow frame is added by hand.
            if (frame % 2 == 1) host.machine.clock.Advance(kSlowFrame - 16'000);
            host.Frame();
            if (host.general.gameStepId != step) lastStepAt = now();
            const auto seconds = host.net.SecondsWaitingForTheOtherPlayer();
            if (seconds && !toldAt) toldAt = now();
            if (seconds && (toldSeconds.empty() || toldSeconds.back() != *seconds)) toldSeconds.push_back(*seconds);
        }
        ASSERT_TRUE(toldAt);
        EXPECT_GE(*toldAt - lastStepAt, 3'000'000);
        // The clock is read only between frames, so either moment may be noticed late; two slow
        // frames, 96 ms, are allowed for that.
        EXPECT_LE(*toldAt - lastStepAt, 3'000'000 + 2 * kSlowFrame);
        EXPECT_GE(now() - lastStepAt, 60'000'000);
        EXPECT_LE(now() - lastStepAt, 60'000'000 + 2 * kSlowFrame);
        EXPECT_EQ(toldSeconds.front(), 3);
        EXPECT_EQ(toldSeconds.back(), 59);
        // From 3 to 59 there are 57 numbers, so together with the first and last value this shows
        // that no second was left out.
        EXPECT_EQ(std::ssize(toldSeconds), 57);
        EXPECT_EQ(host.general.levelFinishResult, MatchResult::Quit);
        EXPECT_EQ(host.farewells, std::vector{Farewell::None});
        EXPECT_FALSE(host.net.SecondsWaitingForTheOtherPlayer());
        EXPECT_TRUE(host.NetLogMentions("Net: No turn has come from the other player for 60 s"));

        EXPECT_EQ(peers.client.mismatches, mismatches);
        EXPECT_EQ(peers.client.general.isPaused, mismatches > 0);
        EXPECT_FALSE(clientWasTold || peers.client.general.levelIsFinished);
        // The host gave up by itself and so has Farewell::None, but its leaving reaches the
        // client, which needs one more frame to hear of it.
        peers.client.Frame();
        EXPECT_EQ(peers.client.farewells, std::vector{Farewell::Left});
    }
}

TEST_F(Lockstep, TheLoserIsToldAndBothCanPlayAgain) {
    PlayTo(20);
    // The host's player, in slot::You, is stripped of everything on both peers at the same step,
    // so that they agree on the defeat. Pending requests are cleared as well, or they could still
    // bring forth a thing for the loser, and the tract goes to the monsters.
    for (Peer* peer : {&host, &client}) {
        General& general = peer->general;
        Player& loser = *general.players[slot::You];
        while (!loser.things.empty()) loser.things.back()->DestroyDetailed({.ignoreExtraLives = true});
        general.createThingRequests.clear();
        loser.startTract->owner = general.players[slot::Monsters];
        general.UnPause();
    }
    ASSERT_TRUE(RunUntil([this] { return host.general.levelIsFinished; }));
    EXPECT_EQ(client.general.levelFinishResult, MatchResult::Won);
    EXPECT_EQ(host.general.levelFinishResult, MatchResult::Lost);
    // The farewell tells of the other side: the host has lost, and what it is told is that its
    // opponent won.
    EXPECT_EQ(host.farewells, std::vector{Farewell::Won});

    host.net.LeaveNetworkGame();
    PlayAlone(host);
    // Alone, the host takes one step in each of the 1234 frames, which shows that neither the turn
    // length nor the wait for another player has outlived the network game.
    EXPECT_EQ(host.general.gameStepId, 1234);
    EXPECT_EQ(host.general.gameStepsPerLockstep, 1);

    Start();
    PlayTo(100);
    EXPECT_EQ(FirstDifference(host.general, client.general), "");
}

}  // namespace
}  // namespace tl
