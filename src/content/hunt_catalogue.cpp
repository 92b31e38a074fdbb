/*
 * Builds the list of monster hunts from two fixed tables and the catalogues of things and
 * terrains. CreateMonsterHunts turns each row into a MonsterHuntType, looking up by id the boss
 * and terrain that the row names. A hunt's id and its initial lock follow from its place in the
 * list, so the order of the tables and of their rows matters. Rows of the second table are also
 * tied to an expansion and take its tile colour.
 */
#include <optional>
#include <string_view>

#include "content/catalogues.h"
#include "content/thing_ids.h"

namespace tl {
namespace {

// One row of a table. It holds views of string literals, which lets the tables be constexpr; the
// strings are made when the hunts are created. Designated initializers must follow the order of
// these fields, and a field that a row leaves out keeps its default.
struct Hunt {
    // Used as an index into the thing catalogue, so a thing's kind must equal its position there.
    // A row that left this out would get the thing at position 0.
    int boss = 0;
    // Becomes mapSizeNr, with which LocalizationManager finds the map size whose description it
    // adds to the hunt's own. The descriptions in the tables therefore do not need to mention the
    // size.
    int mapSize = 0;
    // Optional, so that terrain 0 can be told from no terrain at all. Without a value the hunt's
    // terrainType is null, and code that reads it has to allow for that.
    std::optional<int> terrain;
    std::string_view name;  // the boss's own when empty
    std::string_view description;
};

// clang-format off
constexpr Hunt kFirstHunts[] = {
    {.boss = kind::GuardBoss, .mapSize = map_size::S, .terrain = terrain::DerodaDarkForest,
     .name = "Deroda the Monster",
     .description = "Deroda is a giant warrior chief, commanding an army of thugs. His immense size and power have "
                    "earned him a dreadful reputation.One swipe with his weapon is enough to send men flying."},
    {.boss = kind::ElderWizard, .mapSize = map_size::M, .terrain = terrain::SudogarRedPlains,
     .name = "Sudogar the Sorcerer",
     .description = "A powerful sorcerer has lost his mind, becoming a danger to the whole area. There is a rumor "
                    "that he constructed a magical eye to see what is down below the tracts. And hes saw something "
                    "so reality-defying that it destroyed his sanity."},
    {.boss = kind::AxeThrowerBoss, .mapSize = map_size::M, .terrain = terrain::AxeDesert, .name = "Arg the Anger Lord",
     .description = "Another giant-sized warlord has appeared, leading an army of tribal warriors. Crugo is known "
                    "to be extremely angry all the time, expressing his dislike by throwing axes at people. Remove "
                    "this uncivilized beast from our lands."},
    {.boss = kind::RedDragon, .mapSize = map_size::L, .terrain = terrain::Desert, .name = "Reeker the Red Dragon",
     .description = "Ancient dragon with an appetite for princess-meat. There are not enough princesses even "
                    "without the dragon. The monster must be killed."},
    {.boss = kind::KnightBoss, .mapSize = map_size::L, .name = "Ron the Rebel King",
     .description = "A sacked warrior-general has started rebellion in a distant province. His unequaled martial "
                    "prowess has attracted many strong warriors to his side..."},
    {.boss = kind::Waver, .mapSize = map_size::L, .name = "Geld-Zom the Ghastly",
     .description = "Geld-Zom is a malicious sorceror who managed to aquire several magical artifacts, imbuing him "
                    "with dangerous summoning powers."},
    {.boss = kind::BanterMonsterQueen, .mapSize = map_size::XL, .terrain = terrain::GoblinLand,
     .name = "Bashmog the Banter Queen",
     .description = "Bashmog has moved in with the goblins, who do not dare to stop laughing at her jokes. Her "
                    "punchlines flatten everyone within reach. Have the last word."},
    {.boss = kind::GoblinKing, .mapSize = map_size::XL, .terrain = terrain::GoblinLand,
     .name = "Gruff the Goblin General",
     .description = "Gruff is a goblin who has worked himself to become a leader of an entire orcish warcamp. We "
                    "must stop him before he uses his leadership skills to unite all the tribes."},
    {.boss = kind::LegendaryVampire, .mapSize = map_size::XL, .terrain = terrain::DarkForest,
     .name = "Voltaire the Vicious Vampire",
     .description = "Voltaire is a 600 year-old vampire who still remembers the Life Below the Mountaintops. He has "
                    "aqcuired extreme martial skills and power during his long life."},
    {.boss = kind::GoldDragon, .mapSize = map_size::L, .name = "Hur the Hungry Dragon",
     .description = "Another dragon has arrived to our lands, this time seeking queen-meat. Since the dragon does "
                    "not speak reason, you must go and speak war to it."},
    {.boss = kind::MasterNecromancer, .mapSize = map_size::XL, .terrain = terrain::DarkForest,
     .name = "Neu-Morg the Master Necromancer",
     .description = "A respected wizard has been revealed to be a necromancer in disguise. You must destroy him and "
                    "his growing army of undead. We must protect our people’s right to die just once."},
    {.boss = kind::DiamondDragon, .mapSize = map_size::XL, .name = "Mahu the Mad Dragon",
     .description = "As long as the Mad Mahu bothered nobody, we left it in peace. But now it has started eating "
                    "roasted village huts. You have to stop this madness."},
};

// These rows give no name, so each hunt is called after its boss. They follow the 12 rows of the
// first table, so LegendarySwordsman gets id 12 and BlackDragon id 23. Some descriptions look back
// at an earlier hunt: EnormousWildWarrior must stay after GiantWildWarrior, LegendarySwordmaster
// after LegendarySwordsman, and InfestedOverseer after InfestedQueen, or their stories no longer
// fit.
constexpr Hunt kZorvathHunts[] = {
    {.boss = kind::LegendarySwordsman, .mapSize = map_size::XL,
     .description = "The songs say that this swordsman has never lost a duel. He wrote the songs himself, but "
                    "nobody who doubted them has come back to complain."},
    {.boss = kind::ElderPumpkinWizard, .mapSize = map_size::L, .terrain = terrain::PumpkinField,
     .description = "The oldest pumpkin in the field has taught itself wizardry, and it remembers every pie. Put an "
                    "end to it before it ripens any further."},
    {.boss = kind::WaxMonster, .mapSize = map_size::XL, .terrain = terrain::Snow,
     .description = "A candlemaker's masterpiece has fled into the snow, dripping towers as it goes. It has good "
                    "reason to like the cold: bring fire."},
    {.boss = kind::IronGolem, .mapSize = map_size::XL, .terrain = terrain::RedPlains,
     .description = "This golem was forged to guard a mine. The mine ran dry a century ago, so now it guards "
                    "everything, from everyone."},
    {.boss = kind::GiantWildWarrior, .mapSize = map_size::L, .terrain = terrain::MushroomForest,
     .description = "A giant has lived on wild mushrooms for so long that he takes every traveller for a monster. "
                    "He is very brave about it. Stop him."},
    {.boss = kind::InfestedQueen, .mapSize = map_size::XL, .terrain = terrain::DarkForest,
     .description = "Something has crawled into the queen of the dark forest and is ruling in her place. Cut her "
                    "down, and do not be alarmed by the princesses who come out."},
    {.boss = kind::GiantMaulWarrior, .mapSize = map_size::XL, .terrain = terrain::Desert,
     .description = "A giant is roaming the desert with a maul, in search of things to flatten. The desert is now "
                    "quite flat, and he is looking our way."},
    {.boss = kind::EnormousWildWarrior, .mapSize = map_size::L,
     .description = "The wild giant had a big brother. He has heard what you did, and he is coming over to discuss "
                    "it."},
    {.boss = kind::Unicorn, .mapSize = map_size::XL,
     .description = "Do not be fooled by the lovely mane. That horn has gone through more knights than any dragon, "
                    "and killing the beast once only annoys it."},
    {.boss = kind::LegendarySwordmaster, .mapSize = map_size::XL,
     .description = "The swordsman's old master has come out of retirement to find a worthy opponent. No single "
                    "soldier will do, so bring all of them."},
    {.boss = kind::InfestedOverseer, .mapSize = map_size::XL, .terrain = terrain::DarkForest,
     .description = "Even the infested queen had a master. The overseer waits in the heart of the dark forest, and "
                    "the plague will not end while it lives."},
    {.boss = kind::BlackDragon, .mapSize = map_size::XL,
     .description = "The black dragon is what other dragons tell their hatchlings about at bedtime. It has woken up "
                    "hungry. There is no greater hunt than this."},
};
// clang-format on

}  // namespace

// Both spans must be in the order of their ids, since the rows index into them directly and
// without a bounds check. The hunts keep pointers to elements of both, so the catalogues must
// outlive the hunts and must not be reallocated after this call.
std::vector<MonsterHuntType> CreateMonsterHunts(std::span<const ThingType> thingTypes,
                                                std::span<const TerrainType> terrainTypes) {
    std::vector<MonsterHuntType> hunts;
    // Returns the new element so that the caller can fill in more of it. The reference holds only
    // until the next call, because adding another hunt may move the whole vector.
    const auto add = [&](const Hunt& hunt) -> MonsterHuntType& {
        // A reference and not a copy, because its address goes into the hunt; the address of a
        // local copy would dangle as soon as this call ended.
        const ThingType& boss = thingTypes[hunt.boss];
        // The element is built before push_back takes it in, so hunts.size() is still the old
        // count: the first hunt gets id 0, the second id 1. In the same way locked is false for
        // the first hunt alone, while the list is still empty. The technical name comes from the
        // boss, so two hunts for one boss would share it.
        hunts.push_back({.id = static_cast<int>(hunts.size()),
                         .name = hunt.name.empty() ? boss.name : std::string(hunt.name),
                         .technicalName = "huntable_" + boss.technicalName,
                         .description = std::string(hunt.description),
                         .thingType = &boss,
                         .mapSizeNr = hunt.mapSize,
                         .locked = !hunts.empty(),
                         .terrainType = hunt.terrain ? &terrainTypes[*hunt.terrain] : nullptr});
        return hunts.back();
    };

    // These go first and take the ids 0 to 11, and GuardBoss, at the head, is the one hunt that
    // starts unlocked. With the two loops swapped, LegendarySwordsman would get id 0 and the open
    // lock instead.
    for (const Hunt& hunt : kFirstHunts) add(hunt);
    for (const Hunt& hunt : kZorvathHunts) {
        MonsterHuntType& added = add(hunt);
        // Stores the address of the expansion, which stays valid for the whole run because
        // kZorvathMonsters is a variable at namespace scope. Hunts of the first table skip this
        // step and keep the defaults of inDLCs and color.
        added.inDLCs = {&kZorvathMonsters};
        added.color = kZorvathMonsters.tileColor;
    }
    return hunts;
}

}  // namespace tl
