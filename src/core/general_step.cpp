/*
 * Drives the match: Update turns frames into game steps, and CustomUpdate runs one step, beginning
 * with a lockstep turn where one is due. Network games use a fixed step length and update arrows
 * and things inside RefreshWorld, whereas single player updates them after the step. Things to
 * create, upgrade or destroy are queued and dealt with at set points, so the order of the calls is
 * part of the game's behaviour. A finished step leaves a checksum in the local player's list.
 */
#include <algorithm>
#include <utility>

#include "ai/ai.h"
#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/general.h"
#include "core/local_log.h"
#include "core/order_application.h"
#include "core/shuffle.h"
#include "platform/log.h"
#include "things/arrow.h"
#include "things/create_thing_request.h"
#include "things/dead_thing.h"
#include "things/object_factory.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kOutcomeTestPeriod = 5000;
constexpr int kMinKeptCheckSums = 51;
constexpr int kScriptBuyingStep = 15;
constexpr int kScriptWorkerCount = 100;

// True at the moment that a running countdown runs out, which also switches it off.
bool RunsOut(std::optional<int>& countdown, int elapsed) {
    // The test itself does the subtraction. With 30 left and 16 elapsed, 14 remain and the result
    // is false; the next call reaches -2, clears the countdown and returns true. Reaching exactly
    // 0 also counts as running out.
    if (!countdown || (*countdown -= elapsed) > 0) return false;
    countdown.reset();
    return true;
}

// Inside the world refresh, the entry behind one that has just ended misses its update.
enum class AfterAnEnd { SkipOne, GoOn };

// Ended entries stay in place until the walk is over, so indices keep their meaning, and the size
// is read again on each pass because an update may add entries. With SkipOne and a list A, B, C,
// if A ends in its update, B is passed over and C comes next.
template <typename T>
void UpdateAndDropEnded(OwningList<T>& list, void (T::*update)(), bool T::*hasEnded, AfterAnEnd afterAnEnd) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        T& entry = *list[i];
        if (entry.*hasEnded) continue;
        (entry.*update)();
        if (entry.*hasEnded && afterAnEnd == AfterAnEnd::SkipOne) ++i;
    }
    list.EraseIf([&](const T& entry) { return entry.*hasEnded; });
}

void UpdateArrows(OwningList<Arrow>& arrows, AfterAnEnd afterAnEnd) {
    UpdateAndDropEnded(arrows, &Arrow::CustomFixedUpdate, &Arrow::hasBeenRemoved, afterAnEnd);
}

// Things come and go during the walk, so the one that moves need not be the one that has just acted.
void UpdateThingsByPlace(const std::vector<Thing*>& allThings) {
    for (std::size_t i = 0; i < allThings.size(); ++i) {
        allThings[i]->CustomUpdate();
        // The size is tested again because CustomUpdate may have shortened the list. If the thing
        // at place 3 drops out and the rest move up, the one now at 3 gets its CustomFixedUpdate
        // here but no CustomUpdate in this walk.
        if (i < allThings.size()) allThings[i]->CustomFixedUpdate();
    }
}

}  // namespace

void General::Update(int frameTime) {
    if (content.monsterHuntTypes.front().locked) log.Info("Deroda is locked!!!");
    dTime = isNetworkGame ? kGameFrameTurnLength : frameTime;
    // Comes before the pause test, so a pending load or discovery still counts down while the game
    // is paused.
    CountDownFrameTimers();
    if (isPaused) return;

    if (isNetworkGame) {
        // dTime equals one turn length here, whatever the frame took. Starting from 0, the first
        // call runs no step, since the comparison is strict, and each later call runs one.
        for (accumulatedTime_ += dTime; accumulatedTime_ > kGameFrameTurnLength;
             accumulatedTime_ -= kGameFrameTurnLength) {
            CustomUpdate();
        }
        SweepTheGone();
    } else {
        // A step can end the match, which sets isPaused; the steps still due are then dropped.
        for (int due = tape ? tape->StepsDue(frameTime) : 1; due > 0 && !isPaused; --due) {
            if (tape) dTime = tape->NextStepLength(frameTime);
            CustomUpdate();
            if (!isPaused) UpdateArrowsAndThings();
            SweepTheGone();
        }
    }
}

void General::CountDownFrameTimers() {
    if (RunsOut(loadingDelay, dTime)) {
        loader->Load(pathToLoad_);
        listener.OnLoadFinished();
    }
    if (RunsOut(discoverAllDelay_, dTime)) DiscoverAll();
}

void General::CustomUpdate() {
    if (isNetworkGame) lockstep->OnStepAttempted();
    UpdatePlayerScrips();
    // With 4 steps per lockstep, turns fall on steps 0, 4 and 8. A turn that cannot be taken yet
    // ends the call before gameStepId moves, so the next call tries the same step again.
    if (gameStepId % gameStepsPerLockstep.value_or(1) == 0 && !LockStepTurn()) return;
    RefreshWorld();
    ++gameStepId;
    localLog.UpdateLocalLog();
    DeleteOldCheckSums();
    locallyControlledPlayer->checkSums.emplace_back(CheckSumOfGame(*this));
}

bool General::LockStepTurn() {
    const bool isFirstTurn = currentLockStepId == 0;
    // The first turn needs no confirmation; later ones in a network game wait for everyone.
    if (isNetworkGame && !isFirstTurn && !lockstep->EveryoneIsConfirmed()) return false;

    ApplyTurnsOrders(*this, orders.TakeTurn(currentLockStepId + 1));
    ++currentLockStepId;
    if (isNetworkGame) {
        lockstep->SendLocalPlayersOrders();
    } else {
        orders.TakeMySinglePlayerOrders();
    }
    return true;
}

