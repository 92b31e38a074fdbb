/*
 * Carries the lobby's choices between General and the flat GameSettings that travels, and judges
 * settings that arrive. SettingsOf sends a missing turn length as kDefaultTurnLength, and Adopt
 * turns that back into a missing one. Adopt indexes the content without a check, so a peer's
 * settings must pass AreLawful first. AdoptTheUnsentSettings reads the game mode, so it comes
 * after Adopt.
 */
#include "net/lockstep/lobby_settings.h"

#include <algorithm>

#include "content/manage_content.h"
#include "core/general.h"

namespace tl {
namespace {

bool IsBetween(int value, int lowest, int highest) {
    return lowest <= value && value <= highest;
}

bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

bool AreLawful(const GameSettings& settings, const ManageContent& content) {
    const int turnLength = settings.gameStepsPerLockStepInitial;
    // Map size and difficulty must equal a value that the content lists, while the game mode is a
    // position in its list. A turn length of 0 fails: only -1 for the default and 1 to 100 pass.
    return std::ranges::count(content.mapSizes, settings.mapSize, &MapSize::size) > 0 &&
           std::ranges::count(content.difficultyLevels, settings.difficulty, &DifficultyLevel::multiplier) > 0 &&
           (turnLength == GameSettings::kDefaultTurnLength || IsBetween(turnLength, 1, kMostStepsPerLockstep)) &&
           IsIndexOf(content.gameModes, settings.gameModeId) &&
           IsBetween(settings.checkSumDetailLevel, 0, kHighestCheckSumDetail);
}

}  // namespace

GameSettings SettingsOf(const General& general) {
    return {.mapSize = general.mapSize,
            .difficulty = general.difficulty,
            .multiplayerSeedIsFixed = general.multiplayerSeedIsFixed,
            .multiplayerSeed = general.multiplayerSeed,
            .gameStepsPerLockStepInitial = general.gameStepsPerLockstep.value_or(GameSettings::kDefaultTurnLength),
            .gameModeId = general.gameMode->id,
            .checkSumDetailLevel = general.checkSumDetailLevel};
}

void Adopt(General& general, const GameSettings& settings) {
    general.mapSize = settings.mapSize;
    general.difficulty = settings.difficulty;
    general.multiplayerSeedIsFixed = settings.multiplayerSeedIsFixed > 0;
    general.multiplayerSeed = settings.multiplayerSeed;
    general.gameStepsPerLockstep = settings.gameStepsPerLockStepInitial;
    if (general.gameStepsPerLockstep == GameSettings::kDefaultTurnLength) general.gameStepsPerLockstep.reset();
    // The id serves as an index, so a mode's id must equal its place in gameModes, or the mode
    // that SettingsOf sent would come back as another.
    general.gameMode = &general.content.gameModes[settings.gameModeId];
    general.checkSumDetailLevel = settings.checkSumDetailLevel;
}

void AdoptTheUnsentSettings(General& general) {
    general.selectedMonsterHuntType = &general.content.monsterHuntTypes.front();
    general.victoryCondition =
        general.gameMode->id == mode::MonsterHunt ? VictoryCondition::KillBoss : VictoryCondition::Conquest;
    // No faction is the computer's, but the neutral sides' raids heed its strength too.
    general.activeAIDifficultyIndex = ai_level::Medium;
    general.activeAIStrength = general.content.aiDifficultyLevels[ai_level::Medium].multiplier;
}

bool AreLawful(const NewSettings& news, const ManageContent& content) {
    // TakeOver reads a race for each of the kMaxPlayers slots, so a shorter list would be read
    // past its end.
    return AreLawful(news.settings, content) && std::ssize(news.raceIds) == kMaxPlayers &&
           std::ranges::all_of(news.raceIds, [&](int id) { return IsIndexOf(content.races, id); });
}

bool IsALeader(int raceId, const ManageContent& content) {
    return IsIndexOf(content.races, raceId) && content.races[raceId].selectableByPlayer;
}

}  // namespace tl
