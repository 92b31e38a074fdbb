/*
 * Sets up and clocks the computer players. StartAIs gives each player an entry in the lists and
 * Awake sets the periods of its strategy; CustomUpdate then counts the timers down and lets a
 * player whose turn has come think as a faction or as a raider. The lists are filled in the order
 * of general_.players but indexed by player id, so the two must agree. CleanLastGameAI has to
 * empty them before a new start, or entries of the last match would stay in front.
 */
#include "ai/ai.h"

#include <algorithm>
#include <cmath>

#include "content/manage_content.h"
#include "core/general.h"
#include "things/countdown.h"

namespace tl {
namespace {

constexpr int kTimeBeforeFirstAttack = 5000;

bool IsGentle(const General& general) {
    return general.difficulty <= general.content.difficultyLevels[difficulty_level::Normal].multiplier;
}

// Above Normal, a difficulty of 2500 allows 2500 * 1200 / 1000000 = 3 raids. The division rounds
// down, and the floor of 1 keeps raids possible.
int MaxAttacks(const General& general) {
    return IsGentle(general) ? 1 : std::max(1, general.difficulty * 1200 / 1000000);
}

// The draw runs from 0 to 499. For 36000 and 24 the period is thus 72000 to 95952, and half as
// long again, 108000 to 143928, on gentle difficulties.
int RaidPeriod(General& general, int shortest, int spread) {
    constexpr int kAttackFrequencyFactor = 2000;
    const int period = (shortest + spread * general.rnd.Range(0, 500)) * kAttackFrequencyFactor / 1000;
    return IsGentle(general) ? period * 1500 / 1000 : period;
}

// Stronger factions move their armies more often.
int SlowActionPeriod(int aiStrength) {
    // A strength of 1000 gives 5000, and 2000 gives 1895.
    return static_cast<int>(std::lrint(5000.0F / std::pow(static_cast<float>(aiStrength) / 1000.0F, 1.4F)));
}

}  // namespace

void AI::CleanLastGameAI() {
    aiUpdateTimers.clear();
    aiAttackTimers.clear();
    aiSlowActionTimers.clear();
    aiAttackTimerMaxs.clear();
    aiSlowActionTimerMaxs.clear();
    targetTracts.clear();
    mainGatherTracts.clear();
    mainSafeTracts.clear();
    buildLists.clear();
}

void AI::StartAIs(bool isLoadingASaveGame) {
    startDone_ = true;
    sentAttacks = 0;
    maxAttacks = MaxAttacks(general_);
    removeOneSentAttackTimer.reset();

    for (Player* player : general_.players) {
        if (!isLoadingASaveGame) {
            // The players think at different moments of the second.
            aiUpdateTimers.push_back(general_.rnd.Range(1, kUpdateTimerMax * 10) / 10);
            aiAttackTimers.push_back(kTimeBeforeFirstAttack);
            // Zero makes the slow action due at a faction's first think.
            aiSlowActionTimers.push_back(0);
        }
        Awake(*player);
    }
}

void AI::Awake(Player& player) {
    // The entries must exist before the switch, because the strategy functions assign to them by
    // player id.
    aiAttackTimerMaxs.push_back(kNever);
    aiSlowActionTimerMaxs.push_back(kNever);
    targetTracts.emplace_back();
    mainGatherTracts.push_back(nullptr);
    mainSafeTracts.push_back(nullptr);
    buildLists.emplace_back(*player.race);

    switch (player.strategyId) {
        case Strategy::Passive: BasicPassiveAwake(player); break;
        case Strategy::Barbarian: BasicAgressiveAwake(player); break;
        case Strategy::Guardian: BasicStandardAwake(player); break;
        case Strategy::Faction: FairExpandingAwake(player); break;
    }
}

void AI::BasicPassiveAwake(const Player& player) {
    aiAttackTimerMaxs[player.id] = kNever;
    aiSlowActionTimerMaxs[player.id] = kNever;
}

void AI::BasicAgressiveAwake(const Player& player) {
    aiAttackTimerMaxs[player.id] = RaidPeriod(general_, 36000, 24);
    aiSlowActionTimerMaxs[player.id] = kNever;
}

void AI::BasicStandardAwake(const Player& player) {
    aiAttackTimerMaxs[player.id] = RaidPeriod(general_, 67500, 45);
    aiSlowActionTimerMaxs[player.id] = kNever;
}

// Its first think finds its plans made.
void AI::FairExpandingAwake(const Player& player) {
    aiAttackTimerMaxs[player.id] = kNever;
    aiSlowActionTimerMaxs[player.id] = SlowActionPeriod(general_.activeAIStrength);
    // The targets must be refreshed first, since the gather tract is chosen among the neighbours
    // of the best target.
    RefreshTargetableTracts(player);
    SelectMainGatherTract(player);
    SelectMainSafeTract(player);
}

void AI::CustomUpdate() {
    if (!startDone_ || (general_.isPaused && !general_.loadingIsInProgress)) return;

    ForgetOldRaids();
    for (Player* player : general_.players) {
        const int id = player->id;
        aiUpdateTimers[id] -= general_.dTime;
        CountDown(aiSlowActionTimers[id], general_.dTime);
        if (aiUpdateTimers[id] > 0) continue;

        aiUpdateTimers[id] = kUpdateTimerMax;
        // The attack timer moves only once a think, so it drops by a whole think's length, whereas
        // the slow timer above drops by each step's dTime.
        CountDown(aiAttackTimers[id], kUpdateTimerMax);
        if (player->isHumanPlayer || player->strategyId == Strategy::Passive) continue;

        if (player->strategyId == Strategy::Faction) {
            FairExpandingUpdate(*player);
        } else {
            BasicAgressiveUpdate(*player);
        }
    }
}

// Whether the player's slow action is due; if so, its timer starts over.
bool AI::TakeSlowAction(const Player& player) {
    if (aiSlowActionTimers[player.id] > 0) return false;
    aiSlowActionTimers[player.id] = aiSlowActionTimerMaxs[player.id];
    return true;
}

}  // namespace tl
