/*
 * Turns match results into unlocks, victory counts and scores, and carries them between runs
 * through the settings store. Locks and counts are changed in the content records themselves, and
 * the store receives copies. Opening an item goes through Unlock, which also notes it for the
 * menus, whereas stored flags and LockLockables write the records directly. Hunts are stored
 * differently: a single index stands for all the open ones. Load has to run before results are
 * recorded, or the saves would overwrite earlier progress with the content's defaults.
 */
#include "core/progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "content/manage_content.h"
#include "core/level_lookup.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace tl {
namespace {

constexpr std::string_view kMonsterHuntKey = "monster_hunt";
constexpr std::string_view kHighScoreKey = "highScore";
constexpr std::string_view kTotalScoreKey = "totalScore";
constexpr std::string_view kTreasuryHelpKey = "treasuryHelpModalHasBeenShown";
constexpr std::string_view kMatchCountKey = "MatchCount";

// These two list the stored values with their keys, for reading and for writing alike.
template <typename Visit>
void ForEachStoredLock(ManageContent& content, Visit visit) {
    // Keys end in the record's id, so map size 2 is stored under map_size_locked2; renumbering
    // records would attach stored values to the wrong ones.
    const auto visitLevels = [&](auto& levels, const std::string& prefix) {
        for (auto& level : levels) visit(prefix + std::to_string(level.id), level.locked);
    };
    for (Race& race : content.races) visit("race_locked" + race.technicalName, race.locked);
    visitLevels(content.mapSizes, "map_size_locked");
    visitLevels(content.difficultyLevels, "difficulty_level_locked");
    visitLevels(content.aiDifficultyLevels, "ai_difficulty_level_locked");
}

template <typename Visit>
void ForEachVictoryCount(ManageContent& content, Visit visit) {
    const auto visitLevels = [&](auto& levels, const std::string& prefix) {
        for (auto& level : levels) visit(prefix + std::to_string(level.id), level.victories);
    };
    visitLevels(content.difficultyLevels, "difficulty_level_victories");
    visitLevels(content.aiDifficultyLevels, "ai_difficulty_level_victories");
}

// A negative count cannot be genuine and gives way to the fallback.
int StoredCount(const SettingsStore& store, std::string_view key, int fallback) {
    const int count = store.GetInt(key, fallback);
    return count >= 0 ? count : fallback;
}

}  // namespace

Progress::Progress(SettingsStore& store, ManageContent& content, Log& log)
    : store_(store), content_(content), log_(log) {}

void Progress::Load() {
    UnlockHuntsUpTo(StoredCount(store_, kMonsterHuntKey, 0));
    highScore = StoredCount(store_, kHighScoreKey, 0);
    // The high score has to be read first, because it stands in for a lifetime total that was
    // never stored.
    totalScoreEver = StoredCount(store_, kTotalScoreKey, highScore);
    treasuryHelpModalHasBeenShown = store_.GetInt(kTreasuryHelpKey) > 0;
    LoadUnlockedStatuses();
    // What an earlier run has earned is no news.
    recentlyUnlockedItems.clear();
}

void Progress::RecordVictory(const Victory& victory) {
    const std::vector<UnlockedItemData> before = recentlyUnlockedItems;
    UnlockLeaders(victory);
    UnlockMapSize(map_size::XS);
    if (victory.mapSize >= content_.mapSizes[map_size::L].size) UnlockMapSize(map_size::XL);
    if (victory.gameModeId == mode::ImperialConflict) {
        AdvanceAiStrength(victory.aiStrength);
    } else {
        AdvanceDifficulty(victory.difficulty);
    }
    // Hunts are not among these saved flags, so the hunt unlock below can follow the comparison
    // and store its own index.
    if (recentlyUnlockedItems != before) SaveUnlockedStatuses();
    SaveVictoryCounts();
    if (victory.gameModeId == mode::MonsterHunt && victory.hunt) UnlockNextMonsterHunt(*victory.hunt);
}

