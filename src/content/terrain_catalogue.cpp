/*
 * Builds the list of terrains from a table of rows, each pairing a terrain's settings with the
 * things that may be found on it. A row names things by id; on its way into the list each id
 * becomes a pointer to the matching thing type, and a set whose thing type is blank is logged and
 * dropped. The thing types must therefore be defined first and stay at the same addresses for as
 * long as the terrains are used. The order of the rows fixes each terrain's position, and the
 * order of sets within a row is kept, because earlier sets spend the tract's budget first.
 */
#include <initializer_list>

#include "content/catalogues.h"
#include "content/thing_ids.h"
#include "platform/log.h"

namespace tl {
namespace {

// The form in which a row states a spawn set. It holds an id where SpawnSet holds a pointer, so
// rows can be written as plain braces before any lookup is made.
struct Spawn {
    // Used directly as an index into thingTypes, so it must equal the position of that thing
    // type's record.
    int thingTypeId = 0;
    int countMin = 0;
    int countMax = 0;
    // Leaving this out gives 1000, and a draw from 0 to 1000 can never exceed 1000, so the set is
    // always used. With 12000 the draw succeeds about one time in twelve, and with 1500 about two
    // times in three.
    int rarityOfThisSet = 1000;
};

// Collects the terrains in the order of their ids.
struct TerrainCatalogue {
    // Takes the terrain by value so that it can be completed here and then moved into the list.
    // Sets are appended in the order written, and two sets of the same kind stay separate, each
    // with its own counts and odds.
    void Add(TerrainType terrain, std::initializer_list<Spawn> spawns) {
        // Rows state only isWater. Without this line a lake would keep the default isGround of
        // true and count as both; Fishy Lake, for example, ends up with isWater true and isGround
        // false.
        terrain.isGround = !terrain.isWater;
        for (const Spawn& spawn : spawns) AddThingTypeSetToTerrain(terrain, spawn);
        // Must come after the loop, since the move empties the local terrain. The id plays no part
        // in placing it: index and id agree only because the rows below run from 0 to 38 without a
        // gap, so a new terrain belongs at the end with the next id.
        terrains.push_back(std::move(terrain));
    }

    // Changes only the terrain passed in, which is not yet in the list. A blank type costs the
    // terrain that one set; its other sets and the terrain itself remain.
    void AddThingTypeSetToTerrain(TerrainType& terrain, const Spawn& spawn) const {
        // Span indexing makes no range check, so the id must be below thingTypes.size(). The
        // reference matters too: a copy would leave the pointer stored below dangling.
        const ThingType& type = thingTypes[spawn.thingTypeId];
        // Ids can have a record that was never filled in. Skipping these keeps every stored set
        // pointing at a defined thing type.
        if (type.IsBlank()) {
            log.Info("Not adding thingtype with id {} to terraintype {} because thingtype is undefined", type.id,
                     terrain.id);
            return;
        }
        // Stores the address of the record in the caller's storage, not of anything owned here. It
        // outlives this catalogue and the span, but not a reallocation of the thing type list.
        terrain.spawnSets.push_back({&type, spawn.countMin, spawn.countMax, spawn.rarityOfThisSet});
    }

