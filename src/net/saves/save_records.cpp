/*
 * Lists, for each record of a save file, the members that go into it. Each ListMembers hands its
 * fields to the given nrbf::Members one after another; nothing here reads or writes bytes itself.
 * GameState is the root, and its lists of things, tracts, arrows, connections and players bring in
 * the other records. A field that is declared in the header but not listed here does not become
 * part of the file. In PlayerData and GameState, OptionalFromHere parts the members a file must
 * have from those it may lack.
 */
#include "net/saves/save_records.h"

#include "net/nrbf/nrbf.h"

namespace tl {
namespace {

// The groups are elements of one array in GameState, so they have no field names of their own to
// list. The place of a name is the number of its group: kControlGroupNames[3] is
// "controlGroup3Ids". A smaller kControlGroupCount fails to compile here, but a larger one
// compiles and leaves the added names empty, so the list has to grow with it.
constexpr std::array<std::string_view, kControlGroupCount> kControlGroupNames{
    "controlGroup0Ids", "controlGroup1Ids", "controlGroup2Ids", "controlGroup3Ids", "controlGroup4Ids",
    "controlGroup5Ids", "controlGroup6Ids", "controlGroup7Ids", "controlGroup8Ids", "controlGroup9Ids"};

}  // namespace

void PlayerData::ListMembers(nrbf::Members& members) {
    NRBF_MEMBER(id);
    NRBF_MEMBER(levelsGainedEver);
    NRBF_MEMBER(startTractId);
    NRBF_MEMBER(resources);
    NRBF_MEMBER(resourcesHarvestedEver);
    NRBF_MEMBER(thingsOfTypeCreatedEver);
    NRBF_MEMBER(thingsOfTypeFraggedEver);
    NRBF_MEMBER(techTypeIsResearched);
    // Holds for what is listed after it: raceId and thingTypeHasBeenBuilt may be missing, while
    // the eight members above must be there. A member added later belongs below this line, or
    // files written without it would lack something required.
    members.OptionalFromHere();
    NRBF_MEMBER(raceId);
    NRBF_MEMBER(thingTypeHasBeenBuilt);
}

void TractData::ListMembers(nrbf::Members& members) {
    NRBF_MEMBER(id);
    NRBF_MEMBER(x);
    NRBF_MEMBER(y);
    NRBF_MEMBER(isVisible);
    NRBF_MEMBER(contentIsCreated);
    NRBF_MEMBER(reUnDiscoverTimer);
    NRBF_MEMBER(connectedTractsIds);
    NRBF_MEMBER(connectedTractDirections);
    NRBF_MEMBER(connectionsIds);
    NRBF_MEMBER(terrainTypeId);
    NRBF_MEMBER(difficulty);
    NRBF_MEMBER(richness);
    NRBF_MEMBER(hasBeenOwnedByPlayers);
    NRBF_MEMBER(ownerId);
    NRBF_MEMBER(hasEverBeenDiscovered);
    NRBF_MEMBER(maxThingsToSpawn);
    NRBF_MEMBER(thingsToSpawnCooldowns);
    NRBF_MEMBER(aiLastBattleEndedMoments);
}

void ConnectionData::ListMembers(nrbf::Members& members) {
    NRBF_MEMBER(id);
    NRBF_MEMBER(x);
    NRBF_MEMBER(y);
    NRBF_MEMBER(tract1Id);
    NRBF_MEMBER(tract2Id);
    NRBF_MEMBER(thingId);
}

// This record has no optional part, so a new member listed here would be demanded of files that
// were written without it. The one list serves both the thingDatas and the levelUpDatas of
// GameState.
void ThingData::ListMembers(nrbf::Members& members) {
    NRBF_MEMBER(id);
    NRBF_MEMBER(x);
    NRBF_MEMBER(y);
    NRBF_MEMBER(thingTypeId);
    NRBF_MEMBER(vspeed);
    NRBF_MEMBER(hspeed);
    NRBF_MEMBER(targetThingId);
    NRBF_MEMBER(ignoreTargetSeekingUntilStop);
    NRBF_MEMBER(facingDirection);
    NRBF_MEMBER(visualRotation);
    NRBF_MEMBER(visualScale);
    NRBF_MEMBER(targetVisualScale);
    NRBF_MEMBER(hp);
    NRBF_MEMBER(tractId);
    // The spelling is part of the member's name in the file, so it has to stay as it is.
    NRBF_MEMBER(carringResourceTypeId);
    NRBF_MEMBER(carringResourceAmount);
    NRBF_MEMBER(resourceAmountTotal);
    NRBF_MEMBER(playerId);
    NRBF_MEMBER(wallPointTractAreaToSplit);
    NRBF_MEMBER(coolDown);
    NRBF_MEMBER(nonFightActivityCoolDown);
    NRBF_MEMBER(regenCoolDown);
    NRBF_MEMBER(preferredResourceId);
    NRBF_MEMBER(preferredTargetThingId);
    NRBF_MEMBER(movementListX);
    NRBF_MEMBER(movementListY);
    NRBF_MEMBER(moveAgainToTargetTimer);
    NRBF_MEMBER(xp);
    NRBF_MEMBER(poisonDuration);
    NRBF_MEMBER(poisonDps);
    NRBF_MEMBER(lastThingThatAppliedPoisonId);
    NRBF_MEMBER(burnDuration);
    NRBF_MEMBER(burnDps);
    NRBF_MEMBER(lastThingThatAppliedBurnId);
    NRBF_MEMBER(freezeDuration);
    NRBF_MEMBER(freezeFactor);
    NRBF_MEMBER(seekTargetTimer);
    NRBF_MEMBER(isBoss);
    NRBF_MEMBER(extraLives);
    NRBF_MEMBER(beingKnockedBack);
    NRBF_MEMBER(knockBackTargetPosX);
    NRBF_MEMBER(knockBackTargetPosY);
    NRBF_MEMBER(transportingThingId);
    NRBF_MEMBER(noTargetSpawnedThingsIds);
    NRBF_MEMBER(haveBeenStandingTime);
    NRBF_MEMBER(sleepingUntil);
    NRBF_MEMBER(passiveIncomeCoolDown);
    NRBF_MEMBER(traitHpMaxFactor);
    NRBF_MEMBER(traitXpMaxFactor);
    NRBF_MEMBER(traitDamageFactor);
    NRBF_MEMBER(traitRegenFactor);
    NRBF_MEMBER(traitProfitFactor);
    NRBF_MEMBER(traitFireDamageFactor);
    NRBF_MEMBER(traitFreezeFactorFactor);
    NRBF_MEMBER(traitPoisonDamageFactor);
    NRBF_MEMBER(traitTerrainPenaltyFactor);
    NRBF_MEMBER(certainPosX);
    NRBF_MEMBER(certainPosY);
    NRBF_MEMBER(certainPosIsSet);
    NRBF_MEMBER(seekTargetsInConnectedTractId);
    NRBF_MEMBER(permaId);
    NRBF_MEMBER(playerThatAppliedBurnOrPoisonId);
    NRBF_MEMBER(idleTime);
    NRBF_MEMBER(extraLevelsGained);
}

void ArrowData::ListMembers(nrbf::Members& members) {
    NRBF_MEMBER(id);
    NRBF_MEMBER(x);
    NRBF_MEMBER(y);
    NRBF_MEMBER(thingTypeId);
    NRBF_MEMBER(vspeed);
    NRBF_MEMBER(hspeed);
    NRBF_MEMBER(targetPosX);
    NRBF_MEMBER(targetPosY);
    NRBF_MEMBER(targetThingId);
    NRBF_MEMBER(tractId);
    NRBF_MEMBER(playerId);
    NRBF_MEMBER(shootingThingId);
}

void GameState::ListMembers(nrbf::Members& members) {
    NRBF_MEMBER(levelDuration);
    NRBF_MEMBER(difficulty);
    NRBF_MEMBER(mapSize);
    NRBF_MEMBER(startPositionsX);
    NRBF_MEMBER(startPositionsY);
    NRBF_MEMBER(bossTractId);
    NRBF_MEMBER(cameraDistance);
    NRBF_MEMBER(cameraX);
    NRBF_MEMBER(cameraY);
    NRBF_MEMBER(cameraZ);
    NRBF_MEMBER(certainVictoryDelay);
    NRBF_MEMBER(playerName);
    NRBF_MEMBER(victoryCondition);
    NRBF_MEMBER(activePlayersNr);
    NRBF_MEMBER(activeAIStrength);
    NRBF_MEMBER(aiUpdateTimers);
    NRBF_MEMBER(aiAttackTimers);
    NRBF_MEMBER(aiSlowActionTimers);
    NRBF_MEMBER(localControlledPlayerId);
    NRBF_MEMBER(gameStepId);
    NRBF_MEMBER(currentLockStepId);
    NRBF_MEMBER(lastAssignedThingPermaId);
    NRBF_MEMBER(seed);
    NRBF_MEMBER(selectedMonsterHuntTypeId);
    NRBF_MEMBER(gameModeId);
    NRBF_MEMBER(localControlledPlayerRaceId);
    // Each group becomes a member of its own: for k = 0, controlGroupIds[0] goes in as
    // controlGroup0Ids. The file has no member called controlGroupIds.
    for (int k = 0; k < kControlGroupCount; ++k) members.Add(kControlGroupNames[k], controlGroupIds[k]);
    NRBF_MEMBER(thingDatas);
    NRBF_MEMBER(tractDatas);
    NRBF_MEMBER(arrowDatas);
    NRBF_MEMBER(connectionDatas);
    NRBF_MEMBER(playerDatas);
    // The control groups and the five lists of records come before this mark and are thus
    // required. Only levelUpDatas may be missing.
    members.OptionalFromHere();
    NRBF_MEMBER(levelUpDatas);
}

}  // namespace tl
