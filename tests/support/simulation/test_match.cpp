/*
 * Sets up matches and drives them in fixed frames for the tests. StartMatch copies the options
 * into the General's fields and calls StartGame once they are set; EmptyTheMap can then clear the
 * result. Local orders queue in the General, and the link files one per call for the step to come.
 */
#include "support/simulation/test_match.h"

#include <algorithm>

#include "things/create_thing_request.h"
#include "things/object_factory.h"

namespace tl {

void LoopbackLink::SendLocalPlayersOrders() {
    auto& queued = general.orders.myListOfOrders;
    if (queued.empty()) return;
    // Stamped for the step after the current one, and filed before the pop, which destroys the
    // order that front() refers to.
    queued.front().stepId = general.currentLockStepId + 1;
    general.orders.File(queued.front());
    queued.pop_front();
}

TestMatch::TestMatch() {
    general.listener.Add(events);
    general.lockstep = &link;
    general.GetSettings(kScreen);
    log.Clear();
}

void StartMatch(General& general, const MatchOptions& options) {
    const ManageContent& content = general.content;
    general.isNetworkGame = options.network;
    general.mapSize = options.mapSize;
    general.gameMode = &content.gameModes[options.gameMode];
    general.victoryCondition =
        options.gameMode == mode::MonsterHunt ? VictoryCondition::KillBoss : VictoryCondition::Conquest;
    general.activePlayersNr = options.activePlayers;
    general.difficulty = content.difficultyLevels[options.difficulty].multiplier;
    general.activeAIDifficultyIndex = options.aiLevel;
    general.activeAIStrength = content.aiDifficultyLevels[options.aiLevel].multiplier;
    general.selectedRace = &content.races[options.race];
    general.selectedMonsterHuntType = &content.monsterHuntTypes[options.hunt];
    general.noMoreIntro = true;
    general.isInMainMenu = false;
    general.SetSeed(options.seed);
    general.StartGame();
}

// Owners are noted first, because losing its things can cost a tract its owner, and put back last.
// They are pushed in list order but read by id, so a tract's id must be its index. Extra lives are
// ignored, or the loop that empties the list might not end.
void EmptyTheMap(General& general) {
    general.developer.ignoreLossCondition = true;
    std::vector<Player*> owners;
    for (Tract* tract : general.tracts) {
        owners.push_back(tract->owner);
        tract->contentIsCreated = true;
        tract->unsharedAiValueBudget = 0;
        std::ranges::fill(tract->maxThingsToSpawn, 0);
    }
    while (!general.allThings.empty()) general.allThings.back()->DestroyDetailed({.ignoreExtraLives = true});
    general.createThingRequests.clear();
    for (Tract* tract : general.tracts) tract->owner = owners[tract->id];
}

void TestMatch::StartEmpty(const MatchOptions& options) {
    Start(options);
    EmptyTheMap(general);
    log.Clear();
}

void TestMatch::Run(int duration) {
    // Rounds up to whole frames: Run(1000) takes 63 steps, or 1008 ms.
    for (int elapsed = 0; elapsed < duration; elapsed += kFrame) Step();
}

bool TestMatch::RunUntil(const std::function<bool()>& isDone, int limit) {
    for (int elapsed = 0; elapsed < limit && !isDone(); elapsed += kFrame) Step();
    // Asked once more, so that a success in the last step counts; the condition must bear being
    // asked twice.
    return isDone();
}

void TestMatch::Turn() {
    Run(2 * kFrame);
}

Thing& Spawn(General& general, int kindId, int slotId, V2Int position) {
    return general.factory.CreateThing(position, general.content.thingTypes[kindId],
                                       general.ClosestTractToPoint(position), *general.players[slotId],
                                       {.ignoreFreePlaceFinding = true});
}

void TestMatch::Select(std::initializer_list<const Thing*> things) {
    std::vector<ThingHandle> handles;
    for (const Thing* thing : things) handles.push_back(thing->handle);
    general.AddOrderSelect(handles, You(), false);
}

}  // namespace tl
