/*
 * Plays one byte script against two whole games, a host and a joiner, each on a scripted network
 * and clock, and judges both by a separate model of the lobby's rules. Run puts both games back to
 * their start and lets Step turn script bytes into happenings until the bytes run out or a rule
 * breaks. After a happening or a game's frame, that game's transport journal is taken in. This
 * updates the model (lines_ at the host, call_ at the joiner) and puts messages on wire_, from
 * which Carry delivers them. The checks then compare the games with the model, so the journals
 * must be taken in before them.
 */
#include "fuzz_lobby/lobby_trial.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "core/general.h"
#include "net/lockstep/lobby_settings.h"

namespace tl {
namespace {

using Entry = ScriptedTransport::Entry;
using Kind = TransportEvent::Kind;

// Times here are whole microseconds, so this is a frame of 16 ms.
constexpr std::int64_t kFrame = 16'000;
// The rules read the lobby's own patience, so that each wait is judged as the lobby counts it; these hold it to what
// the lobby promises its players: a caller is heard within 5 s, each next step within 15 s, and a frame that stands
// still counts a quarter of a second at most.
static_assert(PeerLink::kPatienceForALawfulWord <= 5'000'000);
static_assert(PeerLink::kPatienceForTheNextStep <= 15'000'000);
static_assert(PeerLink::kLongestFrameListening <= 250'000);
// How long the scripted network lets a cut line be silent before either side is told that it has gone: longer than
// the lobby's own patience, so that a cut line tries the lobby's rules rather than the transport's timeout.
constexpr std::int64_t kNetworksPatience = 30'000'000;
// What one event, or a frame besides its events, may cost a game: a few messages and log lines, and every other
// place at the host when a caller takes the seat.
constexpr std::size_t kWorkForOneEvent = LobbyTrial::kPlacesAtTheHost + 16;

// A script byte picks from these by its remainder, so 0 and 9 both give the first. Reordering the
// list changes what existing scripts say.
constexpr std::array kCalls{Call::CmdSendNewSettingsConfirmation,
                            Call::CmdSetPlayerReadyToStart,
                            Call::CmdSendReadyToStartConfirmation,
                            Call::CmdSendNewSettings,
                            Call::CmdSetPlayerReady,
                            Call::CmdSendConfirmation,
                            Call::RpcSendNewSettings,
                            Call::RpcSetPlayerReadyToStart,
                            Call::RpcSetPlayerReady};

bool IsALobbyCall(Call call) {
    return call == Call::CmdSendNewSettingsConfirmation || call == Call::CmdSetPlayerReadyToStart ||
           call == Call::CmdSendReadyToStartConfirmation;
}

// What the joiner may say to earn its seat: one of its lobby calls, about itself and through its own player.
bool IsALawfulCallOfTheJoiner(const std::optional<Message>& message) {
    // The object must be the joiner's own, and an empty message ends here, so the lines below may
    // read it freely.
    if (!message || !IsALobbyCall(message->call) || message->objectId != kClientNetId) return false;
    // A confirmation names its speaker inside its arguments, so it may pass through either
    // player's netId. Other calls have only the netId to name the speaker, so a readiness sent
    // under the host's netId is not the joiner's.
    const auto* confirmation = std::get_if<Confirmation>(&message->arguments);
    const int speaker = confirmation ? confirmation->confirmer : message->netId;
    return speaker == kClientNetId && (message->netId == kHostNetId || message->netId == kClientNetId);
}

// Readiness that the host takes in from its seated joiner, or that seats a caller.
bool IsTheJoinersReadiness(const std::optional<Message>& message, const ManageContent& content) {
    // The order matters: the first test rules out an empty message, and the second picks the call
    // whose arguments are read as ReadyToStart, since std::get throws on any other type.
    return IsALawfulCallOfTheJoiner(message) && message->call == Call::CmdSetPlayerReadyToStart &&
           IsALeader(std::get<ReadyToStart>(message->arguments).raceId, content);
}

// What the host's answer may be: a broadcast through a player's own object.
bool IsFromAPlayerOfTheHost(const Message& message) {
    return !IsCommand(message.call) && message.objectId == message.netId &&
           (message.netId == kHostNetId || message.netId == kClientNetId);
}

// The text for one journal entry, used when narrate is set. Both arrays are indexed by the enums'
// numeric values, so their order must follow the enums.
std::string Describe(const Entry& entry) {
    static constexpr std::array kKinds{"took in", "sent", "ended", "closed"};
    static constexpr std::array kEvents{"an arrival", "", "a departure"};
    std::string what = entry.kind == Entry::Kind::Polled ? kEvents[static_cast<int>(entry.polled)] : "";
    // A message that was received is described even when it has no bytes, since kEvents has no
    // text for it.
    if (!entry.bytes.empty() || (entry.kind == Entry::Kind::Polled && entry.polled == Kind::Received)) {
        const std::optional<Message> message = ReadMessage(entry.bytes);
        what = message ? fmt::format("{} {} {}", NameOf(message->call), message->objectId, message->netId)
                       : fmt::format("{} unreadable bytes", entry.bytes.size());
    }
    return fmt::format("{} {}:{} {} farewell {}", kKinds[static_cast<int>(entry.kind)], entry.connection.place,
                       entry.connection.serial, what, static_cast<std::uint32_t>(entry.farewell));
}

// Turns seconds into the trial's microseconds: 0.5 becomes 500'000.
constexpr std::int64_t Seconds(double seconds) {
    return static_cast<std::int64_t>(seconds * 1e6);
}

// How the account of a broken rule names a step.
std::string_view NameOf(LobbyStep step) {
    switch (step) {
        case LobbyStep::None: break;
        case LobbyStep::HostsSettings: return "lawful settings from the host";
        case LobbyStep::EchoOfOurReadiness: return "the echo of its readiness";
        case LobbyStep::HostsReadiness: return "the host's readiness";
        case LobbyStep::ClientsAnswerAndReadiness: return "its joiner's readiness and its answer to the settings";
        case LobbyStep::ClientsReadiness: return "its joiner's readiness";
        case LobbyStep::ClientsAnswer: return "its joiner's answer to the settings";
    }
    return "nothing";
}

}  // namespace

// The bytes of the script, read from the front.
struct LobbyTrial::Script {
    // A view into the caller's bytes, which must outlive the script. It shrinks from the front as
    // bytes are read.
    std::string_view bytes;

