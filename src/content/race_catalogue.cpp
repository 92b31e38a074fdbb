/*
 * Writes out the leaders and turns each entry into a Race record. CreateRaces passes the two
 * groups through RaceCatalogue::Add, which looks up the kinds by id, fills the recruit lists for
 * the given date, sorts the main one and appends the leader. ManageContent finds a leader by using
 * its id as an index, so the calls to Add must follow the ids in race.h without a gap. The things
 * need their prices, uiOrder, seasons and worker marks before this runs, since all of these are
 * read here.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "content/catalogues.h"
#include "content/thing_ids.h"
#include "content/tuning.h"

namespace tl {
namespace {

using namespace kind;
using Kinds = std::vector<int>;

// clang-format off
constexpr std::array kCommonRecruits = {
    Storehouse, WoodWall, Worker, Farm, HauntedPumpkin, Guard, Archer, AxeThrower, Knight, Healer, Hammerman,
    HorseArcher, Wizard, NecromancerApprentice, RedDragon, Catapult, IceHunter};
// clang-format on

struct Gift {
    int count = 0;
    // An index into the catalogue of things, where position and id are the same.
    int thingTypeId = 0;
};

// What a leader has of the catalogue of things.
struct Following {
    std::vector<Gift> startThings;
    std::vector<Gift> newTractThings;
    // Unset and empty differ: unset leaves the common recruits in place, while an empty list takes
    // them away and puts nothing in their stead.
    std::optional<Kinds> ownRecruits;  // in place of the common ones
    Kinds extraRecruits;
    // At zero the leader's list of random recruits stays empty too.
    int randomStartRecruits = 0;
};

// Collects the leaders in the order of their ids.
struct RaceCatalogue {
    // The order of the steps matters: the common recruits come first, a list of the leader's own
    // replaces them, extras are added to whichever is left, random recruits are picked from the
    // outcome, and the sort comes last. The leader is taken by value, so the entry can be
    // completed here and then moved into the result.
    void Add(Race leader, const Following& following) {
        leader.startThings = Packs(following.startThings);
        leader.newTractThings = Packs(following.newTractThings);

        // Done even for a leader with a list of its own, because this pass also puts the common
        // worker into reqruitListWorkers, which is not cleared below. RandomWorkerType needs at
        // least one entry there.
        Recruit(leader, kCommonRecruits);
        if (following.ownRecruits) {
            // The common worker stays among those that a computer player picks from.
            leader.reqruitList.clear();
            // Entries are not checked for duplicates. A leader whose own list names Worker again
            // has it twice in the worker list, which doubles its share of the draws, but once in
            // the recruit list, which was cleared.
            Recruit(leader, *following.ownRecruits);
        }
        // Comes after the clearing, so extras would survive next to a list of the leader's own.
        Recruit(leader, following.extraRecruits);
        // Runs before the sort, so the random recruits keep the order in which the kinds were
        // listed and not that of the interface. A change of uiOrder therefore leaves their
        // positions alone.
        if (following.randomStartRecruits > 0) OfferRandomRecruits(leader, following.randomStartRecruits);

        // Stable, because computer players draw from this list by position.
        std::stable_sort(leader.reqruitList.begin(), leader.reqruitList.end(),
                         [](const ThingType* a, const ThingType* b) { return a->uiOrder < b->uiOrder; });

        // The first DLC decides the colour and overrides one given in the entry; a leader without
        // a DLC keeps its own, white by default.
        if (!leader.inDLCs.empty()) leader.color = leader.inDLCs.front()->tileColor;
        races.push_back(std::move(leader));
    }

    std::vector<ThingPack> Packs(std::span<const Gift> gifts) const {
        std::vector<ThingPack> packs;
        // The one count fills both numbers of the pack. The pointer leads into the catalogue that
        // the caller passed in, so the leaders must not outlive it.
        for (const Gift& gift : gifts) packs.push_back({&thingTypes[gift.thingTypeId], gift.count, gift.count});
        return packs;
    }

    void Recruit(Race& leader, std::span<const int> ids) const {
        // The date is applied here, kind by kind, so the same ids can give a shorter list on
        // another day.
        for (const int id : ids) leader.AddReqruitlist(thingTypes[id], now, log);
    }

    static void OfferRandomRecruits(Race& leader, int count) {
        leader.startsWithRandomRecruitsCount = count;
        for (const ThingType* type : leader.reqruitList) {
            // Starts from what the leader can recruit on this date, so a kind out of season is
            // never offered. Buildings, workers and the MermaidPriest are left out by this test.
            if (type->id == MermaidPriest || type->isBuilding || type->isWorker) continue;
            leader.startsWithRandomRecruitsFromList.push_back(type);
        }
    }

    // The catalogue and the date are borrowed, not copied. That suffices because this object lives
    // no longer than the call of CreateRaces.
    std::span<const ThingType> thingTypes;
    const DateTime& now;
    Log& log;
    std::vector<Race> races;
};

// The bonuses that leave a faction with exactly this price to start on.
ResourceAmounts JustEnoughFor(const ThingType& type) {
    ResourceAmounts bonuses{};
    // May be negative: for a price of 50 where factions start with 200 of a resource, the bonus is
    // -150, which brings the sum back to 50. A resource that the kind does not cost is brought
    // down to zero in the same way.
    for (int id = 0; id < kResourceCount; ++id) bonuses[id] = type.prices[id] - kStartResources[id];
    return bonuses;
}

// clang-format off
void AddFirstLeaders(RaceCatalogue& all) {
    all.Add({.id = race::Ghost, .selectableByPlayer = false}, {});

    // With no list of his own he keeps the common recruits, and LegendarySwordsman is added to
    // them. The three bonuses go by resource id, so the 1000 belongs to resource 1.
    all.Add({.id = race::King, .name = "Wolfam the Warlord", .technicalName = "king",
             .description = "Wolfam sleeps in his armor, eats facing the door and has never once let his guard down.",
             .recommendedForAI = true, .startResourceBonuses = {0, 1000, 0}},
            {.startThings = {{2, Worker}},
             .newTractThings = {{1, Storehouse}, {2, Tower}},
             .extraRecruits = {LegendarySwordsman}});

    // Factors are in thousandths, so 700 means that technologies cost 70 percent of their price.
    all.Add({.id = race::Mage, .name = "Wilberforce the Wizard", .technicalName = "mage",
             .description = "Wilberforce loves two things: reading books and casting fireballs. He has learned not "
                            "to do both at once.",
             .recommendedForAI = true, .startResourceBonuses = {0, 0, 400}, .techPriceFactor = 700},
            {.startThings = {{2, Worker}},
             .newTractThings = {{1, Storehouse}, {1, Tower}, {1, TrainingDummy}},
             .extraRecruits = {WaxMonster}});

    // The list replaces the common one as a whole, so what is to stay must be repeated. Here
    // BarbarWorker stands in for Worker, AssassinWarrior is new and IceHunter is gone. A computer
    // player may still draw the common Worker.
    all.Add({.id = race::Barbarian, .name = "Barg the Barbarian", .technicalName = "barbarian",
             .description = "A man of few words and many axes. Every tract he conquers draws more warriors to his "
                            "side.",
             .recommendedForAI = true},
            {.startThings = {{2, BarbarWorker}},
             .newTractThings = {{1, Storehouse}, {3, AxeThrower}, {1, Tower}},
             .ownRecruits = Kinds{Storehouse, WoodWall, BarbarWorker, Farm, HauntedPumpkin, Guard, Archer, AxeThrower,
                                  Knight, Healer, Hammerman, HorseArcher, Wizard, NecromancerApprentice, RedDragon,
                                  AssassinWarrior, Catapult}});

    // Locked without a condition, which means that any victory unlocks him. He is also the first
    // link of a chain: a win with him opens Mona, then Swifty, then Darius.
    all.Add({.id = race::Farmer, .name = "Ephius the Economist", .technicalName = "farmer",
             .description = "A merchant who was crowned king of one small tract. Ephius has such a way with "
                            "resources that he finds gold wherever he looks.",
             .recommendedForAI = true, .locked = true, .startResourceBonuses = {0, 400, 0}},
            {.startThings = {{4, Worker}, {1, Bank}},
             .newTractThings = {{1, Storehouse}, {1, Tower}, {2, GoldPile}},
             .extraRecruits = {Crossbowman}});

    // The golems of the description are the GolemWorker, who takes the place of Worker, and the
    // Golem, who takes that of Knight. The text is written by hand, so it has to be changed along
    // with the list.
    all.Add({.id = race::Barandur, .name = "Barandur the Builder", .technicalName = "barandur",
             .description = "An engineer who won the election by finding a cheap way to make golems. Can recruit "
                            "golems instead of knights.",
             .recommendedForAI = true, .locked = true},
            {.startThings = {{2, GolemWorker}},
             .newTractThings = {{1, Storehouse}, {1, Tower}, {1, WoodWall}},
             .ownRecruits = Kinds{Storehouse, WoodWall, GolemWorker, Farm, HauntedPumpkin, Guard, Archer, AxeThrower,
                                  Healer, Hammerman, HorseArcher, Wizard, NecromancerApprentice, RedDragon, Golem,
                                  GiantMaulWarrior, Catapult}});

    // The factor of 2000 is the double speed that the description promises. Idle workers turn into
    // the kind Farm, whose address is taken from the catalogue at once, so that catalogue must be
    // complete and must not move later.
    all.Add({.id = race::Mona, .name = "Sentia the Spellbound ", .technicalName = "mona",
             .description = "Sentia's spell makes her workers harvest at double speed. The small print: any worker "
                            "who stops working for 12 seconds turns into a pumpkin.",
             .recommendedForAI = true, .locked = true, .unlockWinWithRaceId = race::Farmer, .workSpeedFactor = 2000,
             .idleWorkersTurnInto = &all.thingTypes[Farm]},
            {.startThings = {{1, Worker}},
             .newTractThings = {{1, Storehouse}, {1, Tower}},
             .extraRecruits = {Unicorn}});

    // The bonus is worked out from the price that a Storehouse has at this moment, so he can pay
    // for exactly one. A price changed after the leaders are built does not reach him.
    all.Add({.id = race::Wolly, .name = "Harold the Hardy", .technicalName = "wolly",
             .description = "Harold believes that comfort makes you soft. He starts with minimal resources and a "
                            "single worker. Choose him for a hard challenge.",
             .locked = true, .startResourceBonuses = JustEnoughFor(all.thingTypes[Storehouse])},
            {.startThings = {{1, Worker}},
             .newTractThings = {{1, Storehouse}, {1, Tower}},
             .extraRecruits = {LegendarySwordsman}});

    // Unlocked by difficulty, not by a win with another leader. The three Healers she starts with
    // are common recruits too, so she can replace them.
    all.Add({.id = race::Laura, .name = "Laura the Lifegiver", .technicalName = "laura",
             .description = "Laura promised everyone free access to healers. She was chosen to lead by a landslide, "
                            "and then treated the people who were caught in it.",
             .recommendedForAI = true, .locked = true, .unlockDifficultyId = difficulty_level::Hard},
            {.startThings = {{2, Worker}, {3, Healer}},
             .newTractThings = {{1, Storehouse}, {1, Tower}, {3, BlueberryBush}},
             .extraRecruits = {WhiteDragon}});

    // The same recruits as the Darkness Dominion has, but for WoodWall. Neither list names Worker,
    // and both factions start with Zombies instead.
    all.Add({.id = race::Xot, .name = "Xot and Xess the Demon Couple", .technicalName = "xot",
             .description = "Two happily married demons: he commands the undead, she the creatures of the deep. Can "
                            "recruit undead. Her mermaids refuse to work with them.",
             .locked = true, .unlockDifficultyId = difficulty_level::Extreme},
            {.startThings = {{2, Zombie}},
             .newTractThings = {{1, Storehouse}, {1, PoisonTower}},
             .ownRecruits = Kinds{Storehouse, Farm, HauntedPumpkin, Zombie, PoisonZombie, Vampire, Ghost,
                                  NecromancerApprentice, FrostGhost, InfestedMaid, Catapult}});

    // Both GoblinWorkers of the start are in the list as well, so lost ones can be recruited
    // again.
    all.Add({.id = race::Morgoth, .name = "Morgoth and the Daughters", .technicalName = "morgoth",
             .description = "Morgoth is a dreaded goblin lord. His daughters collect frogs, and he has never been "
                            "able to tell them no. Can recruit goblins and frogs.",
             .recommendedForAI = true, .locked = true, .unlockDifficultyId = difficulty_level::Nightmare},
            {.startThings = {{2, GoblinWorker}},
             .newTractThings = {{1, Storehouse}, {1, PoisonTower}},
             .ownRecruits = Kinds{Storehouse, GoblinWorker, Farm, HauntedPumpkin, Goblin, HugeGoblin, Frogman,
                                  FrogWitch, GiantPoisonFrog, InfestedMaid, Catapult}});

    // A factor of 3000 triples the loot from kills. AssassinWarrior and ElfArcher come on top of
    // the common recruits.
    all.Add({.id = race::Swifty, .name = "Swifty the Scavenger Lord", .technicalName = "swifty",
             .description = "Swifty trains his soldiers to see value where others see none. His battlefields are "
                            "left remarkably tidy.",
             .recommendedForAI = true, .locked = true, .unlockWinWithRaceId = race::Mona, .killLootFactor = 3000},
            {.startThings = {{2, Worker}},
             .newTractThings = {{1, Storehouse}},
             .extraRecruits = {AssassinWarrior, ElfArcher}});

    // The bonus of 1500 belongs to resource 0. WoodWall is not in the list, so this faction cannot
    // recruit one although most others can.
    all.Add({.id = race::Puck, .name = "Puck the Pumpkin King", .technicalName = "puck",
             .description = "Puck was the first pumpkin ever to have a thought. His offspring have since grown into "
                            "a nation. Can recruit pumpkin necromancers.",
             .locked = true, .unlockDifficultyId = difficulty_level::Nightmare, .startResourceBonuses = {1500, 0, 0}},
            {.startThings = {{2, PumpkinWorker}},
             .newTractThings = {{1, Storehouse}, {1, Tower}, {3, Tree}},
             .ownRecruits = Kinds{Storehouse, PumpkinWorker, Farm, HauntedPumpkin, PumpkinNecromancer,
                                  ElderPumpkinWizard, CyclopsWorker, Catapult}});

    // He starts with two kinds of worker but can recruit just one of them: FrogmanWorker is
    // missing from the list, so those two cannot be replaced that way.
    all.Add({.id = race::Darius, .name = "Darius the Druid", .technicalName = "darius",
             .description = "Trees and ancient monsters do as Darius asks. Recruits crawler mothers and giant poison "
                            "frogs instead of knights and dragons.",
             .recommendedForAI = true, .locked = true, .unlockWinWithRaceId = race::Swifty},
            {.startThings = {{2, Worker}, {2, FrogmanWorker}},
             .newTractThings = {{1, Storehouse}, {1, Tower}, {5, Tree}},
             .ownRecruits = Kinds{Storehouse, WoodWall, Worker, Farm, HauntedPumpkin, Guard, Archer, AxeThrower, Healer,
                                  Hammerman, HorseArcher, Wizard, NecromancerApprentice, GiantPoisonFrog, CrawlerMother,
                                  Unicorn, BanterMonster, Catapult, ElfArcher}});

    // The mushrooms are things that come with each new tract and not recruits, so they stand in
    // newTractThings alone. A win with her opens Wyona, and a win with Wyona opens Angie.
    all.Add({.id = race::Mindy, .name = "Mindy the Mushroom Mage", .technicalName = "mindy",
             .description = "Mindy grows magic mushrooms with her arcane power. Ask her which is which before you "
                            "eat one.",
             .recommendedForAI = true, .locked = true, .unlockDifficultyId = difficulty_level::Nightmare,
             .startResourceBonuses = {0, 600, 0}},
            {.startThings = {{2, Worker}},
             .newTractThings = {{1, Storehouse}, {1, Tower}, {3, HealingMushroom}, {1, ExtraLifeMushroom}},
             .extraRecruits = {BanterMonster, CyclopsWorker, Unicorn}});

    // Names a start terrain, where the other leaders keep id 0. The flag about water concerns the
    // description of the new tract things; the fish themselves are listed like any other gift.
    all.Add({.id = race::Wyona, .name = "Wyona the Water Queen", .technicalName = "wyona",
             .description = "The waters obey Wyona. Recruits mermaid healers and mermaid spearmen instead of axe "
                            "throwers and healers. Gets extra fish in lakes and swamps.",
             .locked = true, .unlockWinWithRaceId = race::Mindy, .startTerrainTypeId = terrain::FishyLake,
             .startResourceBonuses = {500, 0, 0}, .newTractThingsDescriptionSpeaksOfWaterOnly = true},
            {.startThings = {{2, FrogmanWorker}},
             .newTractThings = {{1, Storehouse}, {1, Tower}, {10, Fish}, {1, GoldFish}},
             .ownRecruits = Kinds{Storehouse, WoodWall, FrogmanWorker, Farm, HauntedPumpkin, EvilMermaid, MermaidArcher,
                                  MermaidSpearman, MermaidLord, MermaidPriest, Frogman, FrogWitch, GiantPoisonFrog,
                                  NecromancerApprentice, WaxMonster, Catapult}});

    // The empty list is set on purpose and not left out: without it she would get the common
    // recruits. Her recruit list ends up empty, while the worker list still holds the common
    // Worker from the first pass. With no new tract things either, her starting army is all that
    // the entry gives her.
    all.Add({.id = race::Angie, .name = "Angie the Adventurer", .technicalName = "angie",
             .description = "Angie never settles down: she cannot build any buildings or recruit any creatures. With "
                            "luck, the tracts she conquers will offer ways to recruit.",
             .locked = true, .unlockWinWithRaceId = race::Wyona, .startResourceBonuses = {0, 0, 100}},
            {.startThings = {{2, Healer}, {1, Wizard}, {1, Knight}, {5, Archer}, {2, Crossbowman}, {10, Guard},
                             {3, Catapult}, {1, LegendarySwordsman}},
             .ownRecruits = Kinds{}});

    // Six kinds of worker are in the list. Worker is among them and was already entered by the
    // common pass, so a computer player draws it more often than each of the other five.
    all.Add({.id = race::Wallace, .name = "Tenebria the Tribal King", .technicalName = "wallace",
             .description = "Tenebria's kingdom is led by tradition and has no use for modern weaponry. It hardly "
                            "needs any: the village elders wield powerful magic.",
             .locked = true, .unlockDifficultyId = difficulty_level::Extreme},
            {.startThings = {{12, Worker}},
             .newTractThings = {{1, Storehouse}, {1, Tower}},
             .ownRecruits = Kinds{Storehouse, WoodWall, Worker, BarbarWorker, GoblinWorker, PumpkinWorker,
                                  FrogmanWorker, GolemWorker, Farm, HauntedPumpkin, Druid, FrenzyMage, GiantWildWarrior,
                                  CyclopsWorker, Catapult}});

    // Has no start things. His first two Workers stand among the new tract things instead, so
    // taking Worker out of that line would change how he begins.
    all.Add({.id = race::Demian, .name = "Demian the Dragon", .technicalName = "demian",
             .description = "Demian used to eat peasants. Now the reformed beast is building a kingdom for the "
                            "poorest of them, and they love him for it.",
             .recommendedForAI = true, .locked = true, .unlockDifficultyId = difficulty_level::Nightmare,
             .startResourceBonuses = {0, 0, 777}},
            {.newTractThings = {{1, Storehouse}, {1, Tower}, {2, Worker}},
             .extraRecruits = {WhiteDragon, BlackDragon}});
}

// These leaders continue the ids after Demian, so this must run second. Each names the same DLC
// and takes its colour from it. The first two are open from the start; the other four are unlocked
// by a win with a particular leader.
void AddZorvathLeaders(RaceCatalogue& all) {
    all.Add({.id = race::DarknessDominion, .name = "Darkness Dominion", .technicalName = "darkness_dominion",
             .description = "The Dominion offers its subjects a job for life, and then some. Zombies staff it, "
                            "and more of them rise in every tract it claims.",
             .inDLCs = {&kZorvathMonsters}},
            {.startThings = {{2, Zombie}, {1, Vampire}},
             .newTractThings = {{1, Storehouse}, {6, Zombie}},
             .ownRecruits = Kinds{Storehouse, WoodWall, Farm, HauntedPumpkin, Zombie, PoisonZombie, Vampire, Ghost,
                                  NecromancerApprentice, FrostGhost, InfestedMaid, Catapult}});

    // The factor of 500 is the half price of the description, and the missing archers and wizards
    // are simply not in the list. Neither is checked against the text, so change them together.
    all.Add({.id = race::MeleeMercs, .name = "Melee Mercs", .technicalName = "melee_mercs",
             .description = "Sellswords who like to meet their customers face to face. They recruit no archers or "
                            "wizards, and get their research at half price.",
             .recommendedForAI = true, .inDLCs = {&kZorvathMonsters}, .startResourceBonuses = {0, 0, 400},
             .techPriceFactor = 500},
            {.startThings = {{2, BarbarWorker}},
             .newTractThings = {{1, Storehouse}, {2, Tower}},
             .ownRecruits = Kinds{Storehouse, WoodWall, BarbarWorker, Farm, HauntedPumpkin, Guard, Hammerman, Knight,
                                  LegendarySwordsman, GiantMaulWarrior, EvilMermaid, Healer, Goblin, HugeGoblin,
                                  AssassinWarrior, BanterMonster, AngryBoulder, Catapult}});

    // Depends on a win with the Darkness Dominion, which is not locked itself, so the condition
    // can be met from the start.
    all.Add({.id = race::NatureNurturists, .name = "Nature Nurturists", .technicalName = "nature_nurturists",
             .description = "They love all living things, above all the huge and the poisonous. Pumpkins do the "
                            "work, while frogs, unicorns and dragons do the persuading.",
             .inDLCs = {&kZorvathMonsters}, .locked = true, .unlockWinWithRaceId = race::DarknessDominion},
            {.startThings = {{2, PumpkinWorker}},
             .newTractThings = {{1, Storehouse}, {2, PoisonTower}, {3, Tree}},
             .ownRecruits = Kinds{Storehouse, WoodWall, PumpkinWorker, Farm, HauntedPumpkin, PumpkinNecromancer,
                                  MermaidPriest, Frogman, GiantPoisonFrog, Unicorn, RedDragon, WhiteDragon, Druid,
                                  CyclopsWorker, Catapult, AngryBoulder}});

    // Gets one random recruit at the start. MermaidPriest can be recruited but is kept out of that
    // draw, as are the buildings and workers of the list. The unlocking leader, Demian, belongs to
    // the first group and is locked himself.
    all.Add({.id = race::ArcaneAlliance, .name = "Arcane Alliance", .technicalName = "arcane_alliance",
             .description = "Wizards, healers and necromancers under one roof, which is often on fire. The servants "
                            "are frogmen, and some of them were born that way.",
             .inDLCs = {&kZorvathMonsters}, .locked = true, .unlockWinWithRaceId = race::Demian},
            {.startThings = {{2, FrogmanWorker}},
             .newTractThings = {{1, Storehouse}, {1, FireTower}, {2, FrogmanWorker}},
             .ownRecruits = Kinds{Storehouse, WoodWall, FrogmanWorker, Farm, HauntedPumpkin, PumpkinNecromancer,
                                  ElderPumpkinWizard, MermaidPriest, Wizard, NecromancerApprentice, Healer, Druid,
                                  FrenzyMage, CyclopsWorker, Catapult, ElfArcher},
             .randomStartRecruits = 1});

    // Starts with one worker of each of two kinds, and both are in the list. The factor of 2000 is
    // the double loot that the description speaks of.
    all.Add({.id = race::GreedyGuild, .name = "Greedy Guild", .technicalName = "greedy_guild",
             .description = "The Guild holds that no battle is over until the pockets have been searched. It takes "
                            "twice the loot from its kills.",
             .recommendedForAI = true, .inDLCs = {&kZorvathMonsters}, .locked = true,
             .unlockWinWithRaceId = race::ArcaneAlliance, .killLootFactor = 2000},
            {.startThings = {{1, BarbarWorker}, {1, GoblinWorker}},
             .newTractThings = {{1, Storehouse}, {1, PoisonTower}},
             .ownRecruits = Kinds{Storehouse, WoodWall, BarbarWorker, GoblinWorker, Farm, HauntedPumpkin, Goblin,
                                  Vampire, AxeThrower, HorseArcher, AssassinWarrior, Druid, Hammerman, Catapult}});

    // Last link of the chain that runs from Demian through the Arcane Alliance and the Greedy
    // Guild. The MysteryBox comes with each new tract but cannot be recruited, as it is not in the
    // list.
    all.Add({.id = race::ScienceSociety, .name = "Science Society", .technicalName = "science_society",
             .description = "Golems, crossbows and wax, all thoroughly peer-reviewed. Research comes cheap, and "
                            "every new tract gets a box that somebody really ought to open.",
             .recommendedForAI = true, .inDLCs = {&kZorvathMonsters}, .locked = true,
             .unlockWinWithRaceId = race::GreedyGuild, .techPriceFactor = 700},
            {.startThings = {{3, GolemWorker}},
             .newTractThings = {{1, Storehouse}, {1, MysteryBox}, {1, FrostTower}},
             .ownRecruits = Kinds{Storehouse, WoodWall, GolemWorker, Farm, HauntedPumpkin, Guard, Healer, Golem,
                                  Crossbowman, Knight, WaxMonster, WaxTower, Catapult, AngryBoulder}});
}
// clang-format on

}  // namespace

// Apart from the log, the result depends on the arguments alone, so SetRecruitingDate can call
// this again for another date and compare leaders by id. The leaders hold pointers into
// `thingTypes`.
std::vector<Race> CreateRaces(std::span<const ThingType> thingTypes, const DateTime& now, Log& log) {
    RaceCatalogue all{thingTypes, now, log};
    AddFirstLeaders(all);
    AddZorvathLeaders(all);
    // A member of a local object is not moved on return by itself; without std::move the whole
    // vector would be copied.
    return std::move(all.races);
}

}  // namespace tl
