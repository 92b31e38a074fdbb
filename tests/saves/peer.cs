// An independent reader and writer of the save and replay files.
//
//     peer IN DUMP OUT
//
// It reads IN with the runtime's BinaryFormatter, lists every value in DUMP and writes the graph to OUT.
// The classes stand for the format: keep them apart from the game's own lists of members.

using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] public class GameState {
    public int levelDuration, difficulty, mapSize;
    public List<int> startPositionsX, startPositionsY;
    public int bossTractId;
    public float cameraDistance, cameraX, cameraY, cameraZ;
    public int certainVictoryDelay;
    public string playerName;
    public int victoryCondition, activePlayersNr, activeAIStrength;
    public List<int> aiUpdateTimers, aiAttackTimers, aiSlowActionTimers;
    public int localControlledPlayerId, gameStepId, currentLockStepId, lastAssignedThingPermaId;
    public uint seed;
    public int selectedMonsterHuntTypeId, gameModeId, localControlledPlayerRaceId;
    public List<int> controlGroup0Ids, controlGroup1Ids, controlGroup2Ids, controlGroup3Ids, controlGroup4Ids,
        controlGroup5Ids, controlGroup6Ids, controlGroup7Ids, controlGroup8Ids, controlGroup9Ids;
    public List<ThingData> thingDatas;
    public List<TractData> tractDatas;
    public List<ArrowData> arrowDatas;
    public List<ConnectionData> connectionDatas;
    public List<PlayerData> playerDatas;
#if OPTIONAL_MEMBERS
    public List<ThingData> levelUpDatas;
#endif
}

[Serializable] public class PlayerData {
    public int id, levelsGainedEver, startTractId;
    public List<int> resources, resourcesHarvestedEver, thingsOfTypeCreatedEver, thingsOfTypeFraggedEver,
        techTypeIsResearched;
#if OPTIONAL_MEMBERS
    public int raceId;
    public List<int> thingTypeHasBeenBuilt;
#endif
}

[Serializable] public class TractData {
    public int id, x, y, isVisible, contentIsCreated, reUnDiscoverTimer;
    public List<int> connectedTractsIds, connectedTractDirections, connectionsIds;
    public int terrainTypeId, difficulty, richness;
    public List<int> hasBeenOwnedByPlayers;
    public int ownerId, hasEverBeenDiscovered;
    public List<int> maxThingsToSpawn, thingsToSpawnCooldowns, aiLastBattleEndedMoments;
}

[Serializable] public class ConnectionData {
    public int id, x, y, tract1Id, tract2Id, thingId;
}

[Serializable] public class ThingData {
    public int id, x, y, thingTypeId, vspeed, hspeed, targetThingId, ignoreTargetSeekingUntilStop, facingDirection;
    public float visualRotation, visualScale, targetVisualScale;
    public int hp, tractId, carringResourceTypeId, carringResourceAmount, resourceAmountTotal, playerId,
        wallPointTractAreaToSplit, coolDown, nonFightActivityCoolDown, regenCoolDown, preferredResourceId,
        preferredTargetThingId;
    public List<int> movementListX, movementListY;
    public int moveAgainToTargetTimer, xp, poisonDuration, poisonDps, lastThingThatAppliedPoisonId, burnDuration,
        burnDps, lastThingThatAppliedBurnId, freezeDuration, freezeFactor, seekTargetTimer, isBoss, extraLives,
        beingKnockedBack, knockBackTargetPosX, knockBackTargetPosY, transportingThingId;
    public List<int> noTargetSpawnedThingsIds;
    public int haveBeenStandingTime, sleepingUntil, passiveIncomeCoolDown, traitHpMaxFactor, traitXpMaxFactor,
        traitDamageFactor, traitRegenFactor, traitProfitFactor, traitFireDamageFactor, traitFreezeFactorFactor,
        traitPoisonDamageFactor, traitTerrainPenaltyFactor, certainPosX, certainPosY, certainPosIsSet,
        seekTargetsInConnectedTractId, permaId, playerThatAppliedBurnOrPoisonId, idleTime, extraLevelsGained;
}

[Serializable] public class ArrowData {
    public int id, x, y, thingTypeId, vspeed, hspeed, targetPosX, targetPosY, targetThingId, tractId, playerId,
        shootingThingId;
}

[Serializable] public class Replay {
    public uint seed;
    public int mapSize, difficulty, activeAIStrength, activePlayersNr, victoryCondition, lastGameStep;
    public Order[] orders;
    public CheckSum[] gameStepCheckSums;
#if OPTIONAL_MEMBERS
    public int localControlledPlayerRaceId, gameModeId, selectedMonsterHuntTypeId, gameStepsPerLockstep, slowTimer;
    public List<int> recruitingDate, startRewards, dTimes, rewardSteps, rewardResourceTypeIds, rewardThingTypeIds,
        rewardAmounts, rewardPositionsX, rewardPositionsY;
#endif
}

[Serializable] public class Order {
    public int stepId, playerNetId;
    public byte orderType;
    public int i1, i2;
    public byte b;
    public int xTimesK, yTimesK;
    public int[] ids;
    public int gamestepItWasReceived, networkAverage, runtimeAverage;
}

[Serializable] public class CheckSum {
    public General general;
    public int sum;
    public string str;
    public int gameStepId;
}

[Serializable] public class General {}

static class Peer {
    static string Describe(object value) {
        if (value == null) return "null";
        if (value is float number) return "Single " + BitConverter.ToInt32(BitConverter.GetBytes(number), 0);
        if (value is int[] array) return "Array " + string.Join(",", array);
        if (value is List<int> list) {
            // Room to spare, as a list that has grown has it.
            list.Capacity += 3;
            return "List " + string.Join(",", list);
        }
        if (value is IList records) return "Records " + records.Count;
        return value.GetType().Name + " " + value;
    }

    static void Dump(TextWriter output, string prefix, object record) {
        foreach (var field in record.GetType().GetFields()) {
            object value = field.GetValue(record);
            output.WriteLine(prefix + field.Name + " " + Describe(value));
            var records = value as IList;
            if (records == null || value is IList<int>) continue;
            for (int i = 0; i < records.Count; ++i) {
                if (records[i] != null) Dump(output, $"{prefix}{field.Name}[{i}].", records[i]);
            }
        }
    }

    static void Main(string[] paths) {
        object root;
        using (var input = File.OpenRead(paths[0])) root = new BinaryFormatter().Deserialize(input);
        using (var dump = File.CreateText(paths[1])) Dump(dump, "", root);
        using (var output = File.Create(paths[2])) new BinaryFormatter().Serialize(output, root);
    }
}
