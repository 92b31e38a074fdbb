/*
 * Plays a match in fixed steps, digests its saved state at chosen moments, and turns the result
 * into text and back. RecordPinnedMatch plays with orders from a callback and keeps the replay;
 * ReplayPinnedMatch plays that replay again. Both go through PlayToEachMinute and OutcomeOf, so
 * their pins and outcomes can be compared one to one. DigestSavedState gives each pin its value,
 * and WhereTheyPart names the first part that differs. WritePinnedMatch and ParsePinnedMatch share
 * Terms, the pin names and the layout of an order line, so a change to one side of the format
 * needs the same change on the other.
 */
#include "support/saves/pinned_match.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>

#include "net/nrbf/nrbf.h"
#include "net/saves/game_state.h"
#include "support/saves/record_walk.h"
#include "support/saves/saved_match.h"
#include "things/create_thing_request.h"

namespace tl {
namespace {

// The root's own members have no name to go by in a pin line, so their part is called this.
constexpr std::string_view kRootPart = "match";

// FNV-1a: a digest of bytes alone, the same on every compiler and machine.
class Digest {
public:
    // Feeding a text in pieces gives the same value as feeding it whole, which lets a part be
    // digested line by line.
    void Add(std::string_view bytes) {
        for (const char byte : bytes) {
            // The cast keeps the result independent of whether char is signed: a signed byte of
            // -23 would widen to 0xffffffffffffffe9 and change the upper bits too, where 0xe9
            // changes the lowest eight only.
            value_ ^= static_cast<unsigned char>(byte);
            // Unsigned, so that the overflow wraps modulo 2^64 by the rules of the language.
            value_ *= 0x100000001b3U;
        }
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325U;
};

// Cuts a dumped line at the first bracket, dot or space: "thingDatas[3].noTargetSpawnedThingsIds
// List 4,7" gives "thingDatas", and so does "thingDatas Records 12".
std::string_view TopMember(std::string_view line) {
    return line.substr(0, line.find_first_of("[. "));
}

// The result's number is used as an index, so the words must stay in the order of its enum. The
// time makes an end that comes a step later show as another outcome, even when the result is the
// same.
std::string OutcomeOf(const General& general) {
    if (!general.levelIsFinished) return "playing";
    constexpr std::array kResults{"lost", "won", "quit"};
    return fmt::format("{} {}", kResults[static_cast<int>(general.levelFinishResult)], general.levelDuration);
}

// Until each minute, or until the match is over, which is pinned by that name. Asked to, it also pins the first step
// that leaves a thing levelling up: a level-up waits a step only, which a minute seldom meets.
std::vector<MatchPin> PlayToEachMinute(TestMatch& match, std::span<const int> minutes, int stepLength,
                                       const std::function<void(General&)>& act, bool pinsALevelUp) {
    constexpr int kMinute = 60000;
    std::vector<MatchPin> pins;
    General& general = match.general;
    bool levelUpToPin = pinsALevelUp;
    for (const int minute : minutes) {
        // A match may end before the mark, so either condition stops the loop. With a mark of 5 it
        // runs until levelDuration is at least 300000.
        while (general.levelDuration < minute * kMinute && !general.levelIsFinished) {
            act(general);
            match.Step(stepLength);
            // Looked at right after the step, since the next step would already have carried out
            // the request. The pin therefore stands before that of the minute being played
            // towards, and the flag lets only the first one through.
            if (levelUpToPin &&
                std::ranges::any_of(general.createThingRequests, &CreateThingRequest::cameFromLevelUp)) {
                pins.push_back({MatchPin::kLevelUp, DigestSavedState(general)});
                levelUpToPin = false;
            }
        }
        // A match that ends in the very step that reaches the minute is still pinned by that
        // minute. If another minute follows, its loop does not run at all and the same state is
        // pinned again as the end.
        const bool reached = general.levelDuration >= minute * kMinute;
        pins.push_back({reached ? minute : MatchPin::kEnd, DigestSavedState(general)});
        if (!reached) break;
    }
    return pins;
}

// Stand in the text for the negative numbers of MatchPin. NameOf writes them and ParsePinnedMatch
// turns them back.
constexpr std::string_view kEndName = "end";
constexpr std::string_view kLevelUpName = "level-up";

std::string NameOf(int minute) {
    if (minute == MatchPin::kEnd) return std::string(kEndName);
    if (minute == MatchPin::kLevelUp) return std::string(kLevelUpName);
    return std::to_string(minute);
}

// The words of a line, and whether they all were numbers.
class Words {
public:
    // Splits at spaces, and a run of them counts as one. The words are views into the line, so the
    // text must outlive this object.
    explicit Words(std::string_view line) {
        while (!line.empty()) {
            const auto space = line.find(' ');
            if (space != 0) words_.push_back(line.substr(0, space));
            line = space == std::string_view::npos ? "" : line.substr(space + 1);
        }
    }

