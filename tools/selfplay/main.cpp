// Plays a match without a window and reports on it every game minute.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>

#include <fstream>
#include <string>

#include "support/saves/pinned_match.h"
#include "support/simulation/campaigner.h"
#include "support/simulation/match_digest.h"
#include "support/simulation/random_player.h"
#include "support/simulation/test_match.h"

namespace tl {
namespace {

// An option starts out holding its default in value, which Set overwrites. Both bounds are
// inclusive, and PrintUsage shows them as they stand here.
struct Option {
    std::string_view name;
    int least;
    int most;
    int value;
    std::string_view meaning;
};

// The ranges are checked once, while the arguments are parsed. Later code indexes content tables
// with these numbers and does not check them again, so a bound must follow its table when that
// grows or shrinks.
struct Options {
    Option seed{"--seed", 0, 2147483647, 1, "of the match"};
    Option mode{"--mode", 0, 2, mode::ImperialConflict, "Monster Hunt, Full Conquest, Imperial Conflict"};
    Option size{"--size", 0, 4, map_size::M, "XS to XL; a hunt has its own"};
    Option difficulty{"--difficulty", 0, 5, difficulty_level::Normal, "Easy to Impossible"};
    Option strength{"--strength", 0, 4, ai_level::Medium, "of the computer factions"};
    Option rivals{"--rivals", 0, 3, 3, "computer factions; a hunt has none"};
    Option leader{"--leader", 1, 24, race::King, "of the human slot"};
    Option hunt{"--hunt", 0, 23, 0, "in Monster Hunt"};
    Option orders{"--orders", 0, 3, 0, "of the human slot: none, random, random and partly illegal, campaigning"};
    Option minutes{"--minutes", 1, 10000, 20, "of game time"};
    Option levelUp{"--level-up", 0, 1, 0,
                   "1 to pin a recording also at the first step that leaves a thing levelling up"};

    // Set and PrintUsage find the options through this list alone, so a new member must be added
    // here too, or it can neither be set nor appear in the usage. The pointers lead into this very
    // object and are made anew at each call, so a copied Options never hands out pointers into the
    // one it was copied from.
    auto All() {
        return std::array{&seed,   &mode, &size,   &difficulty, &strength, &rivals,
                          &leader, &hunt, &orders, &minutes,    &levelUp};
    }

