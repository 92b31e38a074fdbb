#pragma once

#include <vector>

namespace tl {

class Log;
class ManageContent;
class SettingsStore;
struct MonsterHuntType;
struct Race;

enum class Unlockable { MapSize, DifficultyLevel, AiDifficultyLevel, MonsterHunt, Race };

// Something that the menus have yet to announce.
struct UnlockedItemData {
    Unlockable kind;
    int id;  // its place in the table or catalogue of that kind

    bool operator==(const UnlockedItemData&) const = default;
};

// The terms on which a match was won, as far as they earn anything.
struct Victory {
    int gameModeId = 0;
    int difficulty = 0;
    int aiStrength = 0;
    int mapSize = 0;
    int raceId = 0;
    const MonsterHuntType* hunt = nullptr;
};

// What the player has earned from match to match: unlocks, victory counts and scores. Locks and victory
// counts stand in the content's records.
class Progress {
public:
    Progress(SettingsStore& store, ManageContent& content, Log& log);

    void Load();
    void RecordVictory(const Victory& victory);
    // Adds a finished match to the high score and the lifetime score, and stores both.
    void RecordScore(int score);
    // True only the first time that this device starts a match.
    bool RecordMatchStart();

    // Each opens a locked item and notes it once. Saving is left to the caller.
    void UnlockRace(const Race& race);
    void UnlockMonsterHuntType(const MonsterHuntType& hunt);
    void UnlockMapSize(int id);
    void UnlockDifficultyLevel(int id);
    void UnlockAiDifficultyLevel(int id);
    // The developers' shortcut. The hunts that it opens are not stored.
    void UnLockLockables();
    // Its opposite, which spares only the first hunt.
    void LockLockables();
    void SetLastUnlockedMonsterHunt(int index);
    const MonsterHuntType& GetLastUnlockedMonsterHunt() const;
    void SetTreasuryHelpModalHasBeenShown(bool shown);

    void LoadUnlockedStatuses();
    void SaveUnlockedStatuses();
    void SaveVictoryCounts();
    void SetScores();

    std::vector<UnlockedItemData> recentlyUnlockedItems;  // the menus empty it
    int highScore = 0;
    int totalScoreEver = 0;
    bool treasuryHelpModalHasBeenShown = false;

private:
    bool& LockOf(Unlockable kind, int id);
    void Unlock(Unlockable kind, int id);
    void UnlockHuntsUpTo(int index);
    void UnlockLeaders(const Victory& victory);
    void AdvanceDifficulty(int difficulty);
    void AdvanceAiStrength(int aiStrength);
    void UnlockNextMonsterHunt(const MonsterHuntType& hunt);

    SettingsStore& store_;
    ManageContent& content_;
    Log& log_;
};

}  // namespace tl
