#pragma once

#include <string>
#include <vector>

namespace tl {

struct PropType;
struct ThingType;

namespace terrain {
inline constexpr int SunnyForest = 0;
inline constexpr int FishyLake = 1;
inline constexpr int Desert = 2;
inline constexpr int DarkForest = 3;
inline constexpr int Snow = 4;
inline constexpr int RedPlains = 5;
inline constexpr int PumpkinField = 6;
inline constexpr int JungleLair = 7;
inline constexpr int WaverSnow = 8;
inline constexpr int GoblinLand = 9;
inline constexpr int BarbarianDesert = 10;
inline constexpr int GhostForest = 11;
inline constexpr int MushroomForest = 12;
inline constexpr int RuinsLake = 13;
inline constexpr int ZombieSwamp = 14;
inline constexpr int FrogSwamp = 15;
inline constexpr int DeadlyForest = 16;
inline constexpr int GoblinWasteland = 17;
inline constexpr int AcidPool = 18;
inline constexpr int SleepyGolemPlains = 19;
inline constexpr int DerodaDarkForest = 20;
inline constexpr int SudogarRedPlains = 21;
inline constexpr int AxeDesert = 22;
inline constexpr int DragonJungle = 23;
inline constexpr int MagicSnow = 24;
inline constexpr int VampireBall = 25;
inline constexpr int CavalryBall = 26;
inline constexpr int TowerLake = 27;
inline constexpr int PriestHideout = 28;
inline constexpr int Autumn = 29;
inline constexpr int GuardGarden = 30;
inline constexpr int DragonLake = 31;
inline constexpr int VoidBall = 32;
inline constexpr int HugeGoblinCouncil = 33;
inline constexpr int InfestedMaidForest = 34;
inline constexpr int CrossbowBall = 35;
inline constexpr int BanterBall = 36;
inline constexpr int AngryBoulderPlains = 37;
inline constexpr int ElvenAutumn = 38;
}  // namespace terrain

enum class AmbientSound { Forest, Desert, Lake, Snow };

// Some of what lives or grows on a terrain. The set is used when a draw from 0 to `rarityOfThisSet` is at most 1000.
struct SpawnSet {
    const ThingType* thingType = nullptr;
    int countMin = 0;
    int countMax = 0;
    int rarityOfThisSet = 1000;
};

// A kind of landscape: how it looks, how it slows those who cross it, and what is found on it.
struct TerrainType {
    int id = 0;
    std::string name;
    std::string technicalName;  // names its pictures and props, which several terrains share
    AmbientSound ambientSoundType = AmbientSound::Forest;

    bool isWater = false;
    bool isGround = true;
    int nativeSpeedFactor = 1000;
    int penaltySpeedFactor = 300;
    int poisonDps = 0;
    int poisonDuration = -1;  // -1 where the ground is harmless

    bool onlyBossTracts = false;
    int minTractDifficultyToSpawnIn = 0;
    int rarity = 0;  // inverse odds in thousandths; up to 1000 it is always accepted

    bool canBeAiStart = false;  // a neutral side may build a camp here
    int aiFaction = 0;          // the recipe of that camp: 0, 1 or 2
    int aiIdealWorkerCount = 7;
    int aiFoodPotency = 1;

    bool everyBodySleepsInitially = false;
    std::vector<SpawnSet> spawnSets;  // in the order in which they spend the tract's budget

    std::vector<const PropType*> propTypesSpot;
    std::vector<const PropType*> propTypesUltraCommon;
    std::vector<const PropType*> propTypesCommon;
    std::vector<const PropType*> propTypesCommonStanding;
    std::vector<const PropType*> propTypesRare;
    std::vector<const PropType*> propTypesRareStanding;
    int rarePropsMax = 1;
    int rareStandingPropsMin = 0;
    int rareStandingPropsMax = 1;
};

}  // namespace tl