    std::string record;  // where to write the match, with the pins of its saved state
};

// Returns false for an unknown name, for text that is not wholly a number and for a number out of
// range. With "--minutes 20x" the parse stops at the x, short of the end, so it is refused. An
// option given twice keeps the later value.
bool Set(Options& options, std::string_view name, std::string_view text) {
    if (name == "--record") {
        options.record = text;
        return !text.empty();
    }
    for (Option* option : options.All()) {
        if (option->name != name) continue;
        // The number goes straight into the option before its range is checked, so "--size 5" is
        // refused but leaves 5 behind. After a false result the options must not be used.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), option->value);
        return error == std::errc{} && end == text.data() + text.size() && option->value >= option->least &&
               option->value <= option->most;
    }
    return false;
}

// A recording is replayed up to the minutes at which it is pinned, so it ends at one of them.
std::optional<std::span<const int>> RecordedMinutes(const Options& options) {
    // The span runs from the first pinned minute up to and including the one asked for, hence last
    // + 1. If --minutes is the third entry, the recording is pinned at the first three.
    const auto last = std::ranges::find(kPinnedMinutes, options.minutes.value);
    if (last == kPinnedMinutes.end()) return std::nullopt;
    return std::span(kPinnedMinutes.begin(), last + 1);
}

bool Parse(Options& options, std::span<char*> arguments) {
    // Takes a name and its text at a time. An odd argument at the end stops the loop and stays in
    // the span, so "--seed 5 --mode" sets the seed and is then refused because arguments is not
    // empty.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        if (!Set(options, arguments[0], arguments[1])) return false;
    }
    // Only a recording is pinned, so only a recording may ask for a level-up to be.
    return arguments.empty() &&
           (options.record.empty() ? options.levelUp.value == 0 : RecordedMinutes(options).has_value());
}

// Prints from fresh Options, not from those being parsed, so that the defaults shown are not
// values a failed command line has already set. It goes to stderr, apart from the reports on
// stdout.
void PrintUsage() {
    Options defaults;
    fmt::print(stderr, "usage: selfplay [option number]... [--record file]\n");
    for (const Option* option : defaults.All()) {
        fmt::print(stderr, "  {:13}{} to {}, by default {}: {}\n", option->name, option->least, option->most,
                   option->value, option->meaning);
    }
    fmt::print(stderr, "  {:13}a file for the match, pinned at minutes {} up to --minutes, which is one of them\n",
               "--record", fmt::join(kPinnedMinutes, ", "));
}

// Prints one line for each player that can discover, then one for the whole match. The fixed
// widths keep the columns of successive minutes aligned.
void Report(const General& general, int minute) {
    for (const Player* player : general.players) {
        if (!player->canDiscover) continue;
        // Takes a test of a thing's type and counts the player's things that pass it. Workers are
        // kept out of the army even if they can attack, so nothing is counted in both columns.
        const auto count = [&](auto counts) {
            return std::ranges::count_if(player->things, [&](const Thing* thing) { return counts(*thing->thingType); });
        };
        fmt::print("minute {:3}  {:9} tracts {:2}  workers {:3}  army {:3}  technologies {:2}\n", minute,
                   player->playerType->name, player->tracts.size(),
                   count([](const ThingType& type) { return type.isWorker; }),
                   count([](const ThingType& type) { return type.isMobile && type.canAttack && !type.isWorker; }),
                   std::count(player->techTypeIsResearched.begin(), player->techTypeIsResearched.end(), true));
    }
    // The digest is padded to sixteen hexadecimal digits, so the output of two runs can be
    // compared line by line to find the first minute at which they part.
    fmt::print("minute {:3}  digest {:016x}\n", minute, MatchDigest(general));
}

// Play and Record both start from what this returns, so the same command line describes the same
// match to either. A hunt ignores --size and --rivals: it takes the map size of its own type and
// has one active player. Elsewhere the human slot is added to the rivals, so 3 rivals make 4
// active players.
MatchOptions MatchOptionsOf(const Options& options, const ManageContent& content) {
    const bool isHunt = options.mode.value == mode::MonsterHunt;
    const int size = isHunt ? content.monsterHuntTypes[options.hunt.value].mapSizeNr : options.size.value;
    return {.seed = static_cast<std::uint32_t>(options.seed.value),
            .mapSize = content.mapSizes[size].size,
            .gameMode = options.mode.value,
            .activePlayers = isHunt ? 1 : 1 + options.rivals.value,
            .difficulty = options.difficulty.value,
            .aiLevel = options.strength.value,
            .race = options.leader.value,
            .hunt = options.hunt.value};
}

// Gives the human slot's orders before each step, once the match stands.
class Human {
public:
    explicit Human(int orders) : orders_(orders) {}