    std::size_t Size() const { return words_.size(); }
    std::string_view operator[](std::size_t index) const { return words_[index]; }

    // A word that is missing, out of the type's range or not a number to its last character, such
    // as "12x", clears ok_ for good. Callers may thus read a whole line first and ask Ok() once at
    // the end.
    template <typename Number>
    Number At(std::size_t index, int base = 10) {
        Number number{};
        const std::string_view word = index < words_.size() ? words_[index] : "";
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base);
        ok_ = ok_ && !word.empty() && error == std::errc{} && end == word.data() + word.size();
        return number;
    }
    // Gives an empty list when no words are left, which is no error: "startRewards" without
    // numbers is a match without rewards.
    std::vector<int> From(std::size_t index) {
        std::vector<int> numbers;
        for (; index < words_.size(); ++index) numbers.push_back(At<int>(index));
        return numbers;
    }
    bool Ok() const { return ok_; }

private:
    std::vector<std::string_view> words_;
    bool ok_ = true;
};

// The terms of the replay, by the names of its members.
auto Terms(Replay& replay) {
    // Pointers into the given replay, so that one table serves both reading and writing; they hold
    // only as long as the replay does. The count must match the entries, since a missing one would
    // be filled with a null pointer.
    return std::array<std::pair<std::string_view, int*>, 9>{{
        {"mapSize", &replay.mapSize},
        {"difficulty", &replay.difficulty},
        {"activeAIStrength", &replay.activeAIStrength},
        {"activePlayersNr", &replay.activePlayersNr},
        {"victoryCondition", &replay.victoryCondition},
        {"localControlledPlayerRaceId", &replay.localControlledPlayerRaceId},
        {"gameModeId", &replay.gameModeId},
        {"selectedMonsterHuntTypeId", &replay.selectedMonsterHuntTypeId},
        {"gameStepsPerLockstep", &replay.gameStepsPerLockstep},
    }};
}

// An order with an empty list still gets the word "ids", so ParseOrder can tell it from an order
// with no list.
std::string OrderLine(const Order& order) {
    std::string line =
        fmt::format("order {} {} {} {} {} {} {} {}", order.stepId, order.playerNetId, static_cast<int>(order.orderType),
                    order.i1, order.i2, order.b, order.xTimesK, order.yTimesK);
    if (order.ids) line += fmt::format(" ids {}", fmt::join(*order.ids, " "));
    return line;
}

// Word 0 is the key, so the eight numbers are words 1 to 8, in the order in which OrderLine writes
// them. A short line fails through At, and whatever follows the numbers must begin with "ids".
bool ParseOrder(Words& words, Order& order) {
    order.stepId = words.At<int>(1);
    order.playerNetId = words.At<int>(2);
    order.orderType = static_cast<OrderType>(words.At<std::uint8_t>(3));
    order.i1 = words.At<int>(4);
    order.i2 = words.At<int>(5);
    order.b = words.At<std::uint8_t>(6);
    order.xTimesK = words.At<int>(7);
    order.yTimesK = words.At<int>(8);
    if (words.Size() > 9) {
        if (words[9] != "ids") return false;
        order.ids = words.From(10);
    }
    return words.Ok();
}

// A single-player order is carried out as it was given; what network play adds to it is not part of the match.
bool IsPlainSinglePlayerOrder(const Order& order) {
    // An order line has no place for these three fields, so they must hold their defaults or the
    // text would lose them.
    const Order plain{};
    return order.gamestepItWasReceived == plain.gamestepItWasReceived && order.networkAverage == plain.networkAverage &&
           order.runtimeAverage == plain.runtimeAverage;
}

}  // namespace

SavedStateDigest DigestSavedState(const General& general) {
    // The state is written to bytes before Dump, which is given the state itself by a move.
    GameState state = TransferDataToGameState(general, PlayerView{});
    SavedStateDigest digest;
    Digest file;
    file.Add(nrbf::Write(state));
    digest.file = file.Value();

    // A member that holds records is a part of its own; the others belong to the root.
    const std::string dump = Dump(std::move(state));
    std::vector<std::pair<std::string, Digest>> parts{{std::string(kRootPart), {}}};
    for (std::string_view rest = dump; !rest.empty();) {
        // The line keeps its newline. The loop counts on the dump ending in one: npos + 1 is 0,
        // which would give an empty line and never shorten the rest.
        const std::string_view line = rest.substr(0, rest.find('\n') + 1);
        rest.remove_prefix(line.size());
        const std::string_view top = TopMember(line);
        // Only a root member has " Records " right after its top name. For a list within a record
        // a bracket comes there, so it stays in the part of the member that contains it. The
        // search for the part comes after this, as growing the vector would invalidate an
        // iterator.
        if (line.substr(top.size()).starts_with(" Records ")) parts.emplace_back(std::string(top), Digest{});
        auto part = std::ranges::find(parts, top, &std::pair<std::string, Digest>::first);
        // A top name without a part is a plain member of the root, which was put first.
        if (part == parts.end()) part = parts.begin();
        part->second.Add(line);
    }
    for (const auto& [name, partDigest] : parts) digest.parts.emplace_back(name, partDigest.Value());
    return digest;
}

// Goes through the pinned parts in order and stops at the first difference: if "match" and
// "thingDatas" both differ, the answer is "first in match".
std::string WhereTheyPart(const SavedStateDigest& pinned, const SavedStateDigest& played) {
    if (pinned == played) return "";
    for (const auto& [name, value] : pinned.parts) {
        const auto other = std::ranges::find(played.parts, name, &std::pair<std::string, std::uint64_t>::first);
        if (other == played.parts.end()) return fmt::format("{} is missing", name);
        if (other->second != value) return fmt::format("first in {}", name);
    }
    return "in the file's bytes alone";
}

std::optional<PinnedMatch> ParsePinnedMatch(std::string_view text, std::string* problem) {
    PinnedMatch match;
    std::string fault;
    int lineNumber = 0;
    // The first fault ends the reading, so the problem reported is that of the earliest bad line.
    for (std::string_view rest = text; !rest.empty() && fault.empty();) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
        ++lineNumber;
        if (line.starts_with('#')) {
            if (!match.pins.empty() || match.replay.orders.length > 0) fault = "a comment among the terms";
            // Drops "# ", and copes with a lone "#", which becomes an empty comment and is written
            // as "#" again.
            match.comment.emplace_back(line.substr(std::min<std::size_t>(2, line.size())));
            continue;
        }
        Words words(line);
        if (words.Size() == 0) continue;
        const std::string_view key = words[0];
        bool known = true;
        if (key == "seed") {
            match.replay.seed = words.At<std::uint32_t>(1);
        } else if (key == "slowTimer") {
            match.replay.slowTimer = words.At<int>(1);
        } else if (key == "recruitingDate") {
            match.replay.recruitingDate = words.From(1);
            if (match.replay.recruitingDate.size() != Replay::kDateLength) fault = "a date of six numbers expected";
        } else if (key == "startRewards") {
            match.replay.startRewards = words.From(1);
        } else if (key == "stepLength") {
            match.stepLength = words.At<int>(1);
        } else if (key == "outcome") {
            // Taken from the line, not from its words, since an outcome such as "won 612340"
            // contains a space.
            match.outcome = line.substr(key.size() + 1);
        } else if (key == "pin" && words.Size() != 4) {
            fault = "a pin of a minute, a part and a digest expected";
        } else if (key == "pin") {
            const int minute = words[1] == kEndName       ? MatchPin::kEnd
                               : words[1] == kLevelUpName ? MatchPin::kLevelUp
                                                          : words.At<int>(1);
            if (!match.pins.empty() && match.pins.back().minute == MatchPin::kEnd && minute != MatchPin::kEnd) {
                fault = "a pin after the end";
            }
            // Neighbouring lines with the same minute fill one pin, and a change of minute starts
            // the next, so the lines of a pin must stay together.
            if (match.pins.empty() || match.pins.back().minute != minute) match.pins.push_back({minute, {}});
            if (words[2] == "file") {
                match.pins.back().state.file = words.At<std::uint64_t>(3, 16);
            } else {
                match.pins.back().state.parts.emplace_back(std::string(words[2]), words.At<std::uint64_t>(3, 16));
            }
        } else if (key == "order") {
            Order order;
            if (!ParseOrder(words, order)) fault = "an order of eight numbers and perhaps ids expected";
            // An order line carries no slot number: orders are numbered from 0 as they come, and
            // the length grows with them.
            match.replay.orders.filled.emplace_back(match.replay.orders.length++, OrderData{order});
        } else {
            known = false;
            for (const auto& [name, field] : Terms(match.replay)) {
                if (name == key) {
                    *field = words.At<int>(1);
                    known = true;
                }
            }
        }
        if (!known) fault = fmt::format("unknown key {}", key);
        // Keeps a more telling fault, such as that of an order, if one was already found.
        if (fault.empty() && !words.Ok()) fault = "not a number";
        if (!fault.empty()) fault = fmt::format("line {}: {}", lineNumber, fault);
    }
    if (fault.empty() && match.pins.empty()) fault = "no pins";
    if (fault.empty()) return match;
    if (problem) *problem = fault;
    return std::nullopt;
}

