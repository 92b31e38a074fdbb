#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "content/game_mode.h"
#include "support/saves/pinned_match.h"

namespace tl {
namespace {

// Matches recorded once, with the saved games that they came to then. Two runs of the same build agree however the
// rules change; these hold the rules to what they were when the matches were pinned.
constexpr std::array kPinnedMatches{"hunt.match", "conquest.match", "long_conquest.match", "imperial_conflict.match"};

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

bool IsRepinning() {
    const char* repin = std::getenv("TRACTLORDS_REPIN");
    return repin && std::string_view(repin) == "1";
}

TEST(PinnedMatches, EachComesToItsPinnedSavedGames) {
    bool huntWon = false;
    bool fightsComputerFactions = false;
    bool livesToTheLastMinute = false;
    for (const std::string_view name : kPinnedMatches) {
        PinnedMatch pinned = ReadPinnedMatch(name);
        const ReplayedMatch replayed = ReplayPinnedMatch(pinned);
        ASSERT_EQ(replayed.failure, "") << name;
        const bool isHunt = pinned.replay.gameModeId == mode::MonsterHunt;
        huntWon |= isHunt && replayed.bossDefeatedAt && replayed.outcome.starts_with("won");
        fightsComputerFactions |= !isHunt && pinned.replay.activePlayersNr > 1;
        livesToTheLastMinute |= replayed.pins.back().minute == kPinnedMinutes.back();

        if (IsRepinning()) {
            pinned.pins = replayed.pins;
            pinned.outcome = replayed.outcome;
            std::ofstream(PathOf(name), std::ios::binary) << WritePinnedMatch(pinned);
            continue;
        }

        const auto minutes = [](const std::vector<MatchPin>& pins) {
            std::vector<int> list;
            for (const MatchPin& pin : pins) list.push_back(pin.minute);
            return list;
        };
        EXPECT_EQ(minutes(replayed.pins), minutes(pinned.pins)) << name << " ends at another time";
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
}

// The hunt is won between the second and the last pinned minute, so its last pin is that of its end.
TEST(PinnedMatches, AMatchOverEarlyPinsItsEnd) {
    const ReplayedMatch replayed = ReplayPinnedMatch(ReadPinnedMatch("hunt.match"));
    ASSERT_EQ(replayed.failure, "");
    EXPECT_EQ(replayed.outcome, "won 674160");
    std::vector<int> minutes;
    for (const MatchPin& pin : replayed.pins) minutes.push_back(pin.minute);
    EXPECT_EQ(minutes, (std::vector<int>{5, 10, MatchPin::kEnd}));
}

// The pins must see a change that is no more than one order.
TEST(PinnedMatches, AMatchWithoutItsFirstOrderComesToAnotherSavedGame) {
    PinnedMatch pinned = ReadPinnedMatch("conquest.match");
    pinned.pins.resize(1);
    auto& orders = pinned.replay.orders;
    ASSERT_FALSE(orders.filled.empty());
    orders.filled.erase(orders.filled.begin());
    for (auto& [index, order] : orders.filled) --index;
    --orders.length;

    const ReplayedMatch replayed = ReplayPinnedMatch(pinned);
    ASSERT_EQ(replayed.failure, "");
    const std::string where = WhereTheyPart(pinned.pins[0].state, replayed.pins[0].state);
    EXPECT_TRUE(where.starts_with("first in ")) << where;
}

}  // namespace
}  // namespace tl