    // The players are built at the first call, because they need the general of a match that has
    // started. They are not given it again later, so one Human must serve one match from beginning
    // to end.
    void Act(General& general) {
        if (orders_ == 0) return;
        if (orders_ == 3) {
            // Built once and then kept. Building it at every step would start it from the seed
            // again each time.
            if (!campaigner_) campaigner_.emplace(general, general.seed);
            campaigner_->Act();
            return;
        }
        // Orders 1 makes a lawful player and 2 one that also tries unlawful orders. Both draw on
        // the match's own seed, so --seed settles the orders as well as the match.
        if (!player_) player_.emplace(general, general.seed, orders_ == 2 ? Manners::AlsoUnlawful : Manners::Lawful);
        player_->Act();
    }

private:
    int orders_;
    std::optional<RandomPlayer> player_;
    std::optional<Campaigner> campaigner_;
};

// False if the match logged an error.
bool Play(const Options& options) {
    TestMatch match;
    General& general = match.general;
    // Set here but not in Record, so the same options may end a match at a different moment there.
    general.developer.ignoreLossCondition = true;
    match.Start(MatchOptionsOf(options, match.content));

    Human human(options.orders.value);
    // Game time is in milliseconds, so minute 2 is reached at 120000. The largest --minutes,
    // 10000, gives 600000000, which still fits an int. If the match finishes within a minute, the
    // inner loop stops early, that minute is still reported, and then the outer loop ends.
    for (int minute = 1; minute <= options.minutes.value && !general.levelIsFinished; ++minute) {
        while (general.levelDuration < minute * 60000 && !general.levelIsFinished) {
            human.Act(general);
            match.Step();
        }
        Report(general, minute);
    }
    // Errors are gathered while the match runs and printed after the last report. A single one is
    // enough for exit code 1.
    for (const std::string& error : match.log.errors) fmt::print(stderr, "error: {}\n", error);
    return match.log.errors.empty();
}

// Plays by the rules alone, without the developers' switches, as the replay will.
bool Record(const Options& options) {
    const TestContent content;
    Human human(options.orders.value);
    PinnedMatch pinned;
    // A recording that fails returns before the output file is opened, so a file already at that
    // path keeps its contents.
    try {
        // The minutes are dereferenced without a check, because Parse has already refused a
        // recording whose --minutes is not a pinned one. The same Human gives the orders
        // throughout, since it carries its player from step to step.
        pinned = RecordPinnedMatch(
            MatchOptionsOf(options, content.content), TestMatch::kFrame, *RecordedMinutes(options),
            [&](General& general) { human.Act(general); }, options.levelUp.value == 1);
    } catch (const std::runtime_error& problem) {
        fmt::print(stderr, "error: {}\n", problem.what());
        return false;
    }
    pinned.comment = {
        "A whole match, which the pinned-match test watches as a replay. At each minute below, and at the end",
        "if the match is over before its last minute, it compares the saved game that the match would give",
        "with the digests here.",
    };
    if (options.levelUp.value == 1) {
        pinned.comment.emplace_back(
            "It does so too at the first step that leaves a thing levelling up, which a minute seldom meets.");
    }
    // The command is written out so that the match can be recorded again. --minutes is left out at
    // its default of 20, and --level-up when it is 0. Changing the default of --minutes would
    // therefore change what the command in an existing recording means, and a new option that
    // affects the match has to be added to this line as well.
    pinned.comment.insert(
        pinned.comment.end(),
        {
            "",
            "After a deliberate change of the rules, pin it anew with",
            "    TRACTLORDS_REPIN=1 build/release/saves_tests --gtest_filter='PinnedMatches.*'",
            "and review the diff: only the pin and outcome lines may change. A change that was not meant to change",
            "matches must leave them as they are. The test says which part of the saved game differs first.",
            "",
            fmt::format("Recorded by: selfplay --seed {} --mode {} --size {} --difficulty {} --strength {} --rivals {} "
                        "--leader {} --hunt {} --orders {}{}{} --record FILE",
                        options.seed.value, options.mode.value, options.size.value, options.difficulty.value,
                        options.strength.value, options.rivals.value, options.leader.value, options.hunt.value,
                        options.orders.value,
                        options.minutes.value == Options{}.minutes.value
                            ? ""
                            : fmt::format(" --minutes {}", options.minutes.value),
                        options.levelUp.value == 1 ? " --level-up 1" : ""),
        });
    std::ofstream file(options.record, std::ios::binary);
    file << WritePinnedMatch(pinned);
    // Closed before the check, because buffered text may fail to reach the disk until then, and
    // the destructor would not report it.
    file.close();
    if (!file) {
        fmt::print(stderr, "{} could not be written\n", options.record);
        return false;
    }
    fmt::print("outcome {}, {} orders\n", pinned.outcome, pinned.replay.orders.length);
    return true;
}

}  // namespace
}  // namespace tl

// Exits with 0 on success, 1 if the match logged an error or the recording failed, and 2 if the
// arguments were refused. subspan(1) drops the program's name.
int main(int count, char** arguments) {
    tl::Options options;
    if (!tl::Parse(options, std::span(arguments, count).subspan(1))) {
        tl::PrintUsage();
        return 2;
    }
    return (options.record.empty() ? tl::Play(options) : tl::Record(options)) ? 0 : 1;
}