std::string WritePinnedMatch(const PinnedMatch& match) {
    std::string text;
    const auto line = [&](std::string_view content) {
        text += content;
        text += '\n';
    };
    for (const std::string& comment : match.comment) line(comment.empty() ? "#" : "# " + comment);
    // A copy, because Terms hands out pointers that are not const.
    Replay replay = match.replay;
    line(fmt::format("seed {}", replay.seed));
    for (const auto& [name, field] : Terms(replay)) line(fmt::format("{} {}", name, *field));
    line(fmt::format("slowTimer {}", replay.slowTimer));
    line(fmt::format("recruitingDate {}", fmt::join(replay.recruitingDate, " ")));
    line(fmt::format("startRewards {}", fmt::join(replay.startRewards, " ")));
    line(fmt::format("stepLength {}", match.stepLength));
    line("");
    for (const MatchPin& pin : match.pins) {
        line(fmt::format("pin {} file {:016x}", NameOf(pin.minute), pin.state.file));
        for (const auto& [name, value] : pin.state.parts)
            line(fmt::format("pin {} {} {:016x}", NameOf(pin.minute), name, value));
    }
    line(fmt::format("outcome {}", match.outcome));
    line("");
    for (const auto& slot : replay.orders.filled) line(OrderLine(slot.second));
    return text;
}

