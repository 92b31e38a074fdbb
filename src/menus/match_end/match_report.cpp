/*
 * Turns a match into the three rich-text columns of the statistics, and a score into a creature's
 * rank. Nothing is cached: each call reads the match and the content again and scales the counts
 * by the share given to the constructor, so a count-up needs a new report for each step. The
 * scaled numbers all pass through Count, on which both the headlines and the lines per type are
 * built.
 */
#include "menus/match_end/match_report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/manage_content.h"
#include "core/general.h"
#include "core/level_lookup.h"
#include "core/statistics.h"

namespace tl {
namespace {

constexpr std::string_view kCreatedColor = "7fcf20";
constexpr std::string_view kDestroyedColor = "ec4916";

bool IsNotable(const ThingType& type) {
    // Either test is enough. A type of level 1 worth exactly 200 stays plain, one worth 201 is
    // coloured.
    constexpr int kOrdinaryValue = 200;
    return type.level > 1 || type.aiValue > kOrdinaryValue;
}

}  // namespace

Rank GetThingTypeFromScore(const ManageContent& content, int score) {
    // Scores up to 80 all give index 0. The score is raised to 80 before the subtraction, since
    // the power of a negative number with a fractional exponent is not a number.
    constexpr int kUnrankedScore = 80;
    constexpr float kCubeRoot = 0.33333334F;
    const auto& ranks = content.thingTypesForRankOrder;
    const auto earned = static_cast<float>(std::max(score, kUnrankedScore) - kUnrankedScore);
    // The cube root is rounded up, so each further rank costs more: a score of 180 leaves 100,
    // whose root 4.64 gives index 5. High scores stop at the last rank. The list must not be
    // empty, or the index would be -1.
    const int index =
        std::min(static_cast<int>(std::ceil(std::pow(earned, kCubeRoot))), static_cast<int>(ranks.size()) - 1);
    return {index, *ranks[index]};
}

int CountedUp(int number, float share) {
    // Rounds to the nearest whole number, so a share of 0.01 shows 0 for 49 but 1 for 60. A share
    // of 1 gives back the number itself.
    return static_cast<int>(std::lrint(static_cast<double>(share) * number));
}

MatchReport::MatchReport(const General& general, float share)
    : general_(general), content_(general.content), player_(*general.locallyControlledPlayer), share_(share) {}

std::string MatchReport::GeneralText() const {
    // Whole seconds. Minutes do not roll over into hours: 3750 seconds read 62:30.
    const int seconds = general_.levelDuration / 1000;
    std::string text =
        Terms() + fmt::format("{}: {}:{}\n", content_.Text("game_end_stats_time"), seconds / 60, seconds % 60);

    const int discovered = CountDiscoveredTracts(general_);
    if (discovered > 0 && general_.levelFinishResult != MatchResult::Lost) {
        text += Count(content_.Text("game_end_stats_tracts_discovered"), discovered) + "\n";
    }
    if (player_.levelsGainedEver > 0) {
        text += Count(content_.Text("game_end_stats_levels_gained"), player_.levelsGainedEver) + "\n";
    }
    text += content_.Text("game_end_stats_resources_gathered") + ":\n";
    for (const ResourceType& type : content_.resourceTypes) {
        const int gathered = player_.resourcesHarvestedEver[type.id];
        // The test looks at the full amount, not at the scaled one, so a line is there from the
        // first step, even while it still reads 0.
        if (gathered > 0) text += Count(type.name, gathered) + "\n";
    }
    return text;
}

std::string MatchReport::CreatedText() const {
    return Headline("game_end_stats_stuff_created", PlayerTotalCreatedUnits(player_)) +
           Tally([this](const ThingType& type) { return player_.thingsOfTypeCreatedEver[type.id]; }, kCreatedColor);
}

std::string MatchReport::DestroyedText() const {
    const auto destroyed = [this](bool asKills) {
        return Tally(
            [&](const ThingType& type) {
                // Types of the other group count as 0, which Tally leaves out, so the two lists
                // never share a type.
                return type.countsAsSkillsInStatistics == asKills ? player_.thingsOfTypeFraggedEver[type.id] : 0;
            },
            kDestroyedColor);
    };
    return Headline("game_end_stats_kills", PlayerTotalFraggedUnits(content_, player_)) + destroyed(true) + "\n\n" +
           Headline("game_end_stats_economy_and_other", PlayerTotalDestroyedNonKillableUnits(content_, player_)) +
           destroyed(false);
}

std::string MatchReport::Terms() const {
    const std::string aim =
        general_.gameMode->id == mode::MonsterHunt
            ? content_.Text("game_end_stats_hunting_for") + " " + general_.selectedMonsterHuntType->name
            : general_.gameMode->name;
    const std::string level =
        general_.HasComputerFactions()
            ? std::string(AIDifficultyNameFromMultiplier(content_, general_.activeAIStrength)) + "\n"
            : std::string(DifficultyNameFromMultiplier(content_, general_.difficulty));
    return fmt::format("<b>{}</b>\n{}\n{}: {}\n", general_.selectedRace->name, aim,
                       content_.Text("game_end_stats_difficulty"), level);
}

std::string MatchReport::Count(std::string_view caption, int number) const {
    return fmt::format("{}: {}", caption, CountedUp(number, share_));
}

std::string MatchReport::Headline(std::string_view phrase, int number) const {
    return fmt::format("<b>{}</b>\n", Count(content_.Text(phrase), number));
}

std::string MatchReport::Tally(const std::function<int(const ThingType&)>& countOf,
                               std::string_view notableColor) const {
    std::string text;
    for (const ThingType& type : content_.thingTypes) {
        const int count = countOf(type);
        if (count <= 0) continue;
        const std::string line = Count(type.name, count);
        text += IsNotable(type) ? fmt::format("<color=#{}>{}</color>\n", notableColor, line) : line + "\n";
    }
    return text;
}

}  // namespace tl