// Upgrades and creations follow the updates that may request them. In single player, things act
// only after this method, so their requests wait for the next step. The players' tract lists are
// rebuilt last, after the AI and the outcome tests have run.
void General::RefreshWorld() {
    if (isNetworkGame) UpdateArrows(arrows, AfterAnEnd::SkipOne);
    for (Tract* tract : tracts) tract->CustomUpdate();
    UpdateAndDropEnded(deadThings, &DeadThing::CustomUpdate, &DeadThing::hasBeenDestroyed, AfterAnEnd::SkipOne);
    if (isNetworkGame) UpdateThingsByPlace(allThings);
    CarryOutUpgrades();
    CarryOutCreations();
    listener.OnWorldRefreshed();
    ai.CustomUpdate();
    AdvanceMatchClock();
    RefreshPlayerTracts();
}

// Does not empty the list: an entry that stays gets ActualUpgrade again next step. SweepTheGone
// removes those whose handle has become null.
void General::CarryOutUpgrades() {
    for (const ThingHandle& thing : upgradeThings) {
        if (thing) thing->ActualUpgrade();
    }
}

void General::CreateCreateThingRequest(CreateThingRequest request) {
    if (!request.tract) {
        log.Warning("Create creatething request: tract null");
        log.Warning("Create creatething request after creating: tract null");
    }
    // A null tract is only logged; the request is queued all the same.
    createThingRequests.push_back(request);
}

void General::CarryOutCreations() {
    // A creation can queue another, which moves the queue: hence the index and the copy.
    for (std::size_t i = 0; i < createThingRequests.size(); ++i) {
        const CreateThingRequest request = createThingRequests[i];
        factory.CreateThingFromRequest(request);
    }
    createThingRequests.clear();
}

void General::AdvanceMatchClock() {
    levelDuration += dTime;
    slowTimer += dTime;
    if (slowTimer > kOutcomeTestPeriod) {
        // Reset to 0, not reduced by the period, so any excess is lost. With steps of 16 the tests
        // come every 313 steps, at 5008.
        slowTimer = 0;
        CheckVictoryCondition();
        CheckLossCondition();
    }
    // A loss found just above has already cleared this countdown in EndMatch, so one step cannot
    // both lose and win.
    if (RunsOut(certainVictoryDelay, dTime)) DeclareVictory();
}

void General::RefreshPlayerTracts() {
    for (Player* player : players) player->tracts.clear();
    for (Tract* tract : tracts) tract->owner->tracts.push_back(tract);
}

// Single player: everything that is there after the step gets one update, whoever comes or goes meanwhile.
void General::UpdateArrowsAndThings() {
    UpdateArrows(arrows, AfterAnEnd::GoOn);
    // Works on a copy because updates may change allThings; newcomers wait for the next step. The
    // copied pointers must stay readable after a thing is destroyed, so SweepTheGone may run only
    // after this walk.
    thingsToUpdate_ = allThings;
    for (Thing* thing : thingsToUpdate_) {
        if (!thing->hasBeenDestroyed) thing->CustomUpdate();
        if (!thing->hasBeenDestroyed) thing->CustomFixedUpdate();
    }
}

void General::SweepTheGone() {
    // Sweeping comes first, so that upgrade handles it empties are dropped in the same call.
    for (const ThingHandle& thing : destroyThings) thingPool.Sweep(thing);
    destroyThings.clear();
    std::erase_if(upgradeThings, [](const ThingHandle& thing) { return !thing; });
}

void General::DeleteOldCheckSums() {
    // A peer's message can ask for the steps of two whole turns ago.
    const int kept = std::max(kMinKeptCheckSums, 2 * gameStepsPerLockstep.value_or(1) + kCheckSumHistoryLength + 1);
    auto& checkSums = locallyControlledPlayer->checkSums;
    const auto oldest = std::ssize(checkSums) - kept;
    // One entry is emptied per step, which suffices because each step adds one. The slot itself
    // remains, so later sums keep their index. With 200 sums and 51 kept, entry 149 is emptied,
    // provided that it is not among the first kCheckSumHistoryLength, which are left alone.
    if (oldest >= kCheckSumHistoryLength) checkSums[oldest].reset();
}

// For developers: plays the local player's opening, with far too many workers.
void General::UpdatePlayerScrips() {
    if (!developer.runPlayerScripts) return;
    for (Player* player : ListPlayersShuffledPlayerScript(players.All())) PlayerScriptUpdate(*player);
}

// Takes the list by value, so the shuffle leaves the order of players itself untouched.
std::vector<Player*> General::ListPlayersShuffledPlayerScript(std::vector<Player*> list) {
    ShuffleDeterministic(list, playerScriptRnd);
    return list;
}

void General::PlayerScriptUpdate(Player& player) {
    if (&player != locallyControlledPlayer || player.playerScriptIgnoreOrdersUntilGameStep > gameStepId) return;
    // Scripts run before the lockstep test, so a step that has to wait calls them again; this mark
    // keeps the purchases from being queued twice.
    player.playerScriptIgnoreOrdersUntilGameStep = gameStepId + 1;
    if (gameStepId != kScriptBuyingStep) return;
    BuyIfPossible(player, *player.startTract, kind::Storehouse);
    for (int i = 0; i < kScriptWorkerCount; ++i) BuyIfPossible(player, *player.startTract, kind::Worker);
}

}  // namespace tl
