#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/resource_type.h"
#include "content/thing_codes.h"
#include "content/tuning.h"

namespace tl {

struct DLCType;
struct TechType;

// One kind of thing: unit, building, resource node, wall or pickup. Filled at start-up and only read during a match.
//
// Hit points, damage and experience are in thousandths, distances in map units, durations in milliseconds of game
// time, and factors and multipliers per mille.
struct ThingType {
    using List = std::vector<const ThingType*>;

    // Stands in a field until start-up works the value out from the others.
    static constexpr int kDerived = -1;
    static constexpr std::string_view kBlankName = "A thing";
    static constexpr std::string_view kBlankTechnicalName = "a_thing";
    // The still picture and two frames. The art is drawn to this count, because attack timing follows from it.
    static constexpr int kAttackImageCount = 3;

    // An id that no kind uses. Asks the technical name, which no translation touches.
    bool IsBlank() const { return technicalName == kBlankTechnicalName; }
    bool IsRanged() const { return range > kMeleeRange; }
    bool IsFullTimeWorker() const { return isWorker && !isHalfTimeWorker; }
    bool IsSpawner() const { return !noTargetSpawnThingTypes.empty(); }
    int Worth() const { return std::max(aiValue, richnessValue); }
    bool HasAttackFrames() const { return !attackAnimationFrameDurations.empty(); }

    // Identity
    int id = 0;
    std::string technicalName{kBlankTechnicalName};  // forms phrase keys and picture names
    std::string name{kBlankName};
    std::string description;
    std::vector<const DLCType*> inDLCs;

    // Role
    bool isMobile = false;
    bool canAttack = false;
    bool canBeAttacked = false;
    bool isWorker = false;
    bool isHalfTimeWorker = false;  // a worker that also seeks fights
    bool isBuilding = false;
    bool isWall = false;
    bool isDropOff = false;
    bool isHarvestable = false;
    bool isDummy = false;  // never counts as hostile, and is attacked only on orders
    bool isMysteryBox = false;
    bool isSpell = false;
    bool isTransporter = false;
    bool isThingLauncher = false;  // throws what it transports
    bool bossOnly = false;
    bool ownerIsTractOwner = false;
    std::optional<int> alwaysForOwner;  // the player slot that gets every new one

    // Body
    int hp = 1000;
    int armor = 0;
    int naturalRegen = 500;  // each second
    int extraLives = 0;
    int extraLivesFromPreviousLevels = 0;  // left out of a tract's strength
    bool canBeHealed = true;
    int beingKnockbackedFactor = 1000;
    int poisonDamageFactor = 1000;
    int fireDamageFactor = 1000;
    int freezeAplicabilityFactor = 1000;

    // Movement
    int speed = 30;  // map units in a sixtieth of a second
    int speedUpFactor = 1000;
    Walking groundWalkingType = Walking::Native;
    Walking waterWalkingType = Walking::Slowed;
    bool isWanderingInsideTract = false;
    bool isWanderingBetweenTracts = false;
    int pathFindingPenalty = 0;  // what a path through its gate costs other players

    // Attack
    int damage = 5000;
    int coolDown = 600;
    int range = kMeleeRange;
    int splashRadius = 0;
    int lineAttackRadius = 0;  // around the projectile, all along its flight
    bool splashDealsDamagesAllies = false;
    int knockBackDistance = 150;
    int damageFactorToArmored = 1000;
    int actualAttackFrame = 2;  // the attack image on which the blow lands

    // What its hits do besides damage
    int poisonDps = 0;
    int poisonDuration = 0;
    int burnDps = 0;
    int burnDuration = 0;
    int freezeFactor = 1000;
    int freezeDuration = 0;
    int stun = 0;
    int stunChance = 1000;
    int targetSleepDuration = 0;
    int lifeStealFactor = 0;
    int stealFactor = 0;                             // resources from a kill, as a share of the victim's aiValue
    const ThingType* fragCreateThingType = nullptr;  // rises from the corpses of its victims
    int fragCreateThingAmount = 1;

    // Projectile
    int projectileCount = 1;
    int accuracyLack = 55;  // scatter, per mille of the distance
    int arrowSpeed = 200;
    int arrowOffY = 0;
    std::string_view arrowSprite = picture::None;
    ArrowTrail arrowParticles = ArrowTrail::None;
    std::optional<float> arrowRotateSpeed;
    std::optional<float> arrowScaleSpeed;
    bool arrowHasShadow = false;
    int arrowFadeoutDuration = 100;  // below 2, a spent projectile leaves nothing behind
    int gravityFactor = 1000;        // height of the drawn arc

    // Healing, raising and auras
    int healAmount = 0;
    int nonFightActivityCoolDown = 2000;
    bool isNecromancer = false;
    List necromancyTargets;
    const ThingType* necromancyResult = nullptr;
    int necromancyResultsNr = 1;
    int tractRegenFactor = 1000;
    int tractCoolDownFactor = 1000;

