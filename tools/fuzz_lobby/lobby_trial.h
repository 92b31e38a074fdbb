#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/general.h"
#include "net/lockstep/net.h"
#include "support/content/test_content.h"
#include "support/platform/memory_platform.h"
#include "support/platform/scripted_transport.h"

namespace tl {

// What a trial's script can make happen, one byte each, followed by what the step needs. Any bytes are a script: a
// byte read past the end is a zero.
enum class Happening : std::uint8_t {
    Frames,        // who (both, the host, the joiner), how many, how long each
    Pause,         // time passes and neither game has a frame: a long load, a machine that is slow for a moment
    Call,          // a stranger calls the host anew, and forgets the connection it had
    Say,           // a stranger, or the joiner's line at the host, sends a message made from the next bytes
    Babble,        // the same, with bytes as they come
    Go,            // a stranger leaves with a farewell
    Join,          // the joiner calls the host
    JoinAnother,   // the joiner calls a host that the script plays, which answers at once
    Answer,        // that host sends a message made from the next bytes
    AnswerBabble,  // the same, with bytes as they come
    HangUp,        // the joiner's connection ends from the far side, with a farewell
    Lag,           // the line between the joiner and the host takes longer
    Cut,           // that line falls silent for good, and each side is told so when it gives up on the other
    Change,        // the host changes a setting
    Quit,          // a player quits the match, or wins it
    Leave,         // a player leaves network play and comes back to the lobby; the host hosts anew
    Count
};

// A host and a joiner, each a whole game in memory, on a network that a script plays: strangers who call the host
// and say what the script makes them say, a line between the two games that it can slow or cut, and a host of its
// own for the joiner to call. After each step it holds the two games to the rules of the lobby.
class LobbyTrial {
public:
    static constexpr std::uint16_t kPort = 4000;
    static constexpr int kStrangers = 3;
    static constexpr int kPlacesAtTheHost = 8;
    // Enough to start a match many times over, and a bound on what one script can cost.
    static constexpr int kMostFrames = 2000;

    // Building a game's catalogues takes far longer than most scripts, so one trial runs script after script, and
    // brings both games back to the lobby as they were before each.
    LobbyTrial();

    // Carries out the script, and stops at the first rule broken: what it was, and when.
    std::optional<std::string> Run(std::string_view script);

    // How far the trial got, for the tests of its seeds.
    struct Reached {
        bool hostStarted = false;
        bool joinerStarted = false;
        int seats = 0;
        int sentAwaySilent = 0;        // callers whom the host sent away as unheard before the seat
        int sentAwayAfterTheSeat = 0;  // seated joiners whom it sent away as unheard
        int partedNotUnderstood = 0;   // connections the host ended as another version's
        int refused = 0;
        int joinerLeftForSilence = 0;  // before any lawful settings came
        int joinerLeftUnheard = 0;     // having waited for the host's next step past its patience
    };
    const Reached& HowFar() const { return reached_; }

    // Told of each step as it begins, and of what each game takes in and asks of its network.
    std::function<void(std::string_view)> narrate;

private:
    // One game on a machine of its own, as a player would run it.
    struct Game : TestContent {
        explicit Game(int places);

        // Back in the lobby with the first settings and leader, and hosting for the host.
        void Begin(bool isTheHost);
        void Frame(std::int64_t microseconds);

        ScriptedTransport network;
        MemoryPlatform machine{{.transport = &network}};
        General general{content, settings, log};
        Net net{general, machine.Bundle(), 77};
        GameSettings firstSettings;
        std::array<int, kMaxPlayers> firstLeaders{};
        const Race* firstLeader = nullptr;
    };

    // How long one side has listened for the other's next step, as the lobby counts it: in its frames only, none
    // longer than a frame may listen, from the end of the frame in which the step awaited was seen to change.
    struct Patience {
        std::optional<LobbyStep> step;      // none before the first look
        std::optional<std::int64_t> since;  // on its game's listening clock
    };

