/*
 * Moves values between the records of a save and the live match, one pair of fields per call, in
 * whichever direction the given copier works. The types of a pair choose the copier's overload, so
 * an id on the saved side can stand for a pointer or a handle on the live side, and changing a
 * field's type can change how it is converted. Fields that take more than a copy to restore, such
 * as a thing's position or extra lives, are left to the loading and saving code.
 */
#pragma once

// Which field of the match belongs to which member of a record. Saving and loading walk the same lists, each with its
// own `copy(saved, live)`.
namespace tl {

// Loading calls this before any player, tract or thing has been made, so a field that refers to
// one of those can't be added here.
void PairMatch(auto& state, auto& general, const auto& copy) {
    copy(state.levelDuration, general.levelDuration);
    copy(state.certainVictoryDelay, general.certainVictoryDelay);
    copy(state.playerName, general.playerName);
    copy(state.aiUpdateTimers, general.ai.aiUpdateTimers);
    copy(state.aiAttackTimers, general.ai.aiAttackTimers);
    copy(state.aiSlowActionTimers, general.ai.aiSlowActionTimers);
    copy(state.gameStepId, general.gameStepId);
    copy(state.currentLockStepId, general.currentLockStepId);
    copy(state.lastAssignedThingPermaId, general.lastAssignedThingPermaId);
}

// Loading calls this before the tracts exist, so the start tract is missing here and gets filled
// in later. Researched techs are missing too, because loading gains them again one by one instead
// of copying them.
void PairPlayer(auto& data, auto& player, const auto& copy) {
    copy(data.levelsGainedEver, player.levelsGainedEver);
    copy(data.resources, player.resources);
    copy(data.resourcesHarvestedEver, player.resourcesHarvestedEver);
    copy(data.thingsOfTypeCreatedEver, player.thingsOfTypeCreatedEver);
    copy(data.thingsOfTypeFraggedEver, player.thingsOfTypeFraggedEver);
    copy(data.raceId, player.race);
}

// The owner is looked up among the players, who must exist by then. Visibility and its timer stay
// out because loading restores them last, after the things.
void PairTract(auto& data, auto& tract, const auto& copy) {
    copy(data.contentIsCreated, tract.contentIsCreated);
    copy(data.hasBeenOwnedByPlayers, tract.hasBeenOwnedByPlayers);
    copy(data.ownerId, tract.owner);
    copy(data.hasEverBeenDiscovered, tract.hasEverBeenDiscovered);
    copy(data.maxThingsToSpawn, tract.maxThingsToSpawn);
    copy(data.thingsToSpawnCooldowns, tract.thingsToSpawnCooldowns);
    copy(data.aiLastBattleEndedMoments, tract.aiLastBattleEndedMoments);
}

// Serves both a standing thing and a waiting level-up, since the two are saved in the same kind of
// record. For a thing, loading has to call this before ApplyTraitEffects.
void PairTraits(auto& data, auto& traits, const auto& copy) {
    copy(data.traitHpMaxFactor, traits.hpMaxFactor);
    copy(data.traitXpMaxFactor, traits.xpMaxFactor);
    copy(data.traitDamageFactor, traits.damageFactor);
    copy(data.traitRegenFactor, traits.regenFactor);
    copy(data.traitProfitFactor, traits.profitFactor);
    copy(data.traitFireDamageFactor, traits.fireDamageFactor);
    copy(data.traitFreezeFactorFactor, traits.freezeFactorFactor);
    copy(data.traitPoisonDamageFactor, traits.poisonDamageFactor);
    copy(data.traitTerrainPenaltyFactor, traits.terrainPenaltyFactor);
}

// Several members refer to other things by their index in the list of things, so loading calls
// this after all of them have been created. It also has to follow the traits and the boss state,
// which would otherwise move the health and experience set here.
void PairThing(auto& data, auto& thing, const auto& copy) {
    copy(data.vspeed, thing.vspeed);
    copy(data.hspeed, thing.hspeed);
    copy(data.targetThingId, thing.targetThing);
    copy(data.ignoreTargetSeekingUntilStop, thing.ignoreTargetSeekingUntilStop);
    copy(data.hp, thing.hp);
    copy(data.carringResourceTypeId, thing.carringResourceType);
    copy(data.carringResourceAmount, thing.carringResourceAmount);
    copy(data.resourceAmountTotal, thing.resourceAmountTotal);
    copy(data.coolDown, thing.coolDown);
    copy(data.nonFightActivityCoolDown, thing.nonFightActivityCoolDown);
    copy(data.regenCoolDown, thing.regenCoolDown);
    copy(data.preferredResourceId, thing.preferredResource);
    copy(data.preferredTargetThingId, thing.preferredTargetThing);
    copy(data.moveAgainToTargetTimer, thing.moveAgainToTargetTimer);
    copy(data.xp, thing.xp);
    copy(data.poisonDuration, thing.poison.duration);
    copy(data.poisonDps, thing.poison.dps);
    copy(data.lastThingThatAppliedPoisonId, thing.poison.lastThingThatApplied);
    copy(data.burnDuration, thing.burn.duration);
    copy(data.burnDps, thing.burn.dps);
    copy(data.lastThingThatAppliedBurnId, thing.burn.lastThingThatApplied);
    copy(data.freezeDuration, thing.freezeDuration);
    copy(data.freezeFactor, thing.freezeFactor);
    copy(data.seekTargetTimer, thing.seekTargetTimer);
    copy(data.beingKnockedBack, thing.beingKnockedBack);
    // Positions are saved as two separate numbers, as the records hold no vectors.
    copy(data.knockBackTargetPosX, thing.knockBackTargetPos.x);
    copy(data.knockBackTargetPosY, thing.knockBackTargetPos.y);
    copy(data.haveBeenStandingTime, thing.haveBeenStandingTime);
    copy(data.sleepingUntil, thing.sleepingUntil);
    copy(data.passiveIncomeCoolDown, thing.passiveIncomeCoolDown);
    copy(data.seekTargetsInConnectedTractId, thing.seekTargetsInConnectedTract);
    // Stays with the thing across saves, unlike the id of its record, which is just its place in
    // the list at the time of saving.
    copy(data.permaId, thing.permaId);
    copy(data.playerThatAppliedBurnOrPoisonId, thing.playerThatAppliedBurnOrPoison);
    copy(data.idleTime, thing.idleTime);
    copy(data.extraLevelsGained, thing.extraLevelsGained);
}

// A level-up destroys a thing at once and makes its next level in the following step. A save that falls between the
// two keeps the request. There, `resourceAmountTotal` is what has been used up.
void PairLevelUp(auto& data, auto& request, const auto& copy) {
    copy(data.x, request.pos.x);
    copy(data.y, request.pos.y);
    copy(data.thingTypeId, request.thingType);
    copy(data.tractId, request.tract);
    copy(data.playerId, request.player);
    // Belongs to the thing that the level-up has already destroyed.
    copy(data.permaId, request.preLevelUpPermaId);
    copy(data.isBoss, request.makeBoss);
    copy(data.resourceAmountTotal, request.usedUpResources);
    // An amount still to be granted to the new thing, as is the experience below, where PairThing
    // and its callers deal with what a thing already has.
    copy(data.extraLives, request.gainExtraLives);
    copy(data.xp, request.gainXp);
    // The traits are dereferenced, so the request must hold some before this call. Loading puts in
    // default ones first.
    PairTraits(data, *request.traits, copy);
}

}  // namespace tl