    bool IsOver() const { return bytes.empty(); }
    std::uint8_t Next() {
        // Past the end this yields zeros, so a happening whose bytes are cut short still
        // completes, with the first of its choices. Run looks for the end only between happenings.
        if (bytes.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        return byte;
    }
    template <typename T, std::size_t N>
    const T& Pick(const std::array<T, N>& choices) {
        // With eight choices, byte 11 gives index 3. The result refers into the array passed in,
        // so when that is a temporary the value must be copied in the same expression.
        return choices[Next() % N];
    }
};

LobbyTrial::Game::Game(int places) : network(places) {
    general.GetSettings({1920, 1080});
    net.EnterLobby(12345);
    // The conversation is the same over any map, and the smallest is the quickest to make and to play.
    general.mapSize = std::ranges::min(content.mapSizes, {}, &MapSize::size).size;
    // Taken after the map is chosen, so that Begin returns to the smallest map as well as to the
    // other starting values.
    firstSettings = SettingsOf(general);
    firstLeaders = general.otherPlayerSelectedRaceIds;
    firstLeader = general.selectedRace;
}

// Reuses the game instead of making a new one, so whatever a script can change and a later one
// could notice has to be put back here. The level is quit before the network is left, and the
// settings are restored before the host opens.
void LobbyTrial::Game::Begin(bool isTheHost) {
    if (!general.levelIsFinished) general.QuitLevel();
    net.LeaveNetworkGame();
    net.EnterLobby(12345);
    Adopt(general, firstSettings);
    general.otherPlayerSelectedRaceIds = firstLeaders;
    general.selectedRace = firstLeader;
    // The joiner stays unconnected until the script has it join.
    if (isTheHost) net.Host(kPort);
    // Drops the entries made by leaving the last script's network and by hosting, which would
    // otherwise be taken for events of the new script.
    network.TakeJournal();
    log.Clear();
    // Hosting and joining make room in the network log for as many lines again, and the account of each divergence
    // is added to the last: both would grow from script to script.
    net.netLog.Clear();
    // Files that the last script's games wrote would otherwise still be there for the next.
    for (const FileEntry& file : machine.dataFolder.List("")) machine.dataFolder.Delete(file.name);
}

// One frame in the order the network needs: its part before the step, the game's update, its part
// after. A length of 16'000 is passed as 0.016 s to the network and 16 ms to the game.
void LobbyTrial::Game::Frame(std::int64_t microseconds) {
    const float seconds = static_cast<float>(microseconds) / 1e6F;
    net.BeforeStep(seconds);
    general.Update(static_cast<int>(microseconds / 1000));
    net.AfterStep(seconds);
}

LobbyTrial::LobbyTrial() = default;

// Returns the account of the first broken rule, or nothing. The time and both sides' listened time
// run on from one script to the next. The waits are differences, so they do not depend on where a
// script starts.
std::optional<std::string> LobbyTrial::Run(std::string_view bytes) {
    host_.Begin(true);
    joiner_.Begin(false);
    lines_.clear();
    strangers_.assign(kStrangers, std::nullopt);
    call_ = {};
    wire_.reset();
    hostHadStarted_ = joinerHadStarted_ = false;
    hostHasHeardAnotherVersion_ = false;
    fault_.reset();
    reached_ = {};
    // A budget for the whole script, which bounds how long one input can take. Once it is spent,
    // further Frames run nothing while other happenings still take effect.
    framesLeft_ = kMostFrames;

    Script script{bytes};
    while (!script.IsOver() && !fault_) {
        if (const std::optional<std::string> fault = Step(script)) return fault;
    }
    return fault_;
}

std::optional<std::string> LobbyTrial::Step(Script& script) {
    // The remainder keeps the value below Count, so any byte is a happening and the case for Count
    // is not reached.
    const auto happening = static_cast<Happening>(script.Next() % static_cast<int>(Happening::Count));
    if (narrate) {
        const std::string_view next = script.bytes.substr(0, 6);
        narrate(fmt::format("{:.3f} s: {} {:02x}", static_cast<double>(now_) / 1e6, static_cast<int>(happening),
                            fmt::join(std::vector<std::uint8_t>(next.begin(), next.end()), " ")));
    }
    // Reads a byte and gives the slot itself, not a copy, so that Call can store its new
    // connection there. Whoever was in the slot is not told to leave and simply falls silent.
    const auto stranger = [&]() -> std::optional<ConnectionId>& { return strangers_[script.Next() % kStrangers]; };
    switch (happening) {
        case Happening::Frames: Frames(script); break;
        case Happening::Pause: {
            // A pause moves the clocks without running a frame. A caller's first word is awaited
            // in real time, so these waits run on in full, and the values around
            // kPatienceForALawfulWord try both sides of that limit. A pause of kNetworksPatience
            // also makes the departures of a cut line due.
            static constexpr std::array<std::int64_t, 8> kPauses{Seconds(0.5),
                                                                 Seconds(2),
                                                                 PeerLink::kPatienceForALawfulWord - kFrame,
                                                                 PeerLink::kPatienceForALawfulWord,
                                                                 Seconds(6),
                                                                 Seconds(20),
                                                                 Seconds(61),
                                                                 kNetworksPatience};
            const std::int64_t pause = script.Pick(kPauses);
            now_ += pause;
            host_.machine.clock.Advance(pause);
            joiner_.machine.clock.Advance(pause);
            break;
        }
        case Happening::Call: stranger() = host_.network.Arrive(); break;
        case Happening::Say:
        case Happening::Babble: {
            // The value after the last stranger stands for the joiner's own connection, so the
            // script can put words in its mouth while its line is whole.
            const std::uint8_t who = script.Next() % (kStrangers + 1);
            std::optional<ConnectionId> from = who < kStrangers ? strangers_[who] : std::nullopt;
            if (who == kStrangers && wire_ && !wire_->isCut) from = wire_->atTheHost;
            // The words are read even when there is nobody to say them, so that the bytes after
            // them keep their meaning. The other happenings do the same with their choices.
            std::string words = happening == Happening::Say ? MessageFrom(script, false) : BabbleFrom(script);
            if (from) host_.network.Receive(*from, std::move(words));
            break;
        }
        case Happening::Go: {
            const std::optional<ConnectionId> leaving = stranger();
            const Farewell farewell = FarewellFrom(script);
            // The slot keeps its connection, so a later happening can still try to speak for one
            // that has gone.
            if (leaving) host_.network.Depart(*leaving, farewell);
            break;
        }
        case Happening::Join:
        case Happening::JoinAnother: {
            joiner_.net.Join(happening == Happening::Join ? "host" : "another", kPort);
            // The last connection's farewell is on its way before the next call can be answered.
            TakeInTheJoinersJournal();
            // Everything on the old line is delivered now, whatever its lag, including the
            // farewell just taken in. It must come before wire_ is reset, which would lose it.
            Carry(true);
            wire_.reset();
            // Made after the journal is taken in, so that what ended the last call is counted
            // against that call and not the new one.
            call_ = {.connection = joiner_.network.Calling()};
            if (!call_.connection) break;
            if (happening == Happening::JoinAnother) {
                // The other address is answered with no wire_. The script itself then plays the
                // host there, through Answer, AnswerBabble and HangUp, which act only when there
                // is no wire.
                joiner_.network.Answer();
            } else if (const std::optional<ConnectionId> there = host_.network.Arrive()) {
                // The same line has a different connection id at each end, and the wire pairs
                // them.
                wire_ = Wire{.atTheHost = *there, .atTheJoiner = *call_.connection};
                joiner_.network.Answer();
            } else {
                // The host's network gave the caller no place, so the call fails without a
                // farewell from any host.
                joiner_.network.Depart(*call_.connection, Farewell::None);
            }
            break;
        }
        case Happening::Answer:
        case Happening::AnswerBabble: {
            std::string words = happening == Happening::Answer ? MessageFrom(script, true) : BabbleFrom(script);
            if (!wire_ && call_.connection) joiner_.network.Receive(*call_.connection, std::move(words));
            break;
        }
        case Happening::HangUp: {
            const Farewell farewell = FarewellFrom(script);
            if (!wire_ && call_.connection) joiner_.network.Depart(*call_.connection, farewell);
            break;
        }
        case Happening::Lag: {
            static constexpr std::array<std::int64_t, 4> kLags{0, 50'000, 300'000, 2'000'000};
            const std::int64_t lag = script.Pick(kLags);
            // Holds for messages sent from now on. Those already underway keep their time of
            // arrival.
            if (wire_) wire_->lag = lag;
            break;
        }
        case Happening::Cut:
            if (wire_ && !wire_->isCut) {
                wire_->isCut = true;
                // What was underway is lost, and both ends hear of the loss only after the
                // network's patience. wire_ stays set, so the script cannot speak as the host on a
                // cut line.
                wire_->underway = {{now_ + kNetworksPatience, true, std::nullopt, Farewell::None},
                                   {now_ + kNetworksPatience, false, std::nullopt, Farewell::None}};
            }
            break;
        case Happening::Change: {
            General& general = host_.general;
            const auto& sizes = general.content.mapSizes;
            general.mapSize = sizes[script.Next() % sizes.size()].size;
            // The byte may be 0 and the map the same, in which case unchanged settings are sent
            // again.
            general.multiplayerSeed += script.Next();
            host_.net.SendNewSettingsToEveryone();
            // The seated joiner owes its answer to the settings as they are now.
            if (host_.net.IsHost() && !host_.net.NetGameHasStarted()) {
                // Lines without a seat are marked as well, which does no harm: taking the seat
                // sets hasTheSettings again.
                for (auto& [connection, line] : lines_) line.hasTheSettings = false;
            }
            break;
        }
        case Happening::Quit: {
            // An odd byte means the host, an even one the joiner. The second byte is read only
            // when that game has a level to end.
            General& general = (script.Next() % 2 ? host_ : joiner_).general;
            if (general.levelIsFinished) break;
            if (script.Next() % 2) {
                general.DeclareVictory();
            } else {
                general.QuitLevel();
            }
            break;
        }
        case Happening::Leave: {
            const bool isTheHost = script.Next() % 2;
            Game& game = isTheHost ? host_ : joiner_;
            game.net.LeaveNetworkGame();
            game.net.EnterLobby(12345);
            // The host opens again at once, while the joiner waits for the next Join.
            if (isTheHost) host_.net.Host(kPort);
            break;
        }
        case Happening::Count: break;
    }
    TakeInTheHostsJournal();
    TakeInTheJoinersJournal();
    Carry();
    // Outside a frame the limits on waiting and work are not checked. A pause may run far past a
    // patience, and the game can only act on that in its next frame.
    CheckTheHost(false, 0);
    CheckTheJoiner(false, 0);
    return fault_;
}

void LobbyTrial::Frames(Script& script) {
    static constexpr std::array<std::int64_t, 8> kLengths{kFrame, kFrame,  kFrame,  kFrame,
                                                          33'000, 100'000, 250'000, 1'000'000};
    // One byte holds both who runs and for how long. The remainder by 3 is 0 for both games, 1 for
    // the host alone and 2 for the joiner alone, and the rest gives 1 to 16 frames. Byte 7 is thus
    // three frames of the host alone, and byte 50 one frame of the joiner alone.
    const std::uint8_t choice = script.Next();
    const bool hostRuns = choice % 3 != 2;
    const bool joinerRuns = choice % 3 != 1;
    const int count = 1 + (choice / 3) % 16;
    const std::int64_t length = script.Pick(kLengths);
    for (int frame = 0; frame < count && framesLeft_ > 0 && !fault_; ++frame, --framesLeft_) {
        now_ += length;
        // Both clocks move even when one game stands still, so a game that skips frames finds the
        // time gone when it next runs.
        host_.machine.clock.Advance(length);
        joiner_.machine.clock.Advance(length);
        for (const bool isTheHost : {true, false}) {
            if (!(isTheHost ? hostRuns : joinerRuns)) continue;
            Game& game = isTheHost ? host_ : joiner_;
            Listening& listening = isTheHost ? hostListening_ : joinerListening_;
            // Time since this game's last frame, but no more than the longest frame that counts.
            // After a pause of 20 s, a frame of 16 ms adds at most 250'000 and not 20'016'000, so
            // a game that stood still does not blame its peer for the silence.
            listening.listened +=
                std::min(now_ - std::exchange(listening.lastFrameAt, now_), PeerLink::kLongestFrameListening);
            const std::size_t logBefore = game.log.lines.size();
            game.Frame(length);
            // Work is counted as journal entries plus new log lines, which is why the log's length
            // is noted before the frame.
            const std::size_t work =
                (isTheHost ? TakeInTheHostsJournal() : TakeInTheJoinersJournal()) + game.log.lines.size() - logBefore;
            // Comes after the journal and before the check: a step taken in this frame must
            // restart the wait before that wait is judged.
            LookAtTheSteps(isTheHost);
            if (isTheHost) {
                CheckTheHost(true, work);
            } else {
                CheckTheJoiner(true, work);
            }
            // Carried after each game's frame and not after the pair. The host runs first, so what
            // it sends without lag can reach the joiner in the same round, while the joiner's
            // reply is there for the host's next frame.
            Carry();
        }
    }
}

// Mostly a lawful message, so that the conversation gets somewhere, but each part of it may be wrong.
std::string LobbyTrial::MessageFrom(Script& script, bool fromTheHost) const {
    // Pairs of object id and net id. Three of the eight are the same pair, to favour it over the
    // mixed and unlikely ones.
    static constexpr std::array<std::pair<int, int>, 8> kSpeakers{
        {{2, 2}, {2, 2}, {2, 2}, {1, 1}, {1, 2}, {2, 1}, {0, 0}, {3, 3}}};
    Message message{.call = script.Pick(kCalls)};
    // Three bytes in four replace the first pick with one of the host's own calls. The rest leave
    // it, so a host may also be heard sending a command.
    if (fromTheHost && script.Next() % 4 != 0) {
        message.call =
            script.Pick(std::array{Call::RpcSendNewSettings, Call::RpcSetPlayerReadyToStart, Call::RpcSetPlayerReady});
    }
    std::tie(message.objectId, message.netId) = script.Pick(kSpeakers);

    const General& general = host_.general;
    switch (message.call) {
        case Call::CmdSetPlayerReadyToStart:
        case Call::RpcSetPlayerReadyToStart: {
            static constexpr std::array kLeaders{0, 1, 2, 3, 4, -1, 25, 1 << 30};
            message.arguments = ReadyToStart{script.Pick(kLeaders)};
            break;
        }
        case Call::CmdSendNewSettings:
        case Call::RpcSendNewSettings: {
            const auto& raceIds = general.otherPlayerSelectedRaceIds;
            // Starts from the real host's present settings, even when the script plays the host,
            // and then spoils one part in half of the cases. Remainders 0 to 3 leave the message
            // as it is.
            NewSettings news{SettingsOf(general), {raceIds.begin(), raceIds.end()}};
            switch (script.Next() % 8) {
                case 4: news.settings.mapSize = 6; break;
                case 5: news.settings.gameModeId = 99; break;
                case 6: news.raceIds.pop_back(); break;
                case 7: news.settings.multiplayerSeed ^= 1; break;
                default: break;
            }
            message.arguments = std::move(news);
            break;
        }
        case Call::CmdSetPlayerReady:
        case Call::RpcSetPlayerReady:
            message.arguments = PlayersTurn{.stepId = script.Next() % 4, .order{.orderType = OrderType::Buy, .i1 = -1}};
            break;
        default: message.arguments = Confirmation{script.Pick(std::array{2, 2, 1, 0, 3})};
    }

    std::string bytes = WriteMessage(message).value_or("");
    // The low three bits choose the damage: 6 flips a bit, 7 cuts the message short and the others
    // leave it whole. The high three bits say which bit to flip: 78 is 6 modulo 8 and 2 when
    // divided by 32, so the byte at that place is changed by 4.
    const std::uint8_t damage = script.Next();
    // The added 1 avoids a remainder by zero for an empty message and lets the cut fall at the
    // very end. The flip must therefore check that the place lies inside.
    const std::size_t at = script.Next() % (bytes.size() + 1);
    if (damage % 8 == 6 && at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << damage / 32));
    if (damage % 8 == 7) bytes.resize(at);
    return bytes;
}

std::string LobbyTrial::BabbleFrom(Script& script) const {
    // A length of 0 to 31, then one script byte for each place, or zeros once the script is over.
    std::string bytes(script.Next() % 32, '\0');
    for (char& byte : bytes) byte = static_cast<char>(script.Next());
    return bytes;
}

// The seven that the game and its transport give, and a number that only another program would send.
Farewell LobbyTrial::FarewellFrom(Script& script) {
    static constexpr std::array<std::uint32_t, 8> kFarewells{0, 1, 2, 3, 4, 5, 6, 0xFFFF'FFFF};
    return static_cast<Farewell>(script.Pick(kFarewells));
}

// What has come to the end of the line by now, or, when it is replaced, all that is on it. A late message holds up
// those behind it, since the line keeps them in order.
void LobbyTrial::Carry(bool all) {
    if (!wire_) return;
    auto& underway = wire_->underway;
    // Only the front is looked at. A message sent at 10 s with a lag of 2 s is due at 12 s, and
    // one sent behind it at 10.1 s without lag also arrives at 12 s.
    while (!underway.empty() && (all || underway.front().arrival <= now_)) {
        Wire::Underway& each = underway.front();
        ScriptedTransport& to = each.toTheHost ? host_.network : joiner_.network;
        const ConnectionId connection = each.toTheHost ? wire_->atTheHost : wire_->atTheJoiner;
        // Absent bytes mean a departure. An empty message is still a message.
        if (each.bytes) {
            to.Receive(connection, std::move(*each.bytes));
        } else {
            to.Depart(connection, each.farewell);
        }
        underway.pop_front();
    }
}

// --- The rules ---

// What one game asks of its network goes down the line to the other.
void LobbyTrial::Send(const Entry& entry, bool toTheHost) {
    // Entries of strangers and of earlier calls do not match the sender's end of the line and are
    // left out. A cut line takes nothing more.
    if (!wire_ || wire_->isCut || entry.connection != (toTheHost ? wire_->atTheJoiner : wire_->atTheHost)) return;
    if (entry.kind == Entry::Kind::Sent) {
        // Without lag this is due at once, and the next Carry delivers it.
        wire_->underway.push_back({now_ + wire_->lag, toTheHost, entry.bytes});
    } else if (entry.kind == Entry::Kind::Disconnected) {
        wire_->underway.push_back({now_ + wire_->lag, toTheHost, std::nullopt, entry.farewell});
    }
}

// Brings the model of the host's callers up to date and reports the broken rules that show in the
// order of the entries. The number of entries returned counts as work.
std::size_t LobbyTrial::TakeInTheHostsJournal() {
    const std::vector<Entry> journal = host_.network.TakeJournal();
    // Refusals are judged at the end of the journal, because the host refuses the others before it
    // writes to the caller it seats. One refusal followed by a second message to another caller
    // brings the count back to 0. With no seat after it, the count stays at 1 and breaks the rule.
    int unexplainedRefusals = 0;
    for (const Entry& entry : journal) {
        if (narrate) narrate("  host " + Describe(entry));
        Send(entry, false);
        if (entry.kind == Entry::Kind::Closed) {
            // Lines stay in the map as over, so later entries for them are skipped.
            for (auto& [connection, each] : lines_) each.isOver = true;
            hostHasHeardAnotherVersion_ = false;
            continue;
        }
        Line& line = lines_[entry.connection];
        if (line.isOver) continue;
        switch (entry.kind) {
            case Entry::Kind::Polled:
                if (entry.polled == Kind::Connected) line.admittedAt = now_;
                if (entry.polled == Kind::Disconnected) {
                    line.isOver = true;
                    if (entry.farewell == Farewell::NotUnderstood) hostHasHeardAnotherVersion_ = true;
                }
                if (entry.polled == Kind::Received) {
                    const std::optional<Message> message = ReadMessage(entry.bytes);
                    // Unreadable bytes from any live line justify the host's telling of another
                    // version, and so does a departure with NotUnderstood.
                    if (!message) hostHasHeardAnotherVersion_ = true;
                    if (IsALawfulCallOfTheJoiner(message)) {
                        line.hasSpokenLawfully = true;
                        line.lastLawfulWordAt = now_;
                        if (message->call == Call::CmdSendNewSettingsConfirmation) line.hasTheSettings = true;
                    }
                    if (IsTheJoinersReadiness(message, host_.content)) line.hasSaidItIsReady = true;
                }
                break;
            case Entry::Kind::Sent:
                // The first message is the greeting and the second marks the seat. Later ones
                // change nothing here.
                if (++line.messagesSent != 2) break;
                // Only the seat is sent more than the greeting.
                if (!line.hasSpokenLawfully) Fault("a caller was seated before a lawful lobby call in its own name");
                // Asked before this line's own seatedAt is set, or the line would be found as its
                // own rival.
                if (HasALiveSeat()) Fault("a second caller was seated");
                line.seatedAt = now_;
                // It is seated with the settings that the host sends it.
                line.hasTheSettings = true;
                // It sends the other callers away first.
                unexplainedRefusals = 0;
                ++reached_.seats;
                break;
            case Entry::Kind::Disconnected:
                if (entry.farewell == Farewell::Unheard) {
                    const bool isSeated = line.seatedAt >= 0;
                    // Must be asked before isOver is set, since a line that is over awaits
                    // nothing. The step is the one from the host's last look, with this frame's
                    // listening added. Sending someone away when nothing was awaited breaks the
                    // rule too.
                    if (!HasRunOut(HostAwaits(line))) {
                        Fault(isSeated ? "the host sent its joiner away as unheard before its patience ran out"
                                       : "the host sent a caller away as unheard before its patience ran out");
                    }
                    ++(isSeated ? reached_.sentAwayAfterTheSeat : reached_.sentAwaySilent);
                }
                line.isOver = true;
                if (entry.farewell == Farewell::Refused) {
                    // A refusal explains itself when the seat is taken or the match has begun.
                    if (!HasALiveSeat() && !host_.net.NetGameHasStarted()) ++unexplainedRefusals;
                    ++reached_.refused;
                }
                if (entry.farewell == Farewell::NotUnderstood) ++reached_.partedNotUnderstood;
                break;
            case Entry::Kind::Closed: break;
        }
    }
    if (unexplainedRefusals > 0) Fault("the host refused a caller while its seat was free");
    polledInTheFrame_ = std::ranges::count(journal, Entry::Kind::Polled, &Entry::kind);
    return journal.size();
}

// Does for the joiner's present call what the host's side does for its lines. Entries of earlier
// calls still go to Send but do not touch call_.
std::size_t LobbyTrial::TakeInTheJoinersJournal() {
    const std::vector<Entry> journal = joiner_.network.TakeJournal();
    for (const Entry& entry : journal) {
        if (narrate) narrate("  joiner " + Describe(entry));
        Send(entry, true);
        // Closing ends the call whatever connection the entry names.
        const bool isTheCall =
            call_.connection && (entry.connection == *call_.connection || entry.kind == Entry::Kind::Closed);
        if (!isTheCall || call_.isOver) continue;
        if (entry.kind == Entry::Kind::Disconnected || entry.kind == Entry::Kind::Closed) {
            if (entry.farewell == Farewell::Unheard) {
                // As at the host, the wait must be read before the call is marked as over.
                if (!HasRunOut(JoinerAwaits())) Fault("the joiner left as unheard before its patience ran out");
                ++reached_.joinerLeftUnheard;
            }
            call_.isOver = true;
            if (call_.connectedAt >= 0 && call_.lawfulSettings.empty()) ++reached_.joinerLeftForSilence;
            continue;
        }
        if (entry.kind != Entry::Kind::Polled) continue;
        if (entry.polled == Kind::Connected) call_.connectedAt = now_;
        if (entry.polled == Kind::Disconnected) {
            call_.isOver = true;
            // Kept so that the check can compare what the joiner shows with what it was really
            // told.
            call_.farewell = entry.farewell;
        }
        if (entry.polled != Kind::Received) continue;
        const std::optional<Message> message = ReadMessage(entry.bytes);
        const bool isFromTheHost = message && IsFromAPlayerOfTheHost(*message);
        if (isFromTheHost && message->call == Call::RpcSendNewSettings &&
            AreLawful(std::get<NewSettings>(message->arguments), joiner_.content)) {
            // All lawful settings are kept, not just the latest, since the match may start with
            // any that came.
            call_.lawfulSettings.push_back(std::get<NewSettings>(message->arguments).settings);
            call_.lastSettingsAt = now_;
            continue;
        }
        // Until lawful settings have come, any other message excuses the joiner for telling of
        // another version. After them, only unreadable bytes do.
        if (!message || call_.lawfulSettings.empty()) call_.hasHeardTheUnusable = true;
        // An echo counts only if it comes through the joiner's own player, after lawful settings,
        // and names the leader the joiner has chosen now.
        if (isFromTheHost && message->call == Call::RpcSetPlayerReadyToStart && message->netId == kClientNetId &&
            !call_.lawfulSettings.empty() &&
            std::get<ReadyToStart>(message->arguments).raceId == joiner_.general.selectedRace->id) {
            call_.hasHadItsReadinessEchoed = true;
        }
    }
    polledInTheFrame_ = std::ranges::count(journal, Entry::Kind::Polled, &Entry::kind);
    return journal.size();
}

bool LobbyTrial::HasALiveSeat() const {
    return std::ranges::any_of(lines_,
                               [](const auto& each) { return each.second.seatedAt >= 0 && !each.second.isOver; });
}

// The patience of each side in each part of the conversation: a caller's first word in real time, and after the seat
// each next step in time that the side listened, from the step before.
std::optional<LobbyTrial::Wait> LobbyTrial::HostAwaits(const Line& line) const {
    if (line.isOver || line.admittedAt < 0) return std::nullopt;
    if (line.seatedAt < 0) {
        return Wait{"a lawful word from a caller", now_ - line.admittedAt, PeerLink::kPatienceForALawfulWord};
    }
    // There is no since until the host's first look after the seat, so nothing is judged before
    // then.
    if (host_.net.NetGameHasStarted() || line.patience.step == LobbyStep::None || !line.patience.since) {
        return std::nullopt;
    }
    return Wait{NameOf(*line.patience.step), hostListening_.listened - *line.patience.since,
                PeerLink::kPatienceForTheNextStep};
}

std::optional<LobbyTrial::Wait> LobbyTrial::JoinerAwaits() const {
    if (call_.isOver || call_.connectedAt < 0 || joiner_.net.NetGameHasStarted() || !call_.patience.since) {
        return std::nullopt;
    }
    // Needs no test for LobbyStep::None, because the look gives the joiner one of three real
    // steps. The step is set wherever since is, so reading it here is sound.
    return Wait{NameOf(*call_.patience.step), joinerListening_.listened - *call_.patience.since,
                PeerLink::kPatienceForTheNextStep};
}

// Which step each side awaits, as it looks at the end of each of its frames: a step that differs from the one at the
// last look is awaited from the end of this frame. A step taken and owed again between two looks, as when the host
// changes its settings and the joiner answers at once, is still the one awaited.
void LobbyTrial::LookAtTheSteps(bool isTheHost) {
    const auto look = [](Patience& patience, LobbyStep step, std::int64_t listened) {
        // The step is empty before the first look, which therefore starts the wait. If the same
        // step is seen at 4'000'000 and again at 4'016'000 of listening, since stays at 4'000'000
        // and the wait is 16'000.
        if (std::exchange(patience.step, step) != step) patience.since = listened;
    };
    if (!isTheHost) {
        if (call_.connectedAt < 0 || call_.isOver) return;
        const LobbyStep step = call_.lawfulSettings.empty()     ? LobbyStep::HostsSettings
                               : call_.hasHadItsReadinessEchoed ? LobbyStep::HostsReadiness
                                                                : LobbyStep::EchoOfOurReadiness;
        return look(call_.patience, step, joinerListening_.listened);
    }
    for (auto& [connection, line] : lines_) {
        if (line.seatedAt < 0 || line.isOver) continue;
        // Two debts make the step: the answer to the settings and the readiness. When one of two
        // is paid the step changes, and the wait for the other starts afresh.
        LobbyStep step = line.hasSaidItIsReady ? LobbyStep::None : LobbyStep::ClientsReadiness;
        if (!line.hasTheSettings) {
            step = line.hasSaidItIsReady ? LobbyStep::ClientsAnswer : LobbyStep::ClientsAnswerAndReadiness;
        }
        look(line.patience, step, hostListening_.listened);
    }
}

bool LobbyTrial::HasRunOut(const std::optional<Wait>& wait) {
    // Reaching the patience exactly counts as run out. Parting needs this to be true and going on
    // after a frame needs it to be false, so a game has to part in the very frame that reaches the
    // limit. With a patience of 5'000'000, parting at 4'999'999 is too early and still waiting at
    // 5'000'000 is too late.
    return wait && wait->waited >= wait->patience;
}

void LobbyTrial::CheckTheHost(bool afterAFrame, std::size_t work) {
    const Net& net = host_.net;
    if (afterAFrame) {
        for (const auto& [connection, line] : lines_) {
            const std::optional<Wait> wait = HostAwaits(line);
            if (HasRunOut(wait)) Fault(fmt::format("the host waited past its patience for {}", wait->what));
        }
        if (polledInTheFrame_ > PeerLink::kMostEventsInAFrame) {
            Fault(fmt::format("the host took {} events in one frame", polledInTheFrame_));
        }
        // The added 1 allows for what a frame does besides its events.
        if (work > (PeerLink::kMostEventsInAFrame + 1) * kWorkForOneEvent) {
            Fault(fmt::format("the host did {} things in one frame", work));
        }
    }
    if (net.IsHost() && net.Status() == LinkStatus::WaitingAfterNotUnderstood && !hostHasHeardAnotherVersion_) {
        Fault("the host tells of another version, though nothing unreadable came");
    }
    // Must hold both ways: a seat in the model has to show as Connected, and Connected needs a
    // seat in the model.
    if (net.IsHost() && (net.Status() == LinkStatus::Connected) != HasALiveSeat()) {
        Fault(HasALiveSeat() ? "the host holds a seat but does not show it"
                             : "the host shows a seat that nobody holds");
    }
    // The exchange lets this through once per match, at the first check that sees it started. The
    // flag falls again when the match is over, so the next start is judged too.
    if (net.NetGameHasStarted() && !std::exchange(hostHadStarted_, true)) {
        reached_.hostStarted = true;
        const bool isWithAReadyPeer = std::ranges::any_of(lines_, [](const auto& each) {
            return each.second.seatedAt >= 0 && !each.second.isOver && each.second.hasSaidItIsReady;
        });
        if (!isWithAReadyPeer) Fault("the host's match started without a seated peer who is ready");
    }
    if (!net.NetGameHasStarted()) hostHadStarted_ = false;
}

void LobbyTrial::CheckTheJoiner(bool afterAFrame, std::size_t work) {
    const Net& net = joiner_.net;
    if (afterAFrame) {
        const std::optional<Wait> wait = JoinerAwaits();
        if (HasRunOut(wait)) Fault(fmt::format("the joiner waited past its patience for {}", wait->what));
        if (polledInTheFrame_ > PeerLink::kMostEventsInAFrame) {
            Fault(fmt::format("the joiner took {} events in one frame", polledInTheFrame_));
        }
        if (work > (PeerLink::kMostEventsInAFrame + 1) * kWorkForOneEvent) {
            Fault(fmt::format("the joiner did {} things in one frame", work));
        }
    }
    // What the host said of parting is told as it was said.
    static constexpr std::array<std::pair<LinkStatus, Farewell>, 3> kTold{
        {{LinkStatus::Refused, Farewell::Refused},
         {LinkStatus::Crowded, Farewell::Crowded},
         {LinkStatus::SentAwayUnheard, Farewell::Unheard}}};
    for (const auto& [status, farewell] : kTold) {
        // Each of these three states is allowed only if the present call ended with the matching
        // farewell.
        if (net.Status() == status && call_.farewell != farewell) {
            Fault(fmt::format("the joiner shows {} which the host did not say", static_cast<int>(status)));
        }
    }
    if (net.Status() == LinkStatus::NotUnderstood && call_.farewell != Farewell::NotUnderstood &&
        !call_.hasHeardTheUnusable) {
        Fault("the joiner tells of another version, though nothing unreadable or unusable came");
    }
    if (net.NetGameHasStarted() && !std::exchange(joinerHadStarted_, true)) {
        reached_.joinerStarted = true;
        GameSettings started = SettingsOf(joiner_.general);
        // Each of the sent settings is taken as a copy, so that gameStepsPerLockStepInitial can be
        // set equal and left out of the comparison without changing the record. With no lawful
        // settings at all the result is false, which breaks the rule as well.
        const bool isAsItWasSent = std::ranges::any_of(call_.lawfulSettings, [&](GameSettings sent) {
            sent.gameStepsPerLockStepInitial = started.gameStepsPerLockStepInitial;
            return sent == started;
        });
        if (!isAsItWasSent) Fault("the joiner's match started without lawful settings, or with others");
    }
    if (!net.NetGameHasStarted()) joinerHadStarted_ = false;
}

void LobbyTrial::Fault(std::string rule) {
    // Only the first broken rule is kept, as those after it may merely follow from it. The time is
    // that of the trial's clock, so 12'345'000 reads as 12.345 s.
    if (!fault_) fault_ = fmt::format("At {:.3f} s, {}", static_cast<double>(now_) / 1e6, rule);
}

}  // namespace tl
