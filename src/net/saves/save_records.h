/*
 * Holds a whole match as plain values, to be written to a save file or to rebuild a match from
 * one. GameState is the root and owns its lists of records by value. Nothing in here points at
 * live objects, as the records name each other by number. Each record has a class name, a
 * ListMembers that hands its fields to the NRBF code, and a comparison. Saving fills a GameState
 * from the running match, checks it and writes it, and on a load it rebuilds the match from the
 * one that was read.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/control_group_lists.h"

// The records of a save file. They refer to things, tracts, corridors and players by their place in the match's list,
// and to the catalogues by id. Files in the players' hands rely on every name and type here.
namespace tl {

namespace nrbf {
// The signatures below only take a reference to it, so a declaration is enough, and those who
// include this header do not pull in the NRBF code.
class Members;
}

// Ids are places in a list and 0 is the first place, so "none" needs a value that no place can
// have. The replay tapes use it too, to tell a reward of resources from a reward of things.
inline constexpr int kNoId = -1;
inline constexpr int kCountdownOff = -999;

struct PlayerData {
    // Kept apart from the name of the C++ type, so renaming the struct leaves this text alone. It
    // is static and hence no part of the comparison.
    static constexpr std::string_view kClassName = "PlayerData";

    // Not const, so a record held by const reference cannot be listed. It has to be copied or
    // moved first, as Save does when it moves its state into nrbf::Write.
    void ListMembers(nrbf::Members& members);
    // Goes field by field in the order of declaration, and through lists entry by entry. The same
    // entries in another order make the records differ, and a new field is compared without
    // further work.
    bool operator==(const PlayerData&) const = default;

    int id = 0;
    int levelsGainedEver = 0;
    int startTractId = 0;
    std::vector<int> resources;
    std::vector<int> resourcesHarvestedEver;
    std::vector<int> thingsOfTypeCreatedEver;
    std::vector<int> thingsOfTypeFraggedEver;
    std::vector<int> techTypeIsResearched;

    // A file may lack these.
    int raceId = kNoId;
    std::vector<int> thingTypeHasBeenBuilt;
};

struct TractData {
    static constexpr std::string_view kClassName = "TractData";

    void ListMembers(nrbf::Members& members);
    bool operator==(const TractData&) const = default;

    int id = 0;
    int x = 0;
    int y = 0;
    // An int, like the other yes-or-no members of these records. Files rely on the type, so it
    // cannot simply become a bool.
    int isVisible = 0;
    int contentIsCreated = 0;
    int reUnDiscoverTimer = 0;
    std::vector<int> connectedTractsIds;
    std::vector<int> connectedTractDirections;
    std::vector<int> connectionsIds;
    int terrainTypeId = 0;
    int difficulty = 0;
    int richness = 0;
    std::vector<int> hasBeenOwnedByPlayers;
    int ownerId = 0;
    int hasEverBeenDiscovered = 0;
    std::vector<int> maxThingsToSpawn;
    std::vector<int> thingsToSpawnCooldowns;
    std::vector<int> aiLastBattleEndedMoments;
};

struct ConnectionData {
    static constexpr std::string_view kClassName = "ConnectionData";

    void ListMembers(nrbf::Members& members);
    bool operator==(const ConnectionData&) const = default;

    int id = 0;
    int x = 0;
    int y = 0;
    int tract1Id = 0;
    int tract2Id = 0;
    int thingId = kNoId;  // a gate, which no corridor has
};

// The facing, the rotation and the scales are the same for every thing.
struct ThingData {
    static constexpr std::string_view kClassName = "ThingData";

    void ListMembers(nrbf::Members& members);
    // The three floats are compared exactly, with no tolerance, and a NaN in one of them makes a
    // record unequal even to itself.
    bool operator==(const ThingData&) const = default;

    int id = 0;
    int x = 0;
    int y = 0;
    int thingTypeId = 0;
    int vspeed = 0;
    int hspeed = 0;
    int targetThingId = kNoId;
    int ignoreTargetSeekingUntilStop = 0;
    int facingDirection = 1;
    float visualRotation = 0;
    float visualScale = 1;
    float targetVisualScale = 1;
    int hp = 0;
    int tractId = 0;
    int carringResourceTypeId = kNoId;
    int carringResourceAmount = 0;
    int resourceAmountTotal = 0;
    int playerId = 0;
    int wallPointTractAreaToSplit = kNoId;
    int coolDown = 0;
    int nonFightActivityCoolDown = 0;
    int regenCoolDown = 0;
    int preferredResourceId = 0;
    int preferredTargetThingId = kNoId;
    std::vector<int> movementListX;
    std::vector<int> movementListY;
    int moveAgainToTargetTimer = 0;
    int xp = 0;
    int poisonDuration = 0;
    int poisonDps = 0;
    int lastThingThatAppliedPoisonId = kNoId;
    int burnDuration = 0;
    int burnDps = 0;
    int lastThingThatAppliedBurnId = kNoId;
    int freezeDuration = 0;
    int freezeFactor = 0;
    int seekTargetTimer = 0;
    int isBoss = 0;
    int extraLives = 0;
    int beingKnockedBack = 0;
    int knockBackTargetPosX = 0;
    int knockBackTargetPosY = 0;
    int transportingThingId = kNoId;
    std::vector<int> noTargetSpawnedThingsIds;
    int haveBeenStandingTime = 0;
    int sleepingUntil = 0;
    int passiveIncomeCoolDown = 0;
    int traitHpMaxFactor = 0;
    int traitXpMaxFactor = 0;
    int traitDamageFactor = 0;
    int traitRegenFactor = 0;
    int traitProfitFactor = 0;
    int traitFireDamageFactor = 0;
    int traitFreezeFactorFactor = 0;
    int traitPoisonDamageFactor = 0;
    int traitTerrainPenaltyFactor = 0;
    int certainPosX = 0;
    int certainPosY = 0;
    int certainPosIsSet = 0;
    int seekTargetsInConnectedTractId = kNoId;
    int permaId = 0;
    int playerThatAppliedBurnOrPoisonId = kNoId;
    int idleTime = 0;
    int extraLevelsGained = 0;
};

// Written, but never brought back.
struct ArrowData {
    static constexpr std::string_view kClassName = "ArrowData";

    void ListMembers(nrbf::Members& members);
    bool operator==(const ArrowData&) const = default;

    int id = 0;
    int x = 0;
    int y = 0;
    int thingTypeId = 0;
    int vspeed = 0;
    int hspeed = 0;
    int targetPosX = 0;
    int targetPosY = 0;
    int targetThingId = 0;
    int tractId = 0;
    int playerId = 0;
    int shootingThingId = 0;
};

// The root of a save file.
struct GameState {
    static constexpr std::string_view kClassName = "GameState";

    void ListMembers(nrbf::Members& members);
    bool operator==(const GameState&) const = default;

    int levelDuration = 0;
    int difficulty = 0;
    int mapSize = 0;
    std::vector<int> startPositionsX;
    std::vector<int> startPositionsY;
    int bossTractId = 0;
    float cameraDistance = 0;
    float cameraX = 0;
    float cameraY = 0;
    float cameraZ = -10;
    int certainVictoryDelay = 0;
    std::string playerName;
    int victoryCondition = 0;
    int activePlayersNr = 0;
    int activeAIStrength = 0;
    std::vector<int> aiUpdateTimers;
    std::vector<int> aiAttackTimers;
    std::vector<int> aiSlowActionTimers;
    int localControlledPlayerId = 0;
    int gameStepId = 0;
    int currentLockStepId = 0;
    int lastAssignedThingPermaId = 0;
    // Unsigned, unlike the other whole numbers of this record: a seed such as 3000000000 fits
    // here, but not in a 32-bit int. The seed of Replay has the same type.
    std::uint32_t seed = 0;
    int selectedMonsterHuntTypeId = 0;
    int gameModeId = 0;
    int localControlledPlayerRaceId = 0;
    // One list for each group, at the group's number. ListMembers stores them as separate members,
    // since the array as a whole has no counterpart in the file.
    std::array<std::vector<int>, kControlGroupCount> controlGroupIds;
    std::vector<ThingData> thingDatas;
    std::vector<TractData> tractDatas;
    std::vector<ArrowData> arrowDatas;
    std::vector<ConnectionData> connectionDatas;
    std::vector<PlayerData> playerDatas;

    // A file may lack these.
    std::vector<ThingData> levelUpDatas;  // the next levels of things that levelled up in the last step
};

}  // namespace tl