void Progress::UnlockLeaders(const Victory& victory) {
    // An empty optional sorts below any value, so if only one lookup finds a level, that one
    // counts; of two, the higher id does.
    const std::optional<int> level = std::max(DifficultyLevelIdFromMultiplier(content_, victory.difficulty),
                                              AiDifficultyLevelIdFromMultiplier(content_, victory.aiStrength));
    const std::optional<int> mapSizeId = MapSizeIdFromSize(content_, victory.mapSize);
    for (const Race& race : content_.races) {
        if (!race.locked) continue;
        const bool asksNothing = !race.unlockDifficultyId && !race.unlockMapSizeId && !race.unlockWinWithRaceId;
        if (asksNothing) log_.Warning("Unlocking a locked leader because all criterias are unset");
        // One met condition is enough. An empty level or map size meets none, because it neither
        // reaches nor equals an id that is set.
        if (asksNothing || (race.unlockDifficultyId && level >= race.unlockDifficultyId) ||
            (race.unlockMapSizeId && race.unlockMapSizeId == mapSizeId) || race.unlockWinWithRaceId == victory.raceId) {
            UnlockRace(race);
        }
    }
}

void Progress::AdvanceDifficulty(int difficulty) {
    auto& levels = content_.difficultyLevels;
    if (const auto id = DifficultyLevelIdFromMultiplier(content_, difficulty)) ++levels[*id].victories;
    UnlockDifficultyLevel(difficulty_level::Extreme);
    for (int id : {difficulty_level::Nightmare, difficulty_level::Impossible}) {
        // Each level asks for a win at the multiplier of the level one id below, or higher, so one
        // win can open both.
        if (difficulty >= levels[id - 1].multiplier) UnlockDifficultyLevel(id);
    }
}

void Progress::AdvanceAiStrength(int aiStrength) {
    auto& levels = content_.aiDifficultyLevels;
    if (const auto id = AiDifficultyLevelIdFromMultiplier(content_, aiStrength)) ++levels[*id].victories;
    UnlockAiDifficultyLevel(ai_level::Brutal);
    if (aiStrength >= levels[ai_level::Brutal].multiplier) UnlockAiDifficultyLevel(ai_level::Insane);
}

void Progress::UnlockNextMonsterHunt(const MonsterHuntType& hunt) {
    const int next = hunt.id + 1;
    // Winning an earlier hunt again must not store a smaller index: with hunts 0 to 5 open, a win
    // at hunt 2 finds hunt 3 open and writes nothing.
    if (next < std::ssize(content_.monsterHuntTypes) && content_.monsterHuntTypes[next].locked) {
        SetLastUnlockedMonsterHunt(next);
    }
}

void Progress::RecordScore(int score) {
    highScore = std::max(highScore, score);
    // Summed in 64 bits and then capped, so 2,147,483,000 plus 1,000 stops at 2,147,483,647
    // instead of overflowing.
    const std::int64_t total = std::int64_t{totalScoreEver} + score;
    totalScoreEver = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    SetScores();
}

bool Progress::RecordMatchStart() {
    // Despite its key this value is a flag, set to 1 at the first start and not raised afterwards.
    if (store_.GetInt(kMatchCountKey) != 0) return false;
    store_.SetInt(kMatchCountKey, 1);
    store_.Save();
    return true;
}

// Returns the flag itself, so that Unlock can clear it in place. The id is used directly as an
// index and must lie within the table of its kind.
bool& Progress::LockOf(Unlockable kind, int id) {
    switch (kind) {
        case Unlockable::MapSize: return content_.mapSizes[id].locked;
        case Unlockable::DifficultyLevel: return content_.difficultyLevels[id].locked;
        case Unlockable::AiDifficultyLevel: return content_.aiDifficultyLevels[id].locked;
        case Unlockable::MonsterHunt: return content_.monsterHuntTypes[id].locked;
        case Unlockable::Race: break;
    }
    return content_.races[id].locked;
}

void Progress::Unlock(Unlockable kind, int id) {
    // Clears the lock and learns its former state in one step, so an item already open is not
    // noted.
    if (!std::exchange(LockOf(kind, id), false)) return;
    const UnlockedItemData item{kind, id};
    // An item can be locked again and reopened before the menus empty the list, and must still
    // appear once.
    if (std::ranges::count(recentlyUnlockedItems, item) == 0) recentlyUnlockedItems.push_back(item);
}