PinnedMatch RecordPinnedMatch(const MatchOptions& options, int stepLength, std::span<const int> minutes,
                              const std::function<void(General&)>& act, bool pinsALevelUp) {
    // The replay is read back from the file the match itself writes, then checked for whatever the
    // text format cannot hold.
    SavedMatch match;
    match.Start(options);
    PinnedMatch pinned{.stepLength = stepLength,
                       .pins = PlayToEachMinute(match, minutes, stepLength, act, pinsALevelUp)};
    pinned.outcome = OutcomeOf(match.general);
    if (!match.log.errors.empty())
        throw std::runtime_error(fmt::format("The match logged errors: {}", fmt::join(match.log.errors, "; ")));

    std::string problem;
    std::optional<Replay> replay = nrbf::Read<Replay>(match.ReplayFile(), &problem);
    if (!replay) throw std::runtime_error("The match left no replay: " + problem);
    if (!replay->rewardSteps.empty()) throw std::runtime_error("A reward came between the steps");
    // One stepLength stands for the whole list, so every recorded step must equal it before the
    // list is cleared below.
    if (std::ranges::count(replay->dTimes, stepLength) != std::ssize(replay->dTimes))
        throw std::runtime_error("A step was of another length");
    for (const auto& slot : replay->orders.filled) {
        if (!IsPlainSinglePlayerOrder(slot.second)) throw std::runtime_error("An order came from network play");
    }
    // None of these is written to the text, so they are emptied here too, and a fresh recording
    // holds no more than one that was parsed.
    replay->dTimes.clear();
    replay->gameStepCheckSums = {};
    replay->lastGameStep = 0;
    pinned.replay = std::move(*replay);
    return pinned;
}

ReplayedMatch ReplayPinnedMatch(const PinnedMatch& match) {
    struct BossWatch : MatchListener {
        explicit BossWatch(const General& general, ReplayedMatch& replayed) : general(general), replayed(replayed) {}
        // If several bosses fall, the time of the last one remains.
        void OnBossDefeated(const Thing& /*boss*/) override { replayed.bossDefeatedAt = general.levelDuration; }

        const General& general;
        ReplayedMatch& replayed;
    };

    SavedMatch viewer;
    ReplayedMatch replayed;
    if (!viewer.WatchFile(nrbf::Write(match.replay))) {
        replayed.failure = fmt::format("the replay was refused: {}", fmt::join(viewer.log.warnings, "; "));
        return replayed;
    }
    BossWatch bossWatch(viewer.general, replayed);
    viewer.general.listener.Add(bossWatch);
    // As many minutes as were pinned, the last of which may have been the end.
    const auto isLevelUp = [](const MatchPin& pin) { return pin.minute == MatchPin::kLevelUp; };
    const bool pinsALevelUp = std::ranges::any_of(match.pins, isLevelUp);
    // The level-up pin belongs to no minute. Pins of 5, level-up, 10 and end leave three minutes,
    // 5, 10 and 20, and the match ends on the way to 20.
    const std::size_t nrOfMinutes = match.pins.size() - (pinsALevelUp ? 1 : 0);
    const auto minutes = std::span(kPinnedMinutes).first(std::min(nrOfMinutes, kPinnedMinutes.size()));
    const auto noMoreOrders = [](General&) {};  // than those of the replay
    replayed.pins = PlayToEachMinute(viewer, minutes, match.stepLength, noMoreOrders, pinsALevelUp);
    replayed.outcome = OutcomeOf(viewer.general);
    // The watch is a local and is destroyed before the viewer, so the listener must not keep it.
    viewer.general.listener.Remove(bossWatch);
    return replayed;
}

}  // namespace tl
