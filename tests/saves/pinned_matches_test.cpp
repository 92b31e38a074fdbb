#include <fmt/format.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "content/game_mode.h"
#include "support/saves/pinned_match.h"

namespace tl {
namespace {

// Matches recorded once, with the saved games that they came to then. Two runs of the same build agree however the
// rules change; these hold the rules to what they were when the matches were pinned.
constexpr std::array kPinnedMatches{"hunt.match", "conquest.match", "long_conquest.match", "imperial_conflict.match",
                                    "levelling_up.match"};

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}", TRACTLORDS_PINNED_MATCHES, name);
}

PinnedMatch ReadPinnedMatch(std::string_view name) {
    std::ostringstream text;
    text << std::ifstream(PathOf(name), std::ios::binary).rdbuf();
    std::string problem;
    std::optional<PinnedMatch> match = ParsePinnedMatch(text.str(), &problem);
    if (!match) throw std::runtime_error(fmt::format("{} cannot be read: {}", name, problem));
    return std::move(*match);
}

// Sets a variable of the environment for as long as it lives, and then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* former = std::getenv(name)) former_ = former;
        setenv(name, value, /*overwrite=*/1);
    }
    ~ScopedVariable() {
        if (former_) {
            setenv(name_, former_->c_str(), /*overwrite=*/1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> former_;
};

// A re-pin passes whatever the rules have become, so it is for a developer, who reviews the diff, and never for CI.
bool IsRepinning() {
    const char* repin = std::getenv("TRACTLORDS_REPIN");
    if (!repin || std::string_view(repin) != "1") return false;
    const char* ci = std::getenv("CI");
    if (ci && *ci) {
        ADD_FAILURE() << "TRACTLORDS_REPIN is set under CI, which compares the pinned matches and never pins them anew";
        return false;
    }
    return true;
}

// Every figure that the tests hold a match to, so that a re-pin leaves none behind.
void Repin(PinnedMatch& pinned, const ReplayedMatch& replayed) {
    pinned.pins = replayed.pins;
    pinned.outcome = replayed.outcome;
}

std::vector<int> MinutesOf(const std::vector<MatchPin>& pins) {
    std::vector<int> minutes;
    for (const MatchPin& pin : pins) minutes.push_back(pin.minute);
    return minutes;
}

// As a change of the rules would, in the smallest way that a match can change.
bool LeaveOutTheFirstOrder(PinnedMatch& pinned) {
    auto& orders = pinned.replay.orders;
    if (orders.filled.empty()) return false;
    orders.filled.erase(orders.filled.begin());
    for (auto& [index, order] : orders.filled) --index;
    --orders.length;
    return true;
}

// A match over before the last pinned minute is pinned at each minute before its end, and at its end.
testing::AssertionResult PinsItsEnd(const PinnedMatch& pinned) {
    constexpr int kMinute = 60000;
    const std::string_view outcome = pinned.outcome;
    const std::size_t space = outcome.find(' ');
    if (space == std::string_view::npos) return testing::AssertionFailure() << "the match is not over: " << outcome;
    const std::string_view time = outcome.substr(space + 1);
    int end = 0;
    const auto [rest, error] = std::from_chars(time.data(), time.data() + time.size(), end);
    if (error != std::errc{} || rest != time.data() + time.size()) return testing::AssertionFailure() << outcome;
    if (end >= kPinnedMinutes.back() * kMinute) return testing::AssertionFailure() << "the match is not over early";

    std::vector<int> minutes;
    for (const int minute : kPinnedMinutes) {
        if (minute * kMinute <= end) minutes.push_back(minute);
    }
    minutes.push_back(MatchPin::kEnd);
    const ReplayedMatch replayed = ReplayPinnedMatch(pinned);
    if (!replayed.failure.empty()) return testing::AssertionFailure() << replayed.failure;
    if (replayed.outcome != pinned.outcome) {
        return testing::AssertionFailure() << "it comes to " << replayed.outcome << ", not " << pinned.outcome;
    }
    if (MinutesOf(replayed.pins) != minutes) {
        return testing::AssertionFailure() << "it is pinned at " << testing::PrintToString(MinutesOf(replayed.pins))
                                           << ", not " << testing::PrintToString(minutes);
    }
    return testing::AssertionSuccess();
}

TEST(PinnedMatches, EachComesToItsPinnedSavedGames) {
    bool huntWon = false;
    bool fightsComputerFactions = false;
    bool livesToTheLastMinute = false;
    bool pinsALevelUp = false;
    const bool repinning = IsRepinning();
    for (const std::string_view name : kPinnedMatches) {
        PinnedMatch pinned = ReadPinnedMatch(name);
        const ReplayedMatch replayed = ReplayPinnedMatch(pinned);
        ASSERT_EQ(replayed.failure, "") << name;
        const bool isHunt = pinned.replay.gameModeId == mode::MonsterHunt;
        huntWon |= isHunt && replayed.bossDefeatedAt && replayed.outcome.starts_with("won");
        fightsComputerFactions |= !isHunt && pinned.replay.activePlayersNr > 1;
        livesToTheLastMinute |= replayed.pins.back().minute == kPinnedMinutes.back();
        pinsALevelUp |=
            std::ranges::any_of(replayed.pins, [](const MatchPin& pin) { return pin.minute == MatchPin::kLevelUp; });

        if (repinning) {
            Repin(pinned, replayed);
            std::ofstream(PathOf(name), std::ios::binary) << WritePinnedMatch(pinned);
            continue;
        }

        EXPECT_EQ(MinutesOf(replayed.pins), MinutesOf(pinned.pins)) << name << " ends at another time";
        for (std::size_t i = 0; i < std::min(pinned.pins.size(), replayed.pins.size()); ++i) {
            const MatchPin& pin = pinned.pins[i];
            EXPECT_EQ(WhereTheyPart(pin.state, replayed.pins[i].state), "")
                << name << " has another saved game at minute " << pin.minute;
        }
        EXPECT_EQ(replayed.outcome, pinned.outcome) << name;
    }
    EXPECT_TRUE(huntWon) << "No pinned hunt kills its boss within " << kPinnedMinutes.back() << " minutes";
    EXPECT_TRUE(fightsComputerFactions) << "No pinned conquest has computer factions";
    EXPECT_TRUE(livesToTheLastMinute) << "No pinned match is still being played at minute " << kPinnedMinutes.back();
    EXPECT_TRUE(pinsALevelUp) << "No pinned match is saved while a thing levels up";
}

TEST(PinnedMatches, AMatchOverEarlyPinsItsEnd) {
    EXPECT_TRUE(PinsItsEnd(ReadPinnedMatch("hunt.match")));
}

// As after a change of the rules that moves the end of the hunt: the file holds an end that the replay no longer comes
// to, here one between two of its steps, which the test refuses until the match is pinned anew.
TEST(PinnedMatches, AMatchPinnedAnewIsHeldToItsNewEnd) {
    PinnedMatch hunt = ReadPinnedMatch("hunt.match");
    hunt.outcome = fmt::format("won {}", kPinnedMinutes.front() * 60000 + 1);
    EXPECT_FALSE(PinsItsEnd(hunt));
    Repin(hunt, ReplayPinnedMatch(hunt));
    EXPECT_TRUE(PinsItsEnd(hunt));
}

// A re-pin under CI would pass whatever the rules have become.
TEST(PinnedMatches, AreNeverPinnedAnewUnderCi) {
    const ScopedVariable ci("CI", "true");
    const ScopedVariable repin("TRACTLORDS_REPIN", "1");
    static bool repinning = true;
    EXPECT_NONFATAL_FAILURE(repinning = IsRepinning(), "under CI");
    EXPECT_FALSE(repinning);
}

// The pins must see a change that is no more than one order.
TEST(PinnedMatches, AMatchWithoutItsFirstOrderComesToAnotherSavedGame) {
    PinnedMatch pinned = ReadPinnedMatch("conquest.match");
    pinned.pins.resize(1);
    ASSERT_TRUE(LeaveOutTheFirstOrder(pinned));

    const ReplayedMatch replayed = ReplayPinnedMatch(pinned);
    ASSERT_EQ(replayed.failure, "");
    const std::string where = WhereTheyPart(pinned.pins[0].state, replayed.pins[0].state);
    EXPECT_TRUE(where.starts_with("first in ")) << where;
}

// As after a change of the rules, here by leaving out the first order: a match pinned anew still holds a thing caught
// levelling up, which the pin of a minute would meet only by chance.
TEST(PinnedMatches, ALevelUpIsStillPinnedWhenTheMatchChanges) {
    PinnedMatch pinned = ReadPinnedMatch("levelling_up.match");
    const auto levelUp = [](const std::vector<MatchPin>& pins) {
        return std::ranges::find(pins, MatchPin::kLevelUp, &MatchPin::minute);
    };
    ASSERT_NE(levelUp(pinned.pins), pinned.pins.end());
    ASSERT_TRUE(LeaveOutTheFirstOrder(pinned));

    const ReplayedMatch replayed = ReplayPinnedMatch(pinned);
    ASSERT_EQ(replayed.failure, "");
    const auto pin = levelUp(replayed.pins);
    ASSERT_NE(pin, replayed.pins.end());
    EXPECT_NE(pin->state, levelUp(pinned.pins)->state) << "the match is the same up to its first level-up";
}

// A match that logged an error is no measure of the rules.
TEST(PinnedMatches, AreNotRecordedFromAMatchThatLoggedAnError) {
    const auto act = [](General& general) {
        if (general.gameStepId == 100) general.log.Error("A fault of the match");
    };
    const MatchOptions hunt{.mapSize = 2, .gameMode = mode::MonsterHunt};
    EXPECT_THROW(RecordPinnedMatch(hunt, TestMatch::kFrame, std::span(kPinnedMinutes).first(1), act),
                 std::runtime_error);
}

}  // namespace
}  // namespace tl