void Progress::UnlockRace(const Race& race) {
    Unlock(Unlockable::Race, race.id);
}

void Progress::UnlockMonsterHuntType(const MonsterHuntType& hunt) {
    Unlock(Unlockable::MonsterHunt, hunt.id);
}

void Progress::UnlockMapSize(int id) {
    Unlock(Unlockable::MapSize, id);
}

void Progress::UnlockDifficultyLevel(int id) {
    Unlock(Unlockable::DifficultyLevel, id);
}

void Progress::UnlockAiDifficultyLevel(int id) {
    Unlock(Unlockable::AiDifficultyLevel, id);
}

void Progress::UnLockLockables() {
    for (int id = race::King; id < std::ssize(content_.races); ++id) UnlockRace(content_.races[id]);
    for (const MonsterHuntType& hunt : content_.monsterHuntTypes) UnlockMonsterHuntType(hunt);
    for (const MapSize& size : content_.mapSizes) UnlockMapSize(size.id);
    for (const DifficultyLevel& level : content_.difficultyLevels) UnlockDifficultyLevel(level.id);
    for (const AiDifficultyLevel& level : content_.aiDifficultyLevels) UnlockAiDifficultyLevel(level.id);
    SaveUnlockedStatuses();
}

void Progress::LockLockables() {
    const auto lockAll = [](auto& records, int first = 0) {
        for (int id = first; id < std::ssize(records); ++id) records[id].locked = true;
    };
    lockAll(content_.races, race::King);
    // GetLastUnlockedMonsterHunt counts on the first hunt being open.
    lockAll(content_.monsterHuntTypes, 1);
    lockAll(content_.mapSizes);
    lockAll(content_.difficultyLevels);
    lockAll(content_.aiDifficultyLevels);
    SaveUnlockedStatuses();
}

void Progress::UnlockHuntsUpTo(int index) {
    for (const MonsterHuntType& hunt : content_.monsterHuntTypes) {
        if (hunt.id <= index) UnlockMonsterHuntType(hunt);
    }
}

// Only the highest index is stored, since Load opens everything up to it. A smaller index does not
// lock later hunts.
void Progress::SetLastUnlockedMonsterHunt(int index) {
    UnlockHuntsUpTo(index);
    store_.SetInt(kMonsterHuntKey, index);
    store_.Save();
}

const MonsterHuntType& Progress::GetLastUnlockedMonsterHunt() const {
    const auto& hunts = content_.monsterHuntTypes;
    // Steps back from the first locked hunt after hunt 0: with 0 to 2 open and 3 locked this is
    // hunt 2, and with none locked it is the last. The catalogue must not be empty, or the search
    // would start past its end.
    return *std::prev(std::ranges::find_if(hunts.begin() + 1, hunts.end(), &MonsterHuntType::locked));
}

void Progress::SetTreasuryHelpModalHasBeenShown(bool shown) {
    if (std::exchange(treasuryHelpModalHasBeenShown, shown) == shown) return;
    store_.SetInt(kTreasuryHelpKey, shown);
    store_.Save();
}

void Progress::LoadUnlockedStatuses() {
    // The record's present value is the fallback, so a key not yet stored keeps the content's own
    // setting.
    ForEachStoredLock(content_, [&](const std::string& key, bool& locked) { locked = store_.GetInt(key, locked) > 0; });
    ForEachVictoryCount(content_, [&](const std::string& key, int& count) { count = StoredCount(store_, key, count); });
}

void Progress::SaveUnlockedStatuses() {
    ForEachStoredLock(content_, [&](const std::string& key, bool locked) { store_.SetInt(key, locked); });
    store_.Save();
}

void Progress::SaveVictoryCounts() {
    ForEachVictoryCount(content_, [&](const std::string& key, int count) { store_.SetInt(key, count); });
    store_.Save();
}

void Progress::SetScores() {
    store_.SetInt(kHighScoreKey, highScore);
    store_.SetInt(kTotalScoreKey, totalScoreEver);
    store_.Save();
}

}  // namespace tl