    // A connection at the host, as the host has seen it.
    struct Line {
        std::int64_t admittedAt = -1;  // when the host took in its arrival
        std::int64_t seatedAt = -1;
        std::int64_t lastLawfulWordAt = -1;
        bool hasSpokenLawfully = false;  // a lobby call in its own name
        bool hasSaidItIsReady = false;   // with a leader that a player may choose
        bool hasTheSettings = false;     // once seated: it has answered the last settings the host sent, or been
                                         // seated with them
        int messagesSent = 0;            // by the host: a caller is sent the greeting alone
        bool isOver = false;             // the host has ended it, or taken in its departure
        Patience patience;               // once seated, for its next step
    };

    // The joiner's connection, as the joiner has seen it.
    struct JoinersCall {
        std::optional<ConnectionId> connection;
        std::int64_t connectedAt = -1;
        std::vector<GameSettings> lawfulSettings;  // all that it was sent
        std::int64_t lastSettingsAt = -1;
        bool hasHadItsReadinessEchoed = false;
        // Whether the host sent what no game of this version would: bytes that cannot be read, or anything but
        // lawful settings before them.
        bool hasHeardTheUnusable = false;
        std::optional<Farewell> farewell;  // of the departure it took in
        bool isOver = false;
        Patience patience;  // for the host's next step, from the connection on
    };

    // The line between the two games, while there is one: what is on its way, and when it arrives.
    struct Wire {
        struct Underway {
            std::int64_t arrival;
            bool toTheHost;
            std::optional<std::string> bytes;  // else the sender's farewell
            Farewell farewell = Farewell::None;
        };

        ConnectionId atTheHost;
        ConnectionId atTheJoiner;
        std::int64_t lag = 0;
        bool isCut = false;
        std::deque<Underway> underway;
    };

    // A wait that one game must not stretch past its patience.
    struct Wait {
        std::string_view what;
        std::int64_t waited;
        std::int64_t patience;
    };

    struct Script;

    std::optional<std::string> Step(Script& script);
    void Frames(Script& script);
    std::string MessageFrom(Script& script, bool fromTheHost) const;
    std::string BabbleFrom(Script& script) const;
    static Farewell FarewellFrom(Script& script);
    void Carry(bool all = false);
    void Send(const ScriptedTransport::Entry& entry, bool toTheHost);

    // The rules, after every step. Taking in a journal tells how much was done.
    std::size_t TakeInTheHostsJournal();
    std::size_t TakeInTheJoinersJournal();
    void CheckTheHost(bool afterAFrame, std::size_t work);
    void CheckTheJoiner(bool afterAFrame, std::size_t work);
    std::optional<Wait> HostAwaits(const Line& line) const;
    std::optional<Wait> JoinerAwaits() const;
    void LookAtTheSteps(bool isTheHost);
    static bool HasRunOut(const std::optional<Wait>& wait);
    bool HasALiveSeat() const;
    void Fault(std::string rule);

    Game host_{kPlacesAtTheHost};
    Game joiner_{1};
    std::int64_t now_ = 0;
    // How long each game has listened to its network: the sum of its frames, each as long as a frame may listen at
    // most.
    struct Listening {
        std::int64_t listened = 0;
        std::int64_t lastFrameAt = 0;
    };
    Listening hostListening_;
    Listening joinerListening_;
    // Since the host began hosting, something came that no game of this version would send.
    bool hostHasHeardAnotherVersion_ = false;
    std::ptrdiff_t polledInTheFrame_ = 0;  // by the game whose frame was last taken in
    int framesLeft_ = kMostFrames;
    std::map<ConnectionId, Line> lines_;
    std::vector<std::optional<ConnectionId>> strangers_ = std::vector<std::optional<ConnectionId>>(kStrangers);
    JoinersCall call_;
    std::optional<Wire> wire_;
    bool hostHadStarted_ = false;
    bool joinerHadStarted_ = false;
    std::optional<std::string> fault_;
    Reached reached_;
};

}  // namespace tl