    // A view only; the caller keeps ownership of the records.
    std::span<const ThingType> thingTypes;
    Log& log;
    // Moved out to the caller at the end. A member is not moved implicitly on return, so without
    // the explicit std::move the whole list would be copied.
    std::vector<TerrainType> terrains;
};

}  // namespace

// A terrain's values, then what is found on it: {kind, fewest, most, inverse odds unless it is always there}.
std::vector<TerrainType> CreateTerrainTypes(std::span<const ThingType> thingTypes, Log& log) {
    using namespace kind;
    // Only the first two members are given, so the list starts empty. In the rows that follow, a
    // field left out keeps its TerrainType default, such as a rarity of 0, which is always
    // accepted. Designated initializers must follow the order in which TerrainType declares its
    // fields. The totals given in the comments below assume that the tract's budget stretches to
    // every set.
    TerrainCatalogue all{thingTypes, log};

    // clang-format off
    all.Add({.id = terrain::SunnyForest, .name = "Sunny Forest", .technicalName = "sunny_forest", .canBeAiStart = true,
             .aiFoodPotency = 10},
            {{Tree, 5, 5}, {Tree, 5, 5, 12000}, {BerryBush, 4, 5}, {BlueberryBush, 2, 2}, {TrainingDummy, 0, 1, 1400},
             {MysteryBox, 1, 1, 8000}, {LifeControl, 1, 1, 12000}, {Camp, 1, 1, 12000},
             {ExplosiveMushroom, 3, 4, 10000}, {MonsterMushroom, 1, 1, 10000}, {HealingMushroom, 1, 2, 8000},
             {ExtraLifeMushroom, 1, 1, 15000}});

    // Gold fish appear in two sets with different odds: 1 to 2 about half the time, and another 1
    // to 2 about one time in thirty. The mermaid lord has no odds and a fixed count, so one is
    // always called for.
    all.Add({.id = terrain::FishyLake, .name = "Fishy Lake", .technicalName = "water",
             .ambientSoundType = AmbientSound::Lake, .isWater = true, .rarity = 1500, .aiFaction = 4,
             .aiIdealWorkerCount = 4, .aiFoodPotency = 2},
            {{Fish, 4, 12}, {GoldFish, 1, 2, 2000}, {GoldFish, 1, 2, 30000}, {EvilMermaid, 0, 5}, {MermaidPriest, 0, 3},
             {MermaidArcher, 0, 8}, {MermaidSpearman, 0, 8}, {MermaidLord, 1, 1}, {MysteryBox, 2, 2, 8000}});

    // Both speed factors are 700, so the usual gap between the native 1000 and the penalty 300
    // disappears.
    all.Add({.id = terrain::Desert, .name = "Desert", .technicalName = "desert",
             .ambientSoundType = AmbientSound::Desert, .nativeSpeedFactor = 700, .penaltySpeedFactor = 700,
             .canBeAiStart = true, .aiFaction = 1, .aiIdealWorkerCount = 3, .aiFoodPotency = 0},
            {{GoldPile, 4, 11}, {GoldPile, 2, 5, 30000}, {MysteryBox, 1, 1, 8000}, {AltarOfExperience, 1, 1, 10000},
             {LifeControl, 1, 1, 12000}});

    // A fewest of 0 means that a set can be used and still yield nothing, as with the zombies
    // here. The poison zombies add odds on top: about one time in three their set is passed over
    // before any count matters.
    all.Add({.id = terrain::DarkForest, .name = "Dark Forest", .technicalName = "dark_forest", .aiFaction = 3,
             .aiIdealWorkerCount = 5, .aiFoodPotency = 0},
            {{Tree, 8, 12}, {Zombie, 0, 8}, {NecroTower, 1, 2}, {PoisonZombie, 0, 5, 1500}, {FrostGhost, 2, 8, 2000},
             {Ghost, 0, 4}, {NecromancerApprentice, 0, 5}, {FrenzyMage, 0, 3}, {MysteryBox, 1, 1, 8000},
             {Camp, 1, 1, 12000}, {ExplosiveMushroom, 3, 4, 10000}, {MonsterMushroom, 1, 3, 10000}});

    // Only the native factor is lowered; the penalty factor stays at its default of 300, unlike in
    // the desert. A rarity of 2000 accepts this terrain about one time in two.
    all.Add({.id = terrain::Snow, .name = "Snow", .technicalName = "snow", .ambientSoundType = AmbientSound::Snow,
             .nativeSpeedFactor = 700, .rarity = 2000, .canBeAiStart = true, .aiFaction = 1, .aiIdealWorkerCount = 4,
             .aiFoodPotency = 0},
            {{SleepingTree, 4, 5}, {SleepingTree, 4, 4, 5000}, {TrainingDummy, 4, 6, 8000}, {MysteryBox, 1, 1, 8000},
             {LifeControl, 1, 1, 12000}, {ExtraLifeMushroom, 1, 1, 15000}});

    // Several kinds return in a later set. Dragon lairs can reach 1 + 2 = 3 and red dragons 2 + 1
    // = 3, but the later sets draw on whatever budget the earlier ones have left.
    all.Add({.id = terrain::RedPlains, .name = "Red plains", .technicalName = "red",
             .ambientSoundType = AmbientSound::Desert, .nativeSpeedFactor = 700, .minTractDifficultyToSpawnIn = 1000,
             .rarity = 1500, .aiFaction = 6, .aiIdealWorkerCount = 4, .aiFoodPotency = 0},
            {{PureGold, 4, 8}, {PureGold, 2, 5, 4000}, {DragonLair, 1, 1, 1500}, {WizardTower, 1, 1, 1500},
             {Golem, 1, 5}, {Wizard, 1, 2}, {RedDragon, 0, 2}, {MysteryBox, 1, 3, 8000}, {LifeControl, 1, 1, 12000},
             {DragonLair, 1, 2, 1500}, {WizardTower, 1, 2, 2000}, {Druid, 0, 4}, {FrenzyMage, 0, 2},
             {RedDragon, 1, 1, 2000}, {Wizard, 2, 2, 2000}});

    // Borrows the pictures and props of the sunny forest through technicalName, so a change to
    // those shows here as well. Pumpkin men number 1 to 3, and about half the time 5 to 12 more,
    // for 15 at most.
    all.Add({.id = terrain::PumpkinField, .name = "Pumpkin field", .technicalName = "sunny_forest", .rarity = 4000,
             .aiFoodPotency = 2},
            {{Tree, 1, 3}, {Farm, 6, 8}, {HauntedPumpkin, 1, 3, 5000}, {PumpkinMan, 1, 3}, {SchoolOfMagic, 1, 2},
             {PumpkinNecromancer, 0, 1}, {Druid, 0, 3}, {FrenzyMage, 0, 3}, {MysteryBox, 1, 1, 8000},
             {LifeControl, 1, 1, 12000}, {Camp, 1, 1, 12000}, {ExplosiveMushroom, 3, 4, 10000},
             {MonsterMushroom, 1, 1, 10000}, {HealingMushroom, 1, 2, 8000}, {ExtraLifeMushroom, 1, 1, 15000},
             {PoisonTower, 1, 1, 2000}, {PumpkinMan, 5, 12, 2000}});

    // The three jungle terrains have an aiFoodPotency of 300, while no other terrain goes above
    // 12. The difficulty of 3100, shared with Dragon Jungle, is the highest in the table.
    all.Add({.id = terrain::JungleLair, .name = "Jungle lair", .technicalName = "jungle",
             .minTractDifficultyToSpawnIn = 3100, .rarity = 5000, .aiFaction = 6, .aiFoodPotency = 300},
            {{Tree, 7, 11}, {BlueberryBush, 5, 7}, {BlueberryBush, 10, 10, 25000}, {CrawlerMother, 1, 3},
             {MysteryBox, 1, 1, 8000}, {LifeControl, 1, 1, 12000}, {ExplosiveMushroom, 3, 4, 10000},
             {HealingMushroom, 1, 6, 8000}, {VoidCanal, 1, 2, 2000}, {CrawlerMother, 5, 12, 2000}});

    // Looks and sounds like Snow but leaves the native speed factor at 1000, where Snow lowers it
    // to 700.
    all.Add({.id = terrain::WaverSnow, .name = "Waver snow", .technicalName = "snow",
             .ambientSoundType = AmbientSound::Snow, .minTractDifficultyToSpawnIn = 2600, .rarity = 2000,
             .aiFaction = 3, .aiIdealWorkerCount = 4, .aiFoodPotency = 0},
            {{Tree, 4, 5}, {Tree, 3, 4, 5000}, {TrainingDummy, 4, 6, 15000}, {FrostGhost, 2, 8, 2000}, {Waver, 1, 2},
             {MysteryBox, 1, 1, 8000}, {LifeControl, 1, 1, 12000}, {Waver, 5, 2}});

    // A rarity of 3200 accepts it a little under one time in three. The goblin king has odds of
    // his own, about one in four, so many goblin lands have none.
    all.Add({.id = terrain::GoblinLand, .name = "Goblin Land", .technicalName = "sunny_forest",
             .minTractDifficultyToSpawnIn = 800, .rarity = 3200, .aiFaction = 5, .aiIdealWorkerCount = 4,
             .aiFoodPotency = 3},
            {{GoblinHole, 1, 3}, {Catapult, 1, 4}, {TrainingDummy, 4, 8, 3000}, {Tree, 2, 5}, {BerryBush, 3, 5},
             {GoblinKing, 1, 1, 4000}, {Goblin, 5, 15}, {HugeGoblin, 1, 2}, {MysteryBox, 1, 1, 8000},
             {AltarOfGold, 1, 1, 10000}, {ExplosiveMushroom, 3, 4, 10000}, {HealingMushroom, 1, 2, 8000}});

    // Its settings match Desert in all but id and name. What differs is the find: the rare second
    // gold pile set gives 4 to 7 instead of 2 to 5, and there is no altar.
    all.Add({.id = terrain::BarbarianDesert, .name = "Barbarian Desert", .technicalName = "desert",
             .ambientSoundType = AmbientSound::Desert, .nativeSpeedFactor = 700, .penaltySpeedFactor = 700,
             .canBeAiStart = true, .aiFaction = 1, .aiIdealWorkerCount = 3, .aiFoodPotency = 0},
            {{GoldPile, 4, 11}, {GoldPile, 4, 7, 30000}, {MysteryBox, 1, 1, 8000}, {LifeControl, 1, 1, 12000}});

    // Neither ghost set has odds, so both are used and add up to between 2 + 5 = 7 and 9 + 9 = 18.
    // The second is last in line for the budget.
    all.Add({.id = terrain::GhostForest, .name = "Ghost Forest", .technicalName = "dark_forest",
             .minTractDifficultyToSpawnIn = 300, .rarity = 3000, .aiFaction = 3, .aiIdealWorkerCount = 4,
             .aiFoodPotency = 0},
            {{Tree, 8, 12}, {Ghost, 2, 9}, {FrostGhost, 4, 12, 2000}, {MysteryBox, 1, 1, 8000}, {Camp, 1, 1, 12000},
             {MonsterMushroom, 1, 2, 10000}, {HealingMushroom, 1, 2, 8000}, {ExtraLifeMushroom, 1, 1, 15000},
             {Ghost, 5, 9}});

    // The rarest terrain in the table: 30000 accepts it about one time in thirty.
    all.Add({.id = terrain::MushroomForest, .name = "Mushroom Forest", .technicalName = "sunny_forest",
             .minTractDifficultyToSpawnIn = 600, .rarity = 30000, .canBeAiStart = true, .aiIdealWorkerCount = 8,
             .aiFoodPotency = 10},
            {{Tree, 5, 6}, {Tree, 3, 5, 12000}, {BerryBush, 3, 5}, {BlueberryBush, 0, 2}, {TrainingDummy, 4, 6, 2000},
             {MysteryBox, 1, 1, 8000}, {LifeControl, 1, 1, 12000}, {Camp, 1, 1, 12000},
             {ExplosiveMushroom, 3, 4, 10000}, {MonsterMushroom, 3, 6, 10000}, {HealingMushroom, 4, 8, 8000},
             {ExtraLifeMushroom, 2, 4, 15000}});

    all.Add({.id = terrain::RuinsLake, .name = "Ruins lake", .technicalName = "water",
             .ambientSoundType = AmbientSound::Lake, .isWater = true, .minTractDifficultyToSpawnIn = 200,
             .rarity = 5000, .aiFaction = 4, .aiIdealWorkerCount = 4, .aiFoodPotency = 2},
            {{GoldPile, 1, 2}, {SunkenRuins, 1, 4}, {Fish, 5, 12}, {GoldFish, 4, 6, 2000}});

    // Counts as water although trees and zombies are found on it. The speed factors of 700 and 600
    // lie close together, where a lake with the defaults has 1000 and 300.
    all.Add({.id = terrain::ZombieSwamp, .name = "Zombie Swamp", .technicalName = "swamp",
             .ambientSoundType = AmbientSound::Lake, .isWater = true, .nativeSpeedFactor = 700,
             .penaltySpeedFactor = 600, .rarity = 2500, .aiFaction = 3, .aiIdealWorkerCount = 4, .aiFoodPotency = 2},
            {{SleepingTree, 2, 5}, {NecroTower, 1, 3}, {BlueberryBush, 2, 5}, {Zombie, 0, 8}, {PoisonZombie, 0, 5},
             {Ghost, 0, 4}, {NecromancerApprentice, 0, 5}, {FrenzyMage, 0, 3}, {MysteryBox, 1, 1, 8000},
             {GemFish, 1, 2, 15000}});

    // The frog witches come as a group: about one time in three there are exactly three, otherwise
    // none.
    all.Add({.id = terrain::FrogSwamp, .name = "Frog Swamp", .technicalName = "swamp",
             .ambientSoundType = AmbientSound::Lake, .isWater = true, .nativeSpeedFactor = 700,
             .penaltySpeedFactor = 600, .rarity = 4000, .aiFaction = 4, .aiIdealWorkerCount = 4, .aiFoodPotency = 2},
            {{SunkenRuins, 1, 4}, {SleepingTree, 2, 4}, {Tree, 2, 3}, {MonsterMushroom, 2, 4}, {Frogman, 1, 4},
             {FrogWitch, 3, 3, 3000}, {NecromancerApprentice, 0, 5}, {Druid, 0, 3}, {FrenzyMage, 0, 3},
             {MysteryBox, 1, 1, 8000}, {GemFish, 1, 2, 15000}});

    // The ideal worker count of 1 is stated because leaving it out would give 7.
    all.Add({.id = terrain::DeadlyForest, .name = "Deadly Forest", .technicalName = "dark_forest",
             .minTractDifficultyToSpawnIn = 500, .rarity = 8000, .aiFaction = 3, .aiIdealWorkerCount = 1,
             .aiFoodPotency = 0},
            {{StrangeTree, 10, 14}, {Zombie, 0, 8}, {FrostGhost, 2, 8, 2000}, {Ghost, 0, 8}, {FrenzyMage, 0, 3},
             {MysteryBox, 1, 1, 8000}, {ExtraLifeMushroom, 1, 1, 15000}});

    // A rarity of 1100 is only just above the limit of certain acceptance, so it passes about ten
    // times in eleven. The goblin king has no odds here, unlike in Goblin Land, and is always
    // called for.
    all.Add({.id = terrain::GoblinWasteland, .name = "Goblin Wasteland", .technicalName = "sunny_forest",
             .minTractDifficultyToSpawnIn = 800, .rarity = 1100, .aiFaction = 5, .aiIdealWorkerCount = 4,
             .aiFoodPotency = 3},
            {{GoblinHole, 2, 5}, {Catapult, 2, 3}, {TrainingDummy, 4, 8, 3000}, {SleepingTree, 3, 5},
             {WoodRubble, 8, 12}, {GoblinKing, 1, 1}, {Goblin, 5, 15}, {FrenzyMage, 2, 5}, {HugeGoblin, 3, 4},
             {MysteryBox, 1, 1, 8000}, {AltarOfGold, 1, 1, 10000}, {HealingMushroom, 2, 4, 8000},
             {ExtraLifeMushroom, 1, 1, 15000}});

    // The only terrain that sets the poison fields; elsewhere the duration stays at -1, which
    // marks harmless ground. It is also the only one to change the prop limits, with 2 to 4 rare
    // standing props in place of 0 to 1. The worker count of 0 has to be written out, since the
    // default is 7.
    all.Add({.id = terrain::AcidPool, .name = "Acid Pool", .technicalName = "acid",
             .ambientSoundType = AmbientSound::Lake, .isWater = true, .poisonDps = 5000, .poisonDuration = 1500,
             .minTractDifficultyToSpawnIn = 600, .rarity = 3500, .aiIdealWorkerCount = 0, .aiFoodPotency = 0,
             .rarePropsMax = 2, .rareStandingPropsMin = 2, .rareStandingPropsMax = 4},
            {{PureGold, 6, 12}, {EvilMermaid, 0, 5}, {MermaidArcher, 0, 8}, {MermaidSpearman, 0, 8},
             {MermaidLord, 1, 1}, {MysteryBox, 2, 2, 8000}});

    // Everybody starts asleep, which applies to the terrain as a whole and so covers the druids as
    // well as the 9 to 15 golems.
    all.Add({.id = terrain::SleepyGolemPlains, .name = "Sleepy Golem Plains", .technicalName = "red",
             .ambientSoundType = AmbientSound::Desert, .nativeSpeedFactor = 700, .minTractDifficultyToSpawnIn = 550,
             .rarity = 9000, .aiFaction = 6, .aiIdealWorkerCount = 3, .aiFoodPotency = 0,
             .everyBodySleepsInitially = true},
            {{PureGold, 4, 6}, {PureGold, 2, 4, 4000}, {Golem, 9, 15}, {Druid, 2, 4}, {MysteryBox, 1, 1, 8000},
             {LifeControl, 1, 1, 12000}});

    // Dark Forest's sets with fire towers in front, so the towers have first call on the budget.
    // Their odds value of 1 does not make them rare: a draw from 0 to 1 is always at most 1000, so
    // the set is always used.
    all.Add({.id = terrain::DerodaDarkForest, .name = "Deroda Dark Forest", .technicalName = "dark_forest",
             .onlyBossTracts = true, .aiIdealWorkerCount = 5, .aiFoodPotency = 0},
            {{FireTower, 4, 4, 1}, {Tree, 8, 12}, {Zombie, 0, 8}, {NecroTower, 1, 2}, {PoisonZombie, 0, 5, 1500},
             {FrostGhost, 2, 8, 2000}, {Ghost, 0, 4}, {NecromancerApprentice, 0, 5}, {FrenzyMage, 0, 3},
             {MysteryBox, 1, 1, 8000}, {Camp, 1, 1, 12000}, {ExplosiveMushroom, 3, 4, 10000},
             {MonsterMushroom, 1, 3, 10000}});

    // Equal fewest and most fix the count, here at 15 healers. Of the three terrains with
    // onlyBossTracts, this is the one that also sets a difficulty and a rarity.
    all.Add({.id = terrain::SudogarRedPlains, .name = "Sudogar Red Plains", .technicalName = "red",
             .ambientSoundType = AmbientSound::Desert, .nativeSpeedFactor = 700, .onlyBossTracts = true,
             .minTractDifficultyToSpawnIn = 1000, .rarity = 1500, .aiIdealWorkerCount = 4, .aiFoodPotency = 0},
            {{PureGold, 6, 12}, {Healer, 15, 15}, {Druid, 0, 4}, {FrenzyMage, 0, 2}, {MysteryBox, 1, 1, 8000},
             {LifeControl, 1, 1, 12000}});

    // Repeats Desert's sets and puts the axe throwers and archery ranges last, so the gold is paid
    // for before them.
    all.Add({.id = terrain::AxeDesert, .name = "Axe Desert", .technicalName = "desert",
             .ambientSoundType = AmbientSound::Desert, .nativeSpeedFactor = 700, .penaltySpeedFactor = 700,
             .onlyBossTracts = true, .aiFaction = 1, .aiIdealWorkerCount = 3, .aiFoodPotency = 0},
            {{GoldPile, 4, 11}, {GoldPile, 2, 5, 30000}, {MysteryBox, 1, 1, 8000}, {AltarOfExperience, 1, 1, 10000},
             {LifeControl, 1, 1, 12000}, {AxeThrower, 6, 12}, {ArcheryRange, 5, 5}});

    // Two dragon lair sets without odds ask for 2 to 6 in all. Crawler mothers number 1 to 3, with
    // 5 to 12 more about half the time.
    all.Add({.id = terrain::DragonJungle, .name = "Dragon Jungle", .technicalName = "jungle",
             .minTractDifficultyToSpawnIn = 3100, .rarity = 2000, .aiFaction = 6, .aiFoodPotency = 300},
            {{Tree, 4, 5}, {BlueberryBush, 6, 8}, {BlueberryBush, 5, 5, 4000}, {DragonLair, 1, 3},
             {CrawlerMother, 1, 3}, {NecromancerApprentice, 2, 4}, {Druid, 1, 3}, {FrenzyMage, 1, 3},
             {MysteryBox, 1, 1, 8000}, {LifeControl, 1, 1, 12000}, {ExplosiveMushroom, 3, 4, 10000},
             {HealingMushroom, 1, 6, 8000}, {CrawlerMother, 5, 12, 2000}, {DragonLair, 1, 3}, {VoidCanal, 1, 2, 2000}});

    // The dark tower sets add up to exactly 1 + 2 = 3. Mystery boxes are as unlikely as elsewhere,
    // about one time in eight, but then 5 to 10 come at once.
    all.Add({.id = terrain::MagicSnow, .name = "Magic Snow", .technicalName = "snow",
             .ambientSoundType = AmbientSound::Snow, .minTractDifficultyToSpawnIn = 2600, .rarity = 2000,
             .aiFaction = 2, .aiIdealWorkerCount = 4, .aiFoodPotency = 0},
            {{Tree, 3, 5}, {GoldPile, 3, 5}, {WizardTower, 2, 3}, {SchoolOfMagic, 1, 1}, {DarkTower, 1, 1},
             {MysteryBox, 5, 10, 8000}, {LifeControl, 1, 1, 12000}, {DarkTower, 2, 2}, {Vampire, 6, 10, 2000}});

    // None of its sets has odds, so only the counts vary from one tract to the next.
    all.Add({.id = terrain::VampireBall, .name = "Vampire ball", .technicalName = "snow",
             .ambientSoundType = AmbientSound::Snow, .minTractDifficultyToSpawnIn = 2600, .rarity = 2500,
             .aiFaction = 3, .aiIdealWorkerCount = 4, .aiFoodPotency = 0},
            {{Tree, 3, 5}, {GoldPile, 3, 5}, {Vampire, 15, 30}});

    // The repeated knight set is not merged with the first: the two ask for 30 + 30 = 60 knights.
    // Horse archers add up to between 20 and 70, with their second set last in line.
    all.Add({.id = terrain::CavalryBall, .name = "Cavalry Ball", .technicalName = "sunny_forest",
             .minTractDifficultyToSpawnIn = 2000, .rarity = 2500, .aiFoodPotency = 10},
            {{Tree, 5, 5}, {Tree, 5, 5, 12000}, {BerryBush, 4, 5}, {BlueberryBush, 0, 2}, {TrainingDummy, 0, 1, 1400},
             {MysteryBox, 1, 1, 8000}, {LifeControl, 1, 1, 12000}, {Camp, 1, 1, 12000},
             {ExplosiveMushroom, 3, 4, 10000}, {MonsterMushroom, 1, 1, 10000}, {HealingMushroom, 1, 2, 8000},
             {ExtraLifeMushroom, 1, 1, 15000}, {HorseArcher, 10, 30}, {IceHunter, 5, 10}, {Knight, 30, 30},
             {Knight, 30, 30}, {HorseArcher, 10, 40}});

    all.Add({.id = terrain::TowerLake, .name = "Tower Lake", .technicalName = "water",
             .ambientSoundType = AmbientSound::Lake, .isWater = true, .minTractDifficultyToSpawnIn = 800,
             .rarity = 5000, .aiFaction = 4, .aiIdealWorkerCount = 4, .aiFoodPotency = 4},
            {{Fish, 8, 12}, {GoldFish, 1, 2, 2000}, {GoldFish, 1, 2, 30000}, {MysteryBox, 2, 2, 8000}, {Catapult, 0, 3},
             {Tower, 8, 12}, {PoisonZombie, 5, 10}, {FrostTower, 5, 10}});

    // The one terrain where healing mushrooms have no odds, so 4 to 5 are always called for;
    // elsewhere their set is used about one time in eight.
    all.Add({.id = terrain::PriestHideout, .name = "Priest Hideout", .technicalName = "sunny_forest", .rarity = 1500,
             .canBeAiStart = true, .aiFaction = 2, .aiFoodPotency = 12},
            {{Tree, 5, 5}, {Tree, 5, 5, 12000}, {BerryBush, 7, 9}, {LifeControl, 1, 1, 12000}, {HealingMushroom, 4, 5},
             {ExtraLifeMushroom, 1, 4}});

    all.Add({.id = terrain::Autumn, .name = "Autumn", .technicalName = "autumn", .rarity = 2000, .canBeAiStart = true,
             .aiFoodPotency = 10},
            {{AutumnTree, 6, 8}, {AutumnTree, 5, 5, 12000}, {BlueberryBush, 1, 4}, {HauntedPumpkin, 0, 8},
             {TrainingDummy, 0, 1, 1400}, {MysteryBox, 1, 1, 8000}, {LifeControl, 1, 1, 12000}, {Camp, 1, 1, 12000},
             {ExplosiveMushroom, 3, 4, 10000}, {MonsterMushroom, 1, 1, 10000}, {HealingMushroom, 1, 2, 8000},
             {ExtraLifeMushroom, 1, 1, 15000}});

    // Guards and hammermen each get a fixed 10 first and 20 to 40 more at the end, for 30 to 50 of
    // each. With this order a short budget cuts the second wave before the first.
    all.Add({.id = terrain::GuardGarden, .name = "Guard Garden", .technicalName = "sunny_forest",
             .minTractDifficultyToSpawnIn = 200, .rarity = 4000, .aiFoodPotency = 10},
            {{BerryBush, 10, 12}, {BlueberryBush, 10, 12}, {TrainingDummy, 3, 4, 1400}, {MysteryBox, 1, 1, 8000},
             {LifeControl, 1, 1, 12000}, {Camp, 1, 1, 12000}, {ExplosiveMushroom, 3, 4, 10000},
             {MonsterMushroom, 1, 1, 10000}, {HealingMushroom, 1, 2, 8000}, {ExtraLifeMushroom, 1, 1, 15000},
             {Guard, 10, 10}, {Hammerman, 10, 10}, {Druid, 0, 4}, {FrenzyMage, 0, 2}, {Guard, 20, 40},
             {Hammerman, 20, 40}});

    // Mystery boxes have two sets, each with odds of about one in eight, so a tract can have none,
    // one set's worth, or up to 3 + 2 = 5.
    all.Add({.id = terrain::DragonLake, .name = "Dragon Lake", .technicalName = "water",
             .ambientSoundType = AmbientSound::Lake, .isWater = true, .minTractDifficultyToSpawnIn = 1500,
             .rarity = 3000, .aiFaction = 6, .aiIdealWorkerCount = 4, .aiFoodPotency = 2},
            {{GoldFish, 6, 8}, {DragonLair, 1, 1, 1500}, {RedDragon, 0, 2}, {MysteryBox, 1, 3, 8000},
             {LifeControl, 1, 1, 12000}, {Druid, 0, 4}, {FrenzyMage, 0, 2}, {MermaidPriest, 0, 3},
             {MermaidArcher, 0, 8}, {MermaidSpearman, 0, 8}, {MermaidLord, 1, 1}, {MysteryBox, 2, 2, 8000}});

    // The crawler minions are all or nothing: about half the time there are none, otherwise at
    // least 50.
    all.Add({.id = terrain::VoidBall, .name = "Void Ball", .technicalName = "jungle",
             .minTractDifficultyToSpawnIn = 700, .rarity = 3000, .aiFaction = 1, .aiFoodPotency = 300},
            {{Tree, 7, 11}, {BlueberryBush, 5, 7}, {BlueberryBush, 10, 10, 25000}, {MysteryBox, 1, 1, 8000},
             {LifeControl, 1, 1, 12000}, {ExplosiveMushroom, 3, 4, 10000}, {HealingMushroom, 1, 6, 8000},
             {CrawlerMinion, 50, 60, 2000}});

    // Catapults number 3, or 3 + 7 = 10 about one time in three. All who live here start asleep.
    all.Add({.id = terrain::HugeGoblinCouncil, .name = "Huge Goblin Council", .technicalName = "sunny_forest",
             .minTractDifficultyToSpawnIn = 800, .rarity = 5000, .aiFaction = 5, .aiIdealWorkerCount = 4,
             .aiFoodPotency = 3, .everyBodySleepsInitially = true},
            {{TrainingDummy, 4, 8, 3000}, {BerryBush, 3, 5}, {Farm, 5, 5}, {Catapult, 3, 3}, {HugeGoblin, 20, 40},
             {Catapult, 7, 7, 3000}, {MysteryBox, 1, 1, 8000}, {AltarOfGold, 1, 1, 10000},
             {ExplosiveMushroom, 3, 4, 10000}, {HealingMushroom, 1, 2, 8000}});

    // The 20 to 40 maids come third, after the trees and frost ghosts, which spend from the budget
    // before them.
    all.Add({.id = terrain::InfestedMaidForest, .name = "Infested Maid Forest", .technicalName = "dark_forest",
             .minTractDifficultyToSpawnIn = 400, .rarity = 3500, .aiFaction = 3, .aiIdealWorkerCount = 4,
             .aiFoodPotency = 0},
            {{Tree, 8, 12}, {FrostGhost, 0, 7}, {InfestedMaid, 20, 40}, {MysteryBox, 1, 1, 8000}, {Camp, 1, 1, 12000},
             {MonsterMushroom, 1, 2, 10000}, {ExtraLifeMushroom, 1, 1, 15000}});

    // A camp is always called for here, while the other terrains that list one give it odds of
    // about one in twelve. The two crossbowman sets add up to between 25 and 50.
    all.Add({.id = terrain::CrossbowBall, .name = "Crossbow Ball", .technicalName = "sunny_forest",
             .minTractDifficultyToSpawnIn = 200, .rarity = 2500, .aiFaction = 3, .aiFoodPotency = 10},
            {{Tree, 5, 7}, {BerryBush, 1, 2}, {TrainingDummy, 4, 12, 1400}, {MysteryBox, 1, 1, 8000},
             {LifeControl, 1, 1, 12000}, {Camp, 1, 1}, {ExplosiveMushroom, 3, 4, 10000}, {HealingMushroom, 3, 8, 8000},
             {Crossbowman, 15, 30}, {Healer, 5, 10}, {FrenzyMage, 6, 7}, {HorseArcher, 4, 10}, {Crossbowman, 10, 20}});

    // Banter monsters come as a small set of 3 to 8 and a closing one of 30 to 50, for 33 to 58 in
    // all.
    all.Add({.id = terrain::BanterBall, .name = "Banter ball", .technicalName = "desert",
             .ambientSoundType = AmbientSound::Desert, .nativeSpeedFactor = 700, .penaltySpeedFactor = 700,
             .minTractDifficultyToSpawnIn = 2000, .rarity = 2500, .aiIdealWorkerCount = 3, .aiFoodPotency = 0},
            {{GoldPile, 4, 11}, {GoldPile, 2, 5, 30000}, {MysteryBox, 1, 1, 8000}, {AltarOfExperience, 1, 1, 10000},
             {LifeControl, 1, 1, 12000}, {BanterMonster, 3, 8}, {Healer, 5, 10}, {FrenzyMage, 6, 7},
             {BanterMonster, 30, 50}});

    // The boulders are fixed at 30. Mystery boxes are likelier than in any other terrain: three of
    // them about half the time, against about one time in eight.
    all.Add({.id = terrain::AngryBoulderPlains, .name = "Angry boulder plains", .technicalName = "red",
             .ambientSoundType = AmbientSound::Desert, .nativeSpeedFactor = 700, .minTractDifficultyToSpawnIn = 550,
             .rarity = 7000, .aiFaction = 6, .aiIdealWorkerCount = 3, .aiFoodPotency = 0,
             .everyBodySleepsInitially = true},
            {{PureGold, 4, 6}, {PureGold, 2, 4, 4000}, {AngryBoulder, 30, 30}, {MysteryBox, 3, 3, 2000}});

    // Elf archers add up to between 5 + 20 = 25 and 15 + 25 = 40. No set has odds, so the three
    // extra life mushrooms are always called for too.
    all.Add({.id = terrain::ElvenAutumn, .name = "Elven Autumn", .technicalName = "autumn",
             .minTractDifficultyToSpawnIn = 300, .rarity = 2000, .aiFoodPotency = 10},
            {{AutumnTree, 3, 4}, {SleepingTree, 2, 3}, {Tree, 2, 3}, {ExtraLifeMushroom, 3, 3}, {ElfArcher, 5, 15},
             {Healer, 5, 5}, {Druid, 1, 3}, {ElfArcher, 20, 25}});
    // clang-format on

    return std::move(all.terrains);
}

}  // namespace tl
