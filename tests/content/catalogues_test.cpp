/*
 * Pins down the catalogues that TestContent builds: their sizes and ids, the links between
 * records, the order of recruits, seasonal offers, terrain props and the keys kept in settings.
 * The fixture builds its content anew for each test, and the shared log tells whether the building
 * met with a complaint. Tests that need altered input copy the catalogue or build another
 * TestContent. Many expected lists are exact, so adding or moving a record means changing the
 * numbers here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/advert_keys.h"
#include "content/catalogues.h"
#include "content/thing_ids.h"
#include "support/content/record_ids.h"
#include "support/content/test_content.h"

namespace tl {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

template <typename Record>
void ExpectIndexedById(const std::vector<Record>& catalogue, int count) {
    // ASSERT leaves only this helper, so a wrong size stops the indexing below but the caller
    // still goes on to the next catalogue.
    ASSERT_THAT(catalogue, SizeIs(count));
    // Ids must run from 0 without gaps, because lookups such as content.races[race::Angie] use the
    // id as the index.
    for (int id = 0; id < count; ++id) EXPECT_EQ(catalogue[id].id, id);
}

struct Catalogues : testing::Test, TestContent {};

TEST_F(Catalogues, AreBuiltWithoutComplaintAndIndexedById) {
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
    // Skipped entries need a search of their own, since this looks for the words and not for a
    // level of severity.
    EXPECT_FALSE(log.Mentions("Not adding"));

    ExpectIndexedById(content.resourceTypes, 3);
    ExpectIndexedById(content.techTypes, 24);
    ExpectIndexedById(content.gameModes, 3);
    ExpectIndexedById(content.races, 25);
    ExpectIndexedById(content.terrainTypes, 39);
    ExpectIndexedById(content.propTypes, 60);
    ExpectIndexedById(content.monsterHuntTypes, 24);
    ExpectIndexedById(content.playerTypes, 8);
    ExpectIndexedById(content.difficultyLevels, 6);
    ExpectIndexedById(content.aiDifficultyLevels, 5);
    ExpectIndexedById(content.mapSizes, 5);
    ExpectIndexedById(content.tutorialTips, 8);
}

TEST_F(Catalogues, EachLevelOfResearchRequiresTheOneBefore) {
    using namespace tech;
    // These six start the chains. The levels of a chain need consecutive ids, since every other
    // level must require exactly the record with the id before its own.
    const std::set firstLevels{MeleeDam1, RangedDam1, Offencive1, MeleeArmor1, RangedArmor1, Masonry};
    for (const TechType& level : content.techTypes) {
        if (firstLevels.contains(level.id)) {
            EXPECT_THAT(level.unlockRequirements, IsEmpty());
        } else {
            // Compares addresses, so the requirement has to point into this catalogue and not at
            // an equal copy.
            EXPECT_THAT(level.unlockRequirements, ElementsAre(&content.techTypes[level.id - 1]));
        }
    }
}

TEST_F(Catalogues, LeadersWithTheirOwnRecruitsKeepTheCommonWorkerForTheComputer) {
    const Race& barbarian = content.races[race::Barbarian];
    EXPECT_THAT(Ids(barbarian.reqruitList), testing::Not(Contains(kind::Worker)));
    EXPECT_THAT(Ids(barbarian.reqruitListWorkers), ElementsAre(kind::Worker, kind::BarbarWorker));
    // Worker stands twice for Darius: the list keeps duplicates.
    EXPECT_THAT(Ids(content.races[race::Darius].reqruitListWorkers), ElementsAre(kind::Worker, kind::Worker));
    // A leader may have no ordinary recruits at all and still have a worker for the computer.
    EXPECT_THAT(content.races[race::Angie].reqruitList, IsEmpty());
    EXPECT_THAT(Ids(content.races[race::Angie].reqruitListWorkers), ElementsAre(kind::Worker));
}

TEST_F(Catalogues, RecruitsAreSortedButTheRandomOnesKeepTheirListedOrder) {
    for (const Race& leader : content.races) {
        // Equal neighbours also pass as sorted, so this says nothing about the order of ties; the
        // next test does that.
        EXPECT_TRUE(std::is_sorted(leader.reqruitList.begin(), leader.reqruitList.end(),
                                   [](auto* a, auto* b) { return a->uiOrder < b->uiOrder; }));
    }
    // The ids neither rise nor are put in order of uiOrder by this test's demands: the list has to
    // come out just as written here.
    EXPECT_THAT(Ids(content.races[race::ArcaneAlliance].startsWithRandomRecruitsFromList),
                ElementsAre(3, 22, 168, 19, 35, 15, 42, 43, 196, 198));
}

// Computer players draw recruits by position, so the order among equals must be the same on every machine.
TEST_F(Catalogues, RecruitsOfEqualRankKeepTheirListedOrder) {
    // A copy, so the filter leaves the catalogue alone. What remains are the recruits of rank 1,
    // whose mutual order a sort that is not stable could change.
    ThingType::List recruits = content.races[race::Wallace].reqruitList;
    std::erase_if(recruits, [](const ThingType* type) { return type->uiOrder != 1; });
    EXPECT_THAT(Ids(recruits), ElementsAre(kind::Worker, kind::BarbarWorker, kind::GoblinWorker, kind::PumpkinWorker,
                                           kind::FrogmanWorker));

    recruits = content.races[race::MeleeMercs].reqruitList;
    std::erase_if(recruits, [](const ThingType* type) { return type->uiOrder != 10; });
    EXPECT_THAT(Ids(recruits), ElementsAre(kind::LegendarySwordsman, kind::GiantMaulWarrior));
}

TEST_F(Catalogues, TheComputersLeadersStayTheSameThroughAChangeOfLanguage) {
    content.localizationManager.SwitchToLocalization("any");
    // Fifteen ids, compared exactly, so a switch of language may neither add them a second time
    // nor reorder them.
    EXPECT_THAT(Ids(content.racesRecommendedForAI), ElementsAre(1, 2, 3, 4, 5, 6, 8, 10, 11, 13, 14, 18, 20, 23, 24));
}

TEST_F(Catalogues, HaroldIsLeftWithThePriceOfAStorehouse) {
    EXPECT_THAT(content.races[race::Wolly].startResourceBonuses, ElementsAre(-450, -500, 0));
}

TEST_F(Catalogues, ASpellIsNoRecruit) {
    Race leader;
    // The spell is turned away with an error that names it, and the leader's list stays empty.
    leader.AddReqruitlist({.name = "Fireball", .isSpell = true}, clock.localTime, log);
    EXPECT_THAT(leader.reqruitList, IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre("Trying to add to reqruit list a spell: Fireball"));
}

TEST(Seasons, HauntedPumpkinsAreOnOfferFromMidnightToMidnight) {
    // The offer opens on 22 October at 0:00 and still holds on 8 November at 0:00, but no longer
    // at 0:01. Both ends are tried a minute outside, which catches a comparison that is strict
    // where it should not be.
    const std::pair<DateTime, bool> cases[] = {
        {{2024, 10, 21, 23, 59}, false}, {{2024, 10, 22}, true},       {{2024, 11, 7, 23, 59}, true},
        {{2024, 11, 8}, true},           {{2024, 11, 8, 0, 1}, false},
    };
    for (const auto& [now, inSeason] : cases) {
        // Built anew for each date, because the date has to be known when the recruit lists are
        // made.
        const TestContent started(now);
        const Race& leader = started.content.races[race::ArcaneAlliance];
        const auto recruits = Ids(leader.reqruitList);
        // In season the pumpkin stands in the recruit list exactly once, and the random list grows
        // from 10 to 11.
        EXPECT_EQ(std::count(recruits.begin(), recruits.end(), kind::HauntedPumpkin), inSeason ? 1 : 0) << now.day;
        EXPECT_THAT(leader.startsWithRandomRecruitsFromList, SizeIs(inSeason ? 11 : 10));
    }
}

TEST_F(Catalogues, EveryTerrainHasThePropsOfItsLook) {
    for (const TerrainType& land : content.terrainTypes) {
        const std::pair<const std::vector<const PropType*>&, std::string> lists[] = {
            {land.propTypesSpot, "spots"},    {land.propTypesUltraCommon, "ultracommon"},
            {land.propTypesCommon, "common"}, {land.propTypesCommonStanding, "common_standing"},
            {land.propTypesRare, "rare"},     {land.propTypesRareStanding, "rare_standing"},
        };
        for (const auto& [props, folder] : lists) {
            // Stops before props[0] is read from an empty list.
            ASSERT_THAT(props, SizeIs(1)) << land.name;
            EXPECT_EQ(props[0]->Folder(), "terrain/props/" + land.technicalName + "/" + folder);
            // For the six folders, only common_standing and rare_standing may give props that
            // stand.
            EXPECT_EQ(props[0]->IsStanding(), folder.ends_with("standing"));
        }
    }
}

TEST_F(Catalogues, APropKeepsRoomByItsLongerSide) {
    for (const PropType& prop : content.propTypes) {
        ASSERT_THAT(prop.radiuses, SizeIs(prop.dimensions.size()));
        for (std::size_t i = 0; i < prop.radiuses.size(); ++i) {
            // A prop of 64 by 32 needs a radius of 64 * 3.90625 = 250. The tolerance of 1 leaves
            // room for rounding.
            EXPECT_NEAR(prop.radiuses[i], std::max(prop.dimensions[i].x, prop.dimensions[i].y) * 3.90625, 1);
        }
    }
}

TEST_F(Catalogues, ATerrainLeavesOutAKindThatIsNotDefined) {
    std::vector<ThingType> kinds = content.thingTypes;
    // Naming only the id resets the other fields to their defaults, which makes the kind an
    // undefined one. This happens in a copy, so the fixture's own catalogue keeps its vampire.
    kinds[kind::Vampire] = {.id = kind::Vampire};
    // The undefined kind is left out with a message, and the terrain is still built with its two
    // remaining sets.
    EXPECT_THAT(CreateTerrainTypes(kinds, log)[terrain::VampireBall].spawnSets, SizeIs(2));
    EXPECT_TRUE(log.Mentions("Not adding thingtype with id 82 to terraintype 25"));
}

TEST(HarvestEffort, FallsWithTheTimeThatRegrowthTakes) {
    // A delay of zero counts like no delay and gives 55; a delay of 48000 raises the effort to
    // 138.
    const std::pair<std::optional<int>, int> cases[] = {{48000, 138}, {std::nullopt, 55}, {0, 55}};
    for (const auto& [reSpawnDelay, effort] : cases) {
        const ThingType bush{.resourceAmountTotal = 200, .resourceAmountPerHarvest = 10, .reSpawnDelay = reSpawnDelay};
        EXPECT_EQ(ManageContent::HarvestEffortOfThingTypeOnTerrainType(bush, {.penaltySpeedFactor = 300}), effort);
    }
}

TEST_F(Catalogues, OnlyTheFirstHuntIsOpenAndTheExpansionsGoByTheirBosses) {
    for (const MonsterHuntType& hunt : content.monsterHuntTypes) {
        // Hunt 0 alone is open. Hunts 0 to 11 belong to no expansion and have names of their own;
        // from 12 on each belongs to one and bears the name of its thing type.
        EXPECT_EQ(hunt.locked, hunt.id > 0);
        EXPECT_EQ(hunt.inDLCs.empty(), hunt.id < 12);
        EXPECT_EQ(hunt.name == hunt.thingType->name, hunt.id >= 12);
    }
    EXPECT_EQ(content.monsterHuntTypes[0].technicalName, "huntable_boss_guard");
}

TEST_F(Catalogues, EveryHuntAndLeaderIsIntroducedInWholeSentences) {
    // MatchesRegex has to match the entire text, so a description must begin with a capital and
    // end with a full stop.
    const auto isProse = testing::MatchesRegex("[A-Z].*\\.");
    for (const MonsterHuntType& hunt : content.monsterHuntTypes) EXPECT_THAT(hunt.description, isProse) << hunt.name;
    for (const Race& leader : content.races) {
        if (leader.id == race::Ghost) continue;
        EXPECT_THAT(leader.description, isProse) << leader.name;
    }
}

TEST_F(Catalogues, AdvertKeysAreCreatedButNeverReset) {
    for (const char* key : {"UnlockMode1", "UnlockAis3", "locked_3", "locked_18", "ChoseLock_index"}) {
        // The fallback of -1 tells a missing key from one that is stored as 0.
        EXPECT_EQ(settings.GetInt(key, -1), 0) << key;
    }
    // With locked_3 and locked_18 present above, the absence of 2 and 19 fixes both ends of the
    // range.
    EXPECT_FALSE(settings.HasKey("locked_2"));
    EXPECT_FALSE(settings.HasKey("locked_19"));

    // A value that is already stored must survive a second run of CreateAdvtring, or progress
    // would be lost at each start.
    settings.SetInt("UnlockMode", 1);
    CreateAdvtring(settings);
    EXPECT_EQ(settings.GetInt("UnlockMode"), 1);
}

}  // namespace
}  // namespace tl