    // Spawning and rallying
    List noTargetSpawnThingTypes;
    std::optional<int> noTargetWorkCooldown;
    int noTargetSpawnCount = 1;
    int noTargetSpawnCountMaxPerTract = 5;
    bool noTargetSpawnConsidersThingsInConnectedTracts = false;
    int groupId = 0;  // whose rally calls it answers
    std::optional<int> rallyToMeGroupId;
    std::optional<int> rallyToMeCoolDown;

    // Economy
    const ResourceType* resourceType = nullptr;
    int resourceAmountTotal = 150;
    int resourceAmountPerHarvest = 5 * kHarvestingMultiplier;
    int workerProfitMultiplier = 1000;
    int dropOffMultiplier = 1000;
    ResourceAmounts passiveIncomes{};
    std::optional<int> passiveIncomeCoolDown;

    // Lifetime and death
    bool putSleepingInitially = false;
    std::optional<int> unSpawnDelay;  // it vanishes this long after its creation
    int aiUnspawnDelayFactor = 1;     // a plain multiplier, for computer players
    std::optional<int> reSpawnDelay;  // its tract grows a lost one back
    bool canCreateDeadThing = true;
    const ThingType* dropsThingType = nullptr;
    int dropsThingAmount = 1;
    int givesExtraLivesToFragger = 0;
    DeathEffect effectOnFragger = DeathEffect::None;
    int effectOnFraggerParameter1 = 0;               // the explosion's damage, or the healing
    int effectOnFraggerParameter2 = 0;               // the explosion's radius
    List effectOnFraggerThingTypes;                  // tried from the last to the first
    std::vector<int> effectOnFraggerOddsForNotThis;  // each is taken when a draw below its odds is at most 9
    AltarType altarType = AltarType::None;

    // Levels
    int level = 1;
    int xpToNextLevel = 100000;
    const ThingType* nextLevelThingType = nullptr;
    int periodicXpGain = 0;     // each second
    int xpForFight = kDerived;  // for each hit on it
    int xpForFrag = kDerived;

    // Worth, to the map generator and the computer players
    int aiValue = kDerived;
    int richnessValue = 0;
    std::optional<int> mysteryBoxRarity = 1000;  // larger is rarer; without one it never comes out of a box
    bool canSpawnInPlayerStartTract = true;
    int activeAIRecommendedMaxNrOfThis = 99999;

    // Buying
    ResourceAmounts prices{};
    bool isBuildable = false;
    List unlockRequirements;
    std::optional<int> maxCountToSpawnInTract;
    std::optional<Season> season;  // when leaders offer it, if not all year
    bool multiBuild = true;        // the placement cursor stays open after placing one
    float uiOrder = 0;
    std::vector<int> inButtonGroups{button_group::Recruits};
    std::optional<int> ownsButtonGroup;

    // Look
    PicturePoint pivot{0.5F, 0};              // fractions of the picture, from its lower left corner
    PicturePoint carringResourceGroupOffSet;  // world units
    float colliderRadius = 0.5F;              // world units
    std::string_view shadowSprite = picture::ShadowUnit;
    std::string_view ownerSprite = picture::OwnerRing;
    std::string_view ownerSpriteWater = picture::OwnerRingWater;
    bool canHaveShadow = true;
    bool noSpriteHorisontalFlip = false;  // also spares the match's generator the draw that decides mirroring
    bool transportedThingIsLiftedOutOfWater = false;
    float sortingOrderOffSet = 0;
    int effectScaleSlowDown = 5;
    std::string_view nonMobileAnimation = animation::PlantWaving;
    std::string_view mobileAnimation = animation::Static;
    int movingAnimationFrameDuration = 90;  // every walking frame lasts as long

    // Sound
    Material armorMaterial = Material::Derived;
    Material weaponMaterial = Material::Derived;
    RangedWeapon rangedWeaponType = RangedWeapon::Bow;
    DeathSound soundSet = DeathSound::None;
    HarvestSound harvestSoundList = HarvestSound::Chop;
    bool makesLevelUpSound = true;

    // Worked out at start-up
    const ThingType* previousLevelThingType = nullptr;
    List levelUps;   // every later level, nearest first
    List relatives;  // every other level
    std::vector<const TechType*> applicableTechs;
    ResourceAmounts loots{};
    std::array<int, kResourceCount> lootChances{4, 4, 4};  // one kill in this many pays
    int placementRadius = kDerived;
    bool isDomesticUnitForAI = false;  // never sent to attack
    bool countsAsSkillsInStatistics = false;
    int arrowSortingOrderOffSet = 0;
    std::vector<int> attackAnimationFrameDurations;  // one for each attack image
    int firstAttackCoolDown = 0;                     // from the start of an attack to its blow
    std::string toolTip;
    std::string levelupImprovementText;
};

// Between countMin and countMax things of one kind, both included.
struct ThingPack {
    const ThingType* thingType = nullptr;
    int countMin = 0;
    int countMax = 0;
};

}  // namespace tl
