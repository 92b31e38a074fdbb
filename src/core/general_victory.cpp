/*
 * Decides when a match is won or lost and brings it to its end. AdvanceMatchClock calls the two
 * checks now and then; a victory first starts a countdown, while a loss takes effect at once.
 * Winning, losing and quitting all finish in EndMatch, which stops play and reports the result.
 */
#include <algorithm>

#include "content/manage_content.h"
#include "core/general.h"
#include "core/statistics.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kEarliestVictory = 5000;
constexpr int kEarliestLoss = 2000;
constexpr int kVictoryDelay = 4000;
constexpr int kHuntVictoryDelay = 10000;

// Counted afresh: the players' own lists are a step behind when the outcome is tested.
auto CountTractsOf(const General& general, const Player& player) {
    return std::ranges::count(general.tracts.All(), &player, &Tract::owner);
}

template <typename Test>
bool HasThingThat(const Player& player, Test test) {
    return std::ranges::any_of(player.things, [&](const Thing* thing) { return test(*thing->thingType); });
}

}  // namespace

void General::CheckVictoryCondition() {
    // Without the test for no tracts, owning 0 of 0 would count as owning the whole map.
    if (levelIsFinished || levelDuration < kEarliestVictory || tracts.empty()) return;

    const bool isDuel = isNetworkGame && activePlayersNr == 2;
    // Meaningful only in a duel, where it picks the other of the two slots; the && below keeps it
    // from being used otherwise.
    const int rival = locallyControlledPlayer->id == slot::You ? slot::Invaders : slot::You;
    if ((isDuel && CheckIfPlayerIsDead(*players[rival])) ||
        CountTractsOf(*this, *locallyControlledPlayer) == std::ssize(tracts)) {
        DeclareVictoryWithDelay();
    }
}

void General::CheckLossCondition() {
    if (developer.ignoreLossCondition || levelDuration < kEarliestLoss || levelIsFinished || loadingIsInProgress ||
        isNetworkGame) {
        return;
    }
    const Player& you = *locallyControlledPlayer;
    const auto canRetakeLand = [](const ThingType& type) { return type.isMobile && type.canAttack; };
    // Stricter than CheckIfPlayerIsDead: without land, a thing that cannot move does not avert
    // this loss, though it would keep a duel rival alive if it can be attacked.
    if (CountTractsOf(*this, you) == 0 && !HasThingThat(you, canRetakeLand)) LoseLevel();
}

bool General::CheckIfPlayerIsDead(const Player& player) const {
    const auto takesPartInFights = [](const ThingType& type) { return type.canBeAttacked || type.canAttack; };
    return CountTractsOf(*this, player) == 0 && !HasThingThat(player, takesPartInFights);
}

void General::DeclareVictoryWithDelay() {
    // The outcome is tested about every 5000, so restarting the countdown each time would keep a
    // hunt's 10000 from ever running out. The listener is also told just once per countdown.
    if (certainVictoryDelay) return;
    certainVictoryDelay = gameMode->id == mode::MonsterHunt ? kHuntVictoryDelay : kVictoryDelay;
    listener.OnVictoryCertain();
}

void General::DeclareVictory() {
    if (!isWatchingReplay) {
        progress.RecordVictory({.gameModeId = gameMode->id,
                                .difficulty = difficulty,
                                .aiStrength = activeAIStrength,
                                .mapSize = mapSize,
                                .raceId = locallyControlledPlayer->race->id,
                                .hunt = selectedMonsterHuntType});
    }
    EndMatch(MatchResult::Won);
}

void General::LoseLevel() {
    EndMatch(MatchResult::Lost);
}

void General::QuitLevel() {
    // A win already reached is kept; any other result, a loss included, becomes Quit.
    if (levelFinishResult != MatchResult::Won) EndMatch(MatchResult::Quit);
}

void General::EndMatch(MatchResult result) {
    levelIsFinished = true;
    levelFinishResult = result;
    // Drops a victory still counting down, so it cannot overwrite this result later.
    certainVictoryDelay.reset();
    isPaused = true;
    score = CalculateScore(content, *locallyControlledPlayer);
    listener.OnMatchEnded(result);
}

}  // namespace tl
