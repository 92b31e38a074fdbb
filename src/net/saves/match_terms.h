/*
 * Copies the terms of a match from the running game into a record and back. What the game holds as
 * pointers into the catalogue is stored as ids and looked up again on the way in, so a term added
 * to one function needs its counterpart in the other.
 */
#pragma once

#include "content/manage_content.h"
#include "core/general.h"
#include "core/level_lookup.h"

// The terms of a match that a save and a replay both hold, under the same names.
namespace tl {

// The game mode, the hunt and the local player with its race must be set, as their ids are read
// through pointers.
void NoteTerms(auto& record, const General& general) {
    record.seed = general.seed;
    record.mapSize = general.mapSize;
    record.difficulty = general.difficulty;
    record.activeAIStrength = general.activeAIStrength;
    record.activePlayersNr = general.activePlayersNr;
    record.victoryCondition = static_cast<int>(general.victoryCondition);
    record.gameModeId = general.gameMode->id;
    record.selectedMonsterHuntTypeId = general.selectedMonsterHuntType->id;
    record.localControlledPlayerRaceId = general.locallyControlledPlayer->race->id;
}

// Only for a record that FindFault has passed: the ids index the catalogue unchecked.
void AdoptTerms(General& general, const auto& record) {
    const ManageContent& content = general.content;
    general.seed = record.seed;
    general.mapSize = record.mapSize;
    general.difficulty = record.difficulty;
    general.activeAIStrength = record.activeAIStrength;
    general.activeAIDifficultyIndex = *AiDifficultyLevelIdFromMultiplier(content, record.activeAIStrength);
    general.activePlayersNr = record.activePlayersNr;
    general.victoryCondition = static_cast<VictoryCondition>(record.victoryCondition);
    general.gameMode = &content.gameModes[record.gameModeId];
    general.selectedMonsterHuntType = &content.monsterHuntTypes[record.selectedMonsterHuntTypeId];
    general.selectedRace = &content.races[record.localControlledPlayerRaceId];
    general.noMoreIntro = true;
}

}  // namespace tl
